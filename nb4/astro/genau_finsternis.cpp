#include "nb4/astro/genau_finsternis.h"

#include <algorithm>
#include <cmath>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_vektor.h"

namespace nb4::astro::genau {

namespace {

// Radii in astronomical units: the Moon's as k = 0.2725076 of the Earth's
// (IAU 1982), the Sun's as 959.63 arc seconds at 1 au (Auwers).
constexpr double MONDRADIUS_AE = 0.2725076 * ERDRADIUS_AE;
constexpr double SONNENRADIUS_AE = 959.63 * BOGENSEKUNDE;
// Danjon's enlargement on the mean radius of the shadow's rim.
constexpr double DANJON = (1 + 1.0 / 85) * 0.998340;
// Half the window around the full Moon searched for the least distance,
// the first and the least spacing of the points of the search, and where it
// stops, days.
constexpr double FENSTER = 0.25;
constexpr double ERSTER_ABSTAND = 0.1, KLEINSTER_ABSTAND = 1e-4;
constexpr double ZEIT_GENAU = 1e-7;
constexpr int HOECHSTENS_RUNDEN = 50;

// The angle between the Moon and the anti-Sun.
double Achsabstand(const Vektor& mond, const Vektor& sonne) { return Zwischenwinkel(mond, Mal(-1, sonne)); }

}  // namespace

Schattengeometrie Mondfinsternisgeometrie(const Vektor& mond_ae, const Vektor& sonne_ae) {
  const double mond_abstand = Betrag(mond_ae), sonne_abstand = Betrag(sonne_ae);
  const double mond_parallaxe = std::asin(ERDRADIUS_AE / mond_abstand);
  const double sonne_parallaxe = std::asin(ERDRADIUS_AE / sonne_abstand);
  const double sonne_halbmesser = std::asin(SONNENRADIUS_AE / sonne_abstand);
  Schattengeometrie g;
  g.radius_kernschatten = DANJON * mond_parallaxe + sonne_parallaxe - sonne_halbmesser;
  g.radius_halbschatten = DANJON * mond_parallaxe + sonne_parallaxe + sonne_halbmesser;
  g.mond_halbmesser = std::asin(MONDRADIUS_AE / mond_abstand);
  g.achsabstand = Achsabstand(mond_ae, sonne_ae);
  const auto groesse = [&](double radius) {
    return (radius + g.mond_halbmesser - g.achsabstand) / (2 * g.mond_halbmesser);
  };
  g.groesse_kernschatten = groesse(g.radius_kernschatten);
  g.groesse_halbschatten = groesse(g.radius_halbschatten);
  return g;
}

// The distance from the axis has one minimum near the full Moon. The Moon
// crosses the shadow on a nearly straight path at a nearly steady rate, so
// the square of that distance is nearly a parabola in time: its vertex
// through three points about the last guess, the points drawn in to the last
// step, until the step is below ZEIT_GENAU (three or four rounds).
Mondfinsternis GroessteMondfinsternis(const Vektorfunktion& mond, const Vektorfunktion& sonne, double jd_tt_vollmond) {
  const auto quadrat = [&](double t) {
    const double d = Achsabstand(mond(t), sonne(t));
    return d * d;
  };
  double t = jd_tt_vollmond, h = ERSTER_ABSTAND;
  for (int runde = 0; runde < HOECHSTENS_RUNDEN; ++runde) {
    const double links = quadrat(t - h), mitte = quadrat(t), rechts = quadrat(t + h);
    const double kruemmung = links - 2 * mitte + rechts;
    // Where the points do not bend upwards, a step of h downhill.
    const double schritt =
        kruemmung > 0 ? std::clamp(h * (links - rechts) / (2 * kruemmung), -h, h) : (links < rechts ? -h : h);
    t = std::clamp(t + schritt, jd_tt_vollmond - FENSTER, jd_tt_vollmond + FENSTER);
    if (std::abs(schritt) < ZEIT_GENAU) break;
    h = std::clamp(std::abs(schritt), KLEINSTER_ABSTAND, h);
  }
  return {t, Mondfinsternisgeometrie(mond(t), sonne(t))};
}

}  // namespace nb4::astro::genau
