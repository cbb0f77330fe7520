#include "nb4/astro/genau_mond.h"

#include <array>
#include <cmath>
#include <numbers>

#include "nb4/astro/genau_kosinus.h"
#include "nb4/astro/genau_polynom.h"
#include "nb4/astro/genau_reihen.h"

namespace nb4::astro::genau {

namespace {

constexpr double BOGENSEKUNDE = std::numbers::pi / (180 * 3600);  // radians
constexpr double HALB_PI = std::numbers::pi / 2;

// sum over k of T^k times sum of A sin(phase(T)); sin x = cos(x - pi/2).
NB_GENAU_AVX2 double Reihe(const ElpReihe& reihe, double t) { return PotenzReihe(reihe, t, HALB_PI); }

// The turn from the mean ecliptic of date to that of J2000 by the
// precession quantities P and Q of the ecliptic (Laskar 1986, as ELP/MPP02
// takes them), polynomials in T without constant term.
Drehung EkliptikDatumZuJ2000(double t) {
  constexpr std::array<double, 6> P = {0, 0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11, 0.463486e-14};
  constexpr std::array<double, 6> Q = {0, -0.113469002e-3, 0.12372674e-6, 0.12654170e-8, -0.1371808e-11, -0.320334e-14};
  const double p = Polynom(P, t), q = Polynom(Q, t);
  const double w = 2 * std::sqrt(1 - p * p - q * q);
  return {{1 - 2 * p * p, 2 * p * q, p * w},
          {2 * p * q, 1 - 2 * q * q, -q * w},
          {-p * w, q * w, 1 - 2 * p * p - 2 * q * q}};
}

}  // namespace

Kugel MondEkliptikalSeriell(double jd_tt) {
  const double t = JahrhunderteSeitJ2000(jd_tt);
  return {Polynom(ELP_MOND.w1, t) + Reihe(ELP_MOND.l, t) * BOGENSEKUNDE, Reihe(ELP_MOND.b, t) * BOGENSEKUNDE,
          Reihe(ELP_MOND.r, t)};
}

Vektor MondGeozentrisch(double jd_tt) {
  const double t = JahrhunderteSeitJ2000(jd_tt);
  return Angewandt(EkliptikDatumZuJ2000(t), Rechtwinklig(MondEkliptikalSeriell(jd_tt)));
}

}  // namespace nb4::astro::genau
