#include "nb4/astro/genau_finsternis.h"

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
// Half the window around the full Moon searched for the least distance, and
// where the search stops, days.
constexpr double FENSTER = 0.25;
constexpr double ZEIT_GENAU = 1e-7;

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

// The distance from the axis has one minimum near the full Moon: golden
// section search.
Mondfinsternis GroessteMondfinsternis(const Vektorfunktion& mond, const Vektorfunktion& sonne, double jd_tt_vollmond) {
  const auto abstand = [&](double t) { return Achsabstand(mond(t), sonne(t)); };
  const double goldener_teil = (std::sqrt(5.0) - 1) / 2;
  double a = jd_tt_vollmond - FENSTER, b = jd_tt_vollmond + FENSTER;
  double c = b - goldener_teil * (b - a), d = a + goldener_teil * (b - a);
  double fc = abstand(c), fd = abstand(d);
  while (b - a > ZEIT_GENAU) {
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - goldener_teil * (b - a);
      fc = abstand(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + goldener_teil * (b - a);
      fd = abstand(d);
    }
  }
  const double t = (a + b) / 2;
  return {t, Mondfinsternisgeometrie(mond(t), sonne(t))};
}

}  // namespace nb4::astro::genau
