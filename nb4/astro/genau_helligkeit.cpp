#include "nb4/astro/genau_helligkeit.h"

#include <array>
#include <cmath>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_polynom.h"
#include "nb4/astro/genau_vektor.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/reell.h"

namespace nb4::astro::genau {
namespace {

constexpr int SONNE = 1, VENUS = 3, SATURN = 6, PLUTO = 9;

// The Sun's apparent visual magnitude at 1 au.
constexpr double SONNE_BEI_EINER_AE = -26.74;

// The magnitude at r = Delta = 1 au as a cubic in x = phase angle / 100 deg:
// Mercury and Venus after Hilton (2005, AJ 129, 2902), which the Astronomical
// Almanac took; Mars, Jupiter, Uranus, Neptune, Pluto and Saturn's
// globe in the coefficients astronomy-engine takes (the Explanatory
// Supplement's of 1992, Saturn's after Schlyter). Venus beyond 163.6 deg of
// phase, where its thin crescent brightens by forward scattering, has a line.
struct Phasenkurve {
  double c0, c1, c2, c3;
};
// clang-format off
constexpr std::array<Phasenkurve, 10> KURVEN = {{
    {0, 0, 0, 0}, {0, 0, 0, 0},
    {-0.60, 4.98, -4.88, 3.02},  // Mercury
    {-4.47, 1.03, 0.57, 0.13},   // Venus
    {-1.52, 1.60, 0, 0},         // Mars
    {-9.40, 0.50, 0, 0},         // Jupiter
    {-9.00, 4.40, 0, 0},         // Saturn's globe; the rings below
    {-7.19, 0.25, 0, 0},         // Uranus
    {-6.87, 0, 0, 0},            // Neptune
    {-1.00, 4.00, 0, 0},         // Pluto
}};
// clang-format on
constexpr Phasenkurve VENUS_SICHEL = {0.98, -1.02, 0, 0};
constexpr double VENUS_SICHEL_AB = 163.6 * GRAD;

// The rings add -2.6 sin|B| + 1.2 sin^2 B (B the Earth's elevation above them).
constexpr double RING_LINEAR = -2.6, RING_QUADRATISCH = 1.2;

// The ring plane's ascending node and inclination on the ecliptic and mean
// equinox of date, degrees, polynomials in Julian centuries from J2000.
constexpr std::array<double, 3> RING_KNOTEN = {169.508470, 1.394681, 0.000412};
constexpr std::array<double, 3> RING_NEIGUNG = {28.075216, -0.012998, 0.000004};

// The Moon's radius in the Earth's equatorial radii.
constexpr double MOND_ZU_ERDRADIUS = 0.2725076;

// The mean node, arc seconds, a polynomial in Julian centuries from J2000.
constexpr std::array<double, 5> MONDKNOTEN = {450160.398036, -6962890.5431, 7.4722, 0.007702, -0.00005939};

double Kurve(const Phasenkurve& k, double phasenwinkel) {
  const double x = phasenwinkel / (100 * GRAD);
  return k.c0 + x * (k.c1 + x * (k.c2 + x * k.c3));
}

// The unit vector of an apparent place.
Vektor Richtung(const Aequatorial& ort) {
  const double c = std::cos(ort.deklination);
  return {c * std::cos(ort.rektaszension), c * std::sin(ort.rektaszension), std::sin(ort.deklination)};
}

}  // namespace

Beleuchtung BeleuchtungAus(const Aequatorial& sonne, const Aequatorial& planet) {
  const double R = sonne.abstand_ae, delta = planet.abstand_ae;
  const double elongation = Zwischenwinkel(Richtung(sonne), Richtung(planet));
  const double r = std::sqrt(R * R + delta * delta - 2 * R * delta * std::cos(elongation));
  return {elongation, ArcCos((r * r + delta * delta - R * R) / (2 * r * delta)), r, delta};
}

double SaturnRingerhebung(const Ekliptikal& saturn, double jd_tt) {
  const double t = Jahrhunderte(jd_tt);
  const double knoten = Polynom(RING_KNOTEN, t) * GRAD, neigung = Polynom(RING_NEIGUNG, t) * GRAD;
  return std::asin(std::sin(neigung) * std::cos(saturn.breite) * std::sin(saturn.laenge - knoten) -
                   std::cos(neigung) * std::sin(saturn.breite));
}

double Helligkeit(int koerper, const Beleuchtung& b, double ring_erhebung) {
  if (koerper == SONNE) return SONNE_BEI_EINER_AE + 5 * std::log10(b.erde_ae);
  const bool sichel = koerper == VENUS && b.phasenwinkel >= VENUS_SICHEL_AB;
  double mag = Kurve(sichel ? VENUS_SICHEL : KURVEN[static_cast<std::size_t>(koerper)], b.phasenwinkel) +
               5 * std::log10(b.sonne_ae * b.erde_ae);
  if (koerper == SATURN) {
    const double s = std::sin(std::abs(ring_erhebung));
    mag += s * (RING_LINEAR + RING_QUADRATISCH * s);
  }
  return mag;
}

plattform::Tabelle<double, 10> Helligkeiten(const plattform::Tabelle<Aequatorial, 11>& orte, double jd_tt) {
  const double ringe = SaturnRingerhebung(EkliptikalDesDatums(orte[SATURN], jd_tt), jd_tt);
  plattform::Tabelle<double, 10> helligkeiten{};
  helligkeiten[SONNE] = Helligkeit(SONNE, {0, 0, 0, orte[SONNE].abstand_ae}, 0);
  for (int koerper = SONNE + 1; koerper <= PLUTO; ++koerper)
    helligkeiten[koerper] = Helligkeit(koerper, BeleuchtungAus(orte[SONNE], orte[koerper]), ringe);
  return helligkeiten;
}

double MondHalbmesser(double abstand_ae) { return std::asin(MOND_ZU_ERDRADIUS * ERDRADIUS_AE / abstand_ae); }

double MittlererMondknoten(double jd_tt) { return Polynom(MONDKNOTEN, Jahrhunderte(jd_tt)) * BOGENSEKUNDE; }

}  // namespace nb4::astro::genau
