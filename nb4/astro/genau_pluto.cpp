/*
 * Places Pluto by finding the orbit segment that holds the date and evaluating one Chebyshev
 * series for each coordinate. Dates outside the segments fall back to the periodic terms. The
 * spherical form is derived from the vector, so both forms switch source at the same dates.
 */
#include "nb4/astro/genau_pluto.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "nb4/astro/genau_reihen.h"

namespace nb4::astro::genau {

namespace {

// The sum of c_k T_k(u) over the coefficients (Clenshaw), -1 <= u <= 1.
double Chebyshev(const std::array<double, 21>& c, double u) {
  double b1 = 0, b2 = 0;
  for (std::size_t k = c.size() - 1; k >= 1; --k) {
    const double b = 2 * u * b1 - b2 + c[k];
    b2 = b1;
    b1 = b;
  }
  // The last step takes u, not 2u: with c[2] alone, b1 = 2u c[2] and b2 = c[2], giving c[2] (2u² -
  // 1).
  return u * b1 - b2 + c[0];
}

}  // namespace

Kugel PlutoNachMeeus(double jd_tt) {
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

Vektor PlutoHelioRechtwinklig(double jd_tt) {
  const double segment = std::floor((jd_tt - PLUTO_BAHN.anfang_jd) / PLUTO_BAHN.segment_tage);
  // Tested while still a double, since a negative value must not reach the cast to an index. The
  // end instant of the last segment already counts as outside.
  if (segment < 0 || segment >= static_cast<double>(PLUTO_BAHN.segmente.size()))
    return Rechtwinklig(PlutoNachMeeus(jd_tt));
  const PlutoSegment& c = PLUTO_BAHN.segmente[static_cast<std::size_t>(segment)];
  // Maps the fraction of the segment elapsed to the Chebyshev range: 0 gives -1, 0.25 gives -0.5,
  // 0.5 gives 0.
  const double u = 2 * ((jd_tt - PLUTO_BAHN.anfang_jd) / PLUTO_BAHN.segment_tage - segment) - 1;
  return {Chebyshev(c[0], u), Chebyshev(c[1], u), Chebyshev(c[2], u)};
}

Kugel PlutoHelioEkliptikal(double jd_tt) {
  const Vektor v = PlutoHelioRechtwinklig(jd_tt);
  return {std::atan2(v.y, v.x), std::atan2(v.z, std::hypot(v.x, v.y)), std::hypot(v.x, v.y, v.z)};
}

}  // namespace nb4::astro::genau
