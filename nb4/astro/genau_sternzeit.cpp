#include "nb4/astro/genau_sternzeit.h"

#include <cmath>
#include <iterator>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_nutation.h"
#include "nb4/astro/genau_praezession.h"
#include "nb4/astro/genau_zeit.h"

namespace nb4::astro::genau {

namespace {

// The complementary terms: multiples of l, l', F, D and the node, and the
// sine and cosine amplitudes in microarcseconds (IERS Conventions 2010, table
// 5.2e, terms below 1 microarcsecond left out: together under 3).
struct Ergaenzung {
  int l, l_strich, f, d, knoten;
  double sinus, kosinus;
};
// clang-format off
constexpr Ergaenzung ERGAENZUNGEN[] = {
    {0, 0, 0, 0, 1, 2640.96, -0.39},
    {0, 0, 0, 0, 2, 63.52, -0.02},
    {0, 0, 2, -2, 3, 11.75, 0.01},
    {0, 0, 2, -2, 1, 11.21, 0.01},
    {0, 0, 2, -2, 2, -4.55, 0.00},
    {0, 0, 2, 0, 3, 2.02, 0.00},
    {0, 0, 2, 0, 1, 1.98, 0.00},
    {0, 0, 0, 0, 3, -1.72, 0.00},
    {0, 1, 0, 0, 1, -1.41, -0.01},
    {0, 1, 0, 0, -1, -1.26, -0.01},
};
// clang-format on
// The term of the first order in time, on the node: microarcseconds a century.
constexpr double ERGAENZUNG_T_KNOTEN = -0.87;
constexpr double MIKROBOGENSEKUNDE = 1e-6 * BOGENSEKUNDE;

// Greenwich mean sidereal time minus the Earth rotation angle, arc seconds, in
// Julian centuries TT.
constexpr double GMST_POLYNOM[] = {0.014506, 4612.156534, 1.3915817, -0.00000044, -0.000029956, -0.0000000368};
// Outside the polynomial: the drift of the non-rotating origin on the true
// equator that the cross terms of the nutation add, the linear term of IAU
// 2006's CIO locator s, which enters sidereal time with the opposite sign (arc
// seconds a century).
constexpr double URSPRUNG_DRIFT = -0.00380865;

double Umlauf(double winkel) {
  const double w = std::fmod(winkel, ZWEI_PI);
  return w < 0 ? w + ZWEI_PI : w;
}

double Ergaenzungsterme(double t) {
  const DelaunayArgumente a = Delaunay(t);
  double summe = ERGAENZUNG_T_KNOTEN * t * std::sin(a.knoten);
  for (const Ergaenzung& e : ERGAENZUNGEN) {
    const double argument = e.l * a.l + e.l_strich * a.l_strich + e.f * a.f + e.d * a.d + e.knoten * a.knoten;
    summe += e.sinus * std::sin(argument) + e.kosinus * std::cos(argument);
  }
  return summe * MIKROBOGENSEKUNDE;
}

}  // namespace

// Turns of the Earth since J2000.0: the day's fraction apart from the whole
// days, for the resolution.
double Erdrotationswinkel(double jd_ut1) {
  const double tage = jd_ut1 - J2000_JD;
  return Umlauf(ZWEI_PI * (std::fmod(jd_ut1, 1.0) + 0.7790572732640 + 0.00273781191135448 * tage));
}

// The IAU 2006 polynomial from 1900 to 2100, where the precession is IAU
// 2006; outside, the run of the long-term precession's equinox (the polynomial
// errs by 2.5 s of time at 4713 BC, by 3 hours at AD 30000).
double MittlereSternzeit(double jd_ut1, double jd_tt) {
  const double t = Jahrhunderte(jd_tt);
  double polynom = 0;
  if (std::abs(t) <= IAU2006_JAHRHUNDERTE) {
    for (auto k = std::rbegin(GMST_POLYNOM); k != std::rend(GMST_POLYNOM); ++k) polynom = polynom * t + *k;
    polynom *= BOGENSEKUNDE;
  } else {
    polynom = (GMST_POLYNOM[0] + URSPRUNG_DRIFT * t) * BOGENSEKUNDE + PraezessionInRektaszension(jd_tt);
  }
  return Umlauf(Erdrotationswinkel(jd_ut1) + polynom);
}

double Aequinoktialgleichung(double jd_tt) {
  return Nutation2000B(jd_tt).laenge * std::cos(MittlereSchiefe(jd_tt)) + Ergaenzungsterme(Jahrhunderte(jd_tt));
}

double ScheinbareSternzeit(double jd_ut1, double jd_tt) {
  return Umlauf(MittlereSternzeit(jd_ut1, jd_tt) + Aequinoktialgleichung(jd_tt));
}

}  // namespace nb4::astro::genau
