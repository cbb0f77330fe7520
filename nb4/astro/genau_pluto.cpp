#include "nb4/astro/genau_pluto.h"

#include <cmath>
#include <numbers>

#include "nb4/astro/genau_reihen.h"

namespace nb4::astro::genau {

Kugel PlutoHelioEkliptikal(double jd_tt) {
  constexpr double GRAD = std::numbers::pi / 180;
  const double t = JahrhunderteSeitJ2000(jd_tt);
  // Mean longitudes of Jupiter, Saturn and Pluto, degrees.
  const double j = 34.35 + 3034.9057 * t, s = 50.08 + 1222.1138 * t, p = 238.96 + 144.96 * t;
  double laenge = 0, breite = 0, radius = 0;
  for (const PlutoTerm& term : PLUTO_TERME) {
    const double alpha = (term.j * j + term.s * s + term.p * p) * GRAD;
    const double sin_a = std::sin(alpha), cos_a = std::cos(alpha);
    laenge += term.laenge.a * sin_a + term.laenge.b * cos_a;
    breite += term.breite.a * sin_a + term.breite.b * cos_a;
    radius += term.radius.a * sin_a + term.radius.b * cos_a;
  }
  return {(238.958116 + 144.96 * t + laenge) * GRAD, (breite - 3.908239) * GRAD, 40.7241346 + radius};
}

}  // namespace nb4::astro::genau
