#include "nb4/astro/genau_jupitermonde.h"

#include <cmath>
#include <cstddef>

#include "nb4/astro/drehung.h"
#include "nb4/astro/genau_jupitermonde_reihen.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_planeten.h"
#include "nb4/astro/genau_scheinbar.h"
#include "nb4/astro/genau_vektor.h"

namespace nb4::astro::genau {
namespace {

constexpr double EPOCHE_1950_JD = 2433282.5;  // the theory's days count from 1950 January 1.0 TT
constexpr double JUPITERRADIUS_AE = 71492 / AE_KM;

// Newton's steps on the eccentric longitude: from the mean longitude, the
// eccentricities below 0.01 take three; the last changes it by less than
// 1e-15 radians.
constexpr int KEPLER_SCHRITTE = 4;

// The osculating elements of one instant: the semi-major axis (au), the mean
// longitude (radians) and the vectors of eccentricity and inclination.
struct Elemente {
  double halbachse, laenge, k, h, q, p;
};

Elemente ElementeBei(const Jupitermond& mond, double tage) {
  Elemente e{0, mond.laenge_epoche + mond.bewegung * tage, 0, 0, 0, 0};
  for (const JupitermondGlied& g : mond.halbachse) e.halbachse += g.a * std::cos(g.phase + g.frequenz * tage);
  for (const JupitermondGlied& g : mond.laenge) e.laenge += g.a * std::sin(g.phase + g.frequenz * tage);
  for (const JupitermondGlied& g : mond.exzentrizitaet) {
    const double argument = g.phase + g.frequenz * tage;
    e.k += g.a * std::cos(argument);
    e.h += g.a * std::sin(argument);
  }
  for (const JupitermondGlied& g : mond.neigung) {
    const double argument = g.phase + g.frequenz * tage;
    e.q += g.a * std::cos(argument);
    e.p += g.a * std::sin(argument);
  }
  return e;
}

// The position in the theory's frame, au: Kepler's equation in the eccentric
// longitude F (mean longitude = F - k sin F + h cos F), the place in the
// orbit's plane, then the plane tilted by the inclination vector.
Vektor Ort(const Elemente& e) {
  double f = e.laenge;
  for (int schritt = 0; schritt < KEPLER_SCHRITTE; ++schritt)
    f -= (f - e.k * std::sin(f) + e.h * std::cos(f) - e.laenge) / (1 - e.k * std::cos(f) - e.h * std::sin(f));
  const double sin_f = std::sin(f), cos_f = std::cos(f);
  const double beta = 1 / (1 + std::sqrt(1 - e.k * e.k - e.h * e.h));
  const double x = e.halbachse * ((1 - beta * e.h * e.h) * cos_f + beta * e.h * e.k * sin_f - e.k);
  const double y = e.halbachse * ((1 - beta * e.k * e.k) * sin_f + beta * e.h * e.k * cos_f - e.h);
  const double pq = 2 * e.p * e.q;
  return {x * (1 - 2 * e.p * e.p) + pq * y, pq * x + y * (1 - 2 * e.q * e.q),
          2 * std::sqrt(1 - e.q * e.q - e.p * e.p) * (e.q * y - e.p * x)};
}

// Jupiter from the Earth's centre as its light left it, au, the theory's
// axes, with the light time. The light time needs only lengths: it runs in
// the ecliptic of the series, turned once at the end.
Lichtzeitort JupiterVonDerErde(double jd_tt) {
  const Lichtzeitort ort = MitLichtzeit([](double jd) { return HelioRechtwinklig(Planet::Jupiter, jd); },
                                        HelioRechtwinklig(Planet::Erde, jd_tt), jd_tt);
  return {Angewandt(JUPITERAEQUATOR_AUS_J2000, AequatorJ2000AusEkliptikJ2000(ort.vektor)), ort.lichtzeit_tage};
}

}  // namespace

std::array<Vektor, 4> JupitermondOrte(double jd_tt) {
  std::array<Vektor, 4> orte{};
  for (std::size_t i = 0; i < orte.size(); ++i) orte[i] = Ort(ElementeBei(JUPITERMONDE[i], jd_tt - EPOCHE_1950_JD));
  return orte;
}

std::array<double, 4> JupitermondVersaetze(double jd_tt) {
  const Lichtzeitort jupiter = JupiterVonDerErde(jd_tt);
  const Vektor& s = jupiter.vektor;
  // East along Jupiter's equator across the sky: the pole's cross product
  // with the line of sight, the pole being the frame's z axis.
  const double quer = std::hypot(s.x, s.y);
  const Vektor osten = {-s.y / quer, s.x / quer, 0};
  const double abstand = Betrag(s);
  const std::array<Vektor, 4> monde = JupitermondOrte(jd_tt - jupiter.lichtzeit_tage);
  std::array<double, 4> versatz{};
  for (std::size_t i = 0; i < monde.size(); ++i) {
    const Vektor von_der_erde = {s.x + monde[i].x, s.y + monde[i].y, s.z + monde[i].z};
    // The sine of the angle east of Jupiter's centre, over Jupiter's radius
    // seen from its distance.
    versatz[i] = Skalarprodukt(monde[i], osten) / Betrag(von_der_erde) * abstand / JUPITERRADIUS_AE;
  }
  return versatz;
}

}  // namespace nb4::astro::genau
