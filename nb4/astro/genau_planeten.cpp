/*
 * Sums separate series for longitude, latitude and radius at one time argument and turns them into
 * a heliocentric vector. Full and shortened sums both end in Rechtwinklig, while Pluto goes to its
 * own orbit code. The turn to equatorial axes is a separate step for the caller.
 */
#include "nb4/astro/genau_planeten.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "nb4/astro/genau_kosinus.h"
#include "nb4/astro/genau_pluto.h"
#include "nb4/astro/genau_reihen.h"

namespace nb4::astro::genau {

namespace {

// The series by planet, Mercury to Neptune in the order of Planet.
constexpr std::array<const Vsop87Koerper*, 8> REIHEN = {&VSOP87_MERKUR, &VSOP87_VENUS,   &VSOP87_ERDE,
                                                        &VSOP87_MARS,   &VSOP87_JUPITER, &VSOP87_SATURN,
                                                        &VSOP87_URANUS, &VSOP87_NEPTUN};

double JahrtausendeSeitJ2000(double jd_tt) { return JahrhunderteSeitJ2000(jd_tt) / 10; }

}  // namespace

Kugel HelioEkliptikal(Planet p, double jd_tt) {
  // Pluto's enum value 8 lies one past the end of REIHEN, so it has to leave before the lookup.
  if (p == Planet::Pluto) return PlutoHelioEkliptikal(jd_tt);
  const Vsop87Koerper& k = *REIHEN[static_cast<std::size_t>(p)];
  const double tau = JahrtausendeSeitJ2000(jd_tt);
  return {Summe(k.l, tau), Summe(k.b, tau), Summe(k.r, tau)};
}

Vektor HelioRechtwinkligGenaehert(Planet p, double jd_tt) {
  const Vsop87Koerper& k = *REIHEN[static_cast<std::size_t>(p)];
  const double tau = JahrtausendeSeitJ2000(jd_tt);
  return Rechtwinklig({Summe(Kopf(k.l), tau), Summe(Kopf(k.b), tau), Summe(Kopf(k.r), tau)});
}

Vektor Rechtwinklig(const Kugel& k) {
  const double c = k.abstand * std::cos(k.breite);
  return {c * std::cos(k.laenge), c * std::sin(k.laenge), k.abstand * std::sin(k.breite)};
}

Vektor HelioRechtwinklig(Planet p, double jd_tt) {
  // Pluto's orbit is already a vector; HelioEkliptikal would only take it into angles and back.
  return p == Planet::Pluto ? PlutoHelioRechtwinklig(jd_tt) : Rechtwinklig(HelioEkliptikal(p, jd_tt));
}

// The pole of the ecliptic (0, 0, 1) comes out as the third column, about (0, -0.398, 0.917).
Vektor AequatorJ2000AusEkliptikJ2000(const Vektor& v) {
  // clang-format off
  static constexpr Drehung VSOP87_ZU_FK5 = {
      { 1.0,             0.000000440360, -0.000000190919},
      {-0.000000479966,  0.917482137087, -0.397776982902},
      { 0.0,             0.397776982902,  0.917482137087}};
  // clang-format on
  return Angewandt(VSOP87_ZU_FK5, v);
}

}  // namespace nb4::astro::genau
