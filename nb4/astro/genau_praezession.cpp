#include "nb4/astro/genau_praezession.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_nutation.h"
#include "nb4/astro/genau_vektor.h"
#include "nb4/astro/genau_zeit.h"

namespace nb4::astro::genau {

namespace {

// A polynomial in t, coefficients from t^0 up.
template <std::size_t N>
double Polynom(const double (&k)[N], double t) {
  double summe = 0;
  for (std::size_t i = N; i-- > 0;) summe = summe * t + k[i];
  return summe;
}

// The Fukushima-Williams angles of IAU 2006 (gamma bar, phi bar, psi bar) and
// the mean obliquity, arc seconds, in Julian centuries TT.
// clang-format off
constexpr double GAMMA[] = {-0.052928, 10.556378, 0.4932044, -0.00031238, -0.000002788, 0.0000000260};
constexpr double PHI[] = {84381.412819, -46.811016, 0.0511268, 0.00053289, -0.000000440, -0.0000000176};
constexpr double PSI[] = {-0.041775, 5038.481484, 1.5584175, -0.00018522, -0.000026452, -0.0000000148};
constexpr double EPSILON[] = {84381.406, -46.836769, -0.0001831, 0.00200340, -0.000000576, -0.0000000434};
// clang-format on

// The long-term series: a cubic in Julian centuries and periodic terms with
// the period in centuries and the cosine and sine amplitudes of both
// coordinates, arc seconds.
struct Periode {
  double jahrhunderte, cos1, cos2, sin1, sin2;
};

// The ecliptic pole's P_A, Q_A (Vondrak et al. 2011, tables 1 and 2).
// clang-format off
constexpr double P_POLYNOM[] = {5851.607687, -0.1189000, -0.00028913, 0.000000101};
constexpr double Q_POLYNOM[] = {-1600.886300, 1.1689818, -0.00000020, -0.000000437};
constexpr Periode PQ_PERIODEN[] = {
    {708.15, -5486.751211, -684.661560, 667.666730, -5523.863691},
    {2309.00, -17.127623, 2446.283880, -2354.886252, -549.747450},
    {1620.00, -617.517403, 399.671049, -428.152441, -310.998056},
    {492.20, 413.442940, -356.652376, 376.202861, 421.535876},
    {1183.00, 78.614193, -186.387003, 184.778874, -36.776172},
    {622.00, -180.732815, -316.800070, 335.321713, -145.278396},
    {882.00, -87.676083, 198.296701, -185.138669, -34.744450},
    {547.00, 46.140315, 101.135679, -120.972830, 22.885731},
};
// The equator pole's X, Y (tables 5 and 6 of the corrigendum).
constexpr double X_POLYNOM[] = {5453.282155, 0.4252841, -0.00037173, -0.000000152};
constexpr double Y_POLYNOM[] = {-73750.930350, -0.7675452, -0.00018725, 0.000000231};
constexpr Periode XY_PERIODEN[] = {
    {256.75, -819.940624, 75004.344875, 81491.287984, 1558.515853},
    {708.15, -8444.676815, 624.033993, 787.163481, 7774.939698},
    {274.20, 2600.009459, 1251.136893, 1251.296102, -2219.534038},
    {241.45, 2755.175630, -1102.212834, -1257.950837, -2523.969396},
    {2309.00, -167.659835, -2660.664980, -2966.799730, 247.850422},
    {492.20, 871.855056, 699.291817, 639.744522, -846.485643},
    {396.10, 44.769698, 153.167220, 131.600209, -1393.124055},
    {288.90, -512.313065, -950.865637, -445.040117, 368.526116},
    {231.10, -819.415595, 499.754645, 584.522874, 749.045012},
    {1610.00, -538.071099, -145.188210, -89.756563, 444.704518},
    {620.00, -189.793622, 558.116553, 524.429630, 235.934465},
    {157.87, -402.922932, -23.923029, -13.549067, 374.049623},
    {220.30, 179.516345, -165.405086, -210.157124, -171.330180},
    {1200.00, -9.814756, 9.344131, -44.919798, -22.899655},
};
// clang-format on

// The obliquity of J2000.0 the ecliptic pole is referred to, radians.
constexpr double SCHIEFE_J2000 = 84381.406 * BOGENSEKUNDE;

// Frame bias, GCRS to the mean J2000.0 frame (IERS Conventions 2003): the
// pole offsets xi_0, eta_0 and the equinox offset d alpha_0, radians.
constexpr double BIAS_XI = -0.016617 * BOGENSEKUNDE;
constexpr double BIAS_ETA = -0.0068192 * BOGENSEKUNDE;
constexpr double BIAS_ALPHA = -0.0146 * BOGENSEKUNDE;
constexpr Drehung BIAS = {{1, BIAS_ALPHA, -BIAS_XI}, {-BIAS_ALPHA, 1, -BIAS_ETA}, {BIAS_XI, BIAS_ETA, 1}};

// Both coordinates of one long-term series, radians.
template <std::size_t N>
std::pair<double, double> Langzeitreihe(const double (&polynom1)[4], const double (&polynom2)[4],
                                        const Periode (&perioden)[N], double t) {
  double a = Polynom(polynom1, t), b = Polynom(polynom2, t);
  for (const Periode& p : perioden) {
    const double w = ZWEI_PI * t / p.jahrhunderte;
    const double s = std::sin(w), c = std::cos(w);
    a += p.cos1 * c + p.sin1 * s;
    b += p.cos2 * c + p.sin2 * s;
  }
  return {a * BOGENSEKUNDE, b * BOGENSEKUNDE};
}

// The unit vectors of the poles of the ecliptic and the equator of date in
// the mean J2000.0 frame.
Vektor EkliptikPol(double t) {
  const auto [p, q] = Langzeitreihe(P_POLYNOM, Q_POLYNOM, PQ_PERIODEN, t);
  const double w = std::sqrt(std::max(0.0, 1 - p * p - q * q));
  const double s = std::sin(SCHIEFE_J2000), c = std::cos(SCHIEFE_J2000);
  return {p, -q * c - w * s, -q * s + w * c};
}

Vektor AequatorPol(double t) {
  const auto [x, y] = Langzeitreihe(X_POLYNOM, Y_POLYNOM, XY_PERIODEN, t);
  return {x, y, std::sqrt(std::max(0.0, 1 - x * x - y * y))};
}

bool Iau2006Gilt(double t) { return std::abs(t) <= IAU2006_JAHRHUNDERTE; }

// The mean J2000.0 frame to the mean equator and equinox of date: rows toward
// the equinox (the node of the ecliptic on the equator), 90 degrees east of it,
// and the pole.
Drehung MittelLangzeit(double t) {
  const Vektor pol = AequatorPol(t);
  const Vektor knoten = Kreuzprodukt(pol, EkliptikPol(t));
  const Vektor x = Mal(1 / Betrag(knoten), knoten);
  return {x, Kreuzprodukt(pol, x), pol};
}

// The equinox's speed along the equator against a non-rotating origin (whose
// own motion is perpendicular to the equator), radians a century, east
// positive: about -4612", as the equinox runs west.
double Aequinoktiumslauf(double t) {
  // Centuries, for the central difference: its error, (turn rate x step)^2 / 6,
  // stays under 1e-12, the rounding under 1e-10.
  constexpr double SCHRITT = 1e-4;
  const Vektor vor = MittelLangzeit(t - SCHRITT).x, nach = MittelLangzeit(t + SCHRITT).x;
  const Vektor rate = Mal(1 / (2 * SCHRITT), {nach.x - vor.x, nach.y - vor.y, nach.z - vor.z});
  return Skalarprodukt(rate, MittelLangzeit(t).y);
}

// The eight-point Gauss-Legendre rule: nodes and weights on [-1, 1].
// clang-format off
constexpr double GAUSS_STELLEN[] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
                                    0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
constexpr double GAUSS_GEWICHTE[] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
                                     0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
// clang-format on

// How far the equinox runs east from a to b (centuries): the rule on each
// century of the way, as the series' shortest period is 157 centuries.
double Lauf(double a, double b) {
  const int stuecke = std::max(1, static_cast<int>(std::ceil(std::abs(b - a))));
  const double breite = (b - a) / stuecke;
  double summe = 0;
  for (int i = 0; i < stuecke; ++i) {
    const double mitte = a + (i + 0.5) * breite;
    for (std::size_t k = 0; k < std::size(GAUSS_STELLEN); ++k)
      summe += GAUSS_GEWICHTE[k] * Aequinoktiumslauf(mitte + GAUSS_STELLEN[k] * breite / 2);
  }
  return summe * breite / 2;
}

// The program's range with room, in whole centuries from J2000.0: there the
// run of the equinox is tabulated once a century, with its speed, and read
// between by cubic Hermite interpolation (its error under 1e-5").
constexpr int TAFEL_VON = -100, TAFEL_BIS = 300;
struct Laufstuetze {
  double winkel, rate;
};
using Lauftafel = std::array<Laufstuetze, TAFEL_BIS - TAFEL_VON + 1>;

const Lauftafel& LaufTafel() {
  static const Lauftafel tafel = [] {
    Lauftafel t{};
    const auto index = [](int jahrhundert) { return static_cast<std::size_t>(jahrhundert - TAFEL_VON); };
    t[index(0)] = {0, Aequinoktiumslauf(0)};
    for (int j = 1; j <= TAFEL_BIS; ++j) t[index(j)] = {t[index(j - 1)].winkel + Lauf(j - 1, j), Aequinoktiumslauf(j)};
    for (int j = -1; j >= TAFEL_VON; --j) t[index(j)] = {t[index(j + 1)].winkel + Lauf(j + 1, j), Aequinoktiumslauf(j)};
    return t;
  }();
  return tafel;
}

}  // namespace

Drehung UmX(double winkel) {
  const double s = std::sin(winkel), c = std::cos(winkel);
  return {{1, 0, 0}, {0, c, s}, {0, -s, c}};
}

Drehung UmZ(double winkel) {
  const double s = std::sin(winkel), c = std::cos(winkel);
  return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
}

// The Fukushima-Williams angles turn GCRS to mean of date as
// R1(-epsilon) R3(-psi) R1(phi) R3(gamma).
Drehung PraezessionIau2006(double jd_tt) {
  const double t = Jahrhunderte(jd_tt);
  const Drehung ekliptik = Nacheinander(UmX(Polynom(PHI, t) * BOGENSEKUNDE), UmZ(Polynom(GAMMA, t) * BOGENSEKUNDE));
  return Nacheinander(UmX(-Polynom(EPSILON, t) * BOGENSEKUNDE),
                      Nacheinander(UmZ(-Polynom(PSI, t) * BOGENSEKUNDE), ekliptik));
}

Drehung PraezessionLangzeit(double jd_tt) { return Nacheinander(MittelLangzeit(Jahrhunderte(jd_tt)), BIAS); }

double PraezessionInRektaszension(double jd_tt) {
  const double t = Jahrhunderte(jd_tt);
  const Lauftafel& tafel = LaufTafel();
  const double erste = TAFEL_VON, letzte = TAFEL_BIS;
  if (t <= erste) return -(tafel.front().winkel + Lauf(erste, t));
  if (t >= letzte) return -(tafel.back().winkel + Lauf(letzte, t));
  const double unten = std::floor(t);
  const Laufstuetze& a = tafel[static_cast<std::size_t>(unten - erste)];
  const Laufstuetze& b = tafel[static_cast<std::size_t>(unten - erste) + 1];
  const double u = t - unten;
  const double h00 = (1 + 2 * u) * (1 - u) * (1 - u), h10 = u * (1 - u) * (1 - u);
  const double h01 = u * u * (3 - 2 * u), h11 = u * u * (u - 1);
  return -(h00 * a.winkel + h10 * a.rate + h01 * b.winkel + h11 * b.rate);
}

Drehung Praezession(double jd_tt) {
  return Iau2006Gilt(Jahrhunderte(jd_tt)) ? PraezessionIau2006(jd_tt) : PraezessionLangzeit(jd_tt);
}

double MittlereSchiefe(double jd_tt) {
  const double t = Jahrhunderte(jd_tt);
  if (Iau2006Gilt(t)) return Polynom(EPSILON, t) * BOGENSEKUNDE;
  return std::acos(Skalarprodukt(EkliptikPol(t), AequatorPol(t)));
}

double WahreSchiefe(double jd_tt) { return MittlereSchiefe(jd_tt) + Nutation2000B(jd_tt).schiefe; }

// Nutation turns the mean frame about the equinox onto the ecliptic, along it
// by the nutation in longitude, and back onto the true equator.
Drehung PraezessionNutation(double jd_tt) {
  const double mittel = MittlereSchiefe(jd_tt);
  const Nutation n = Nutation2000B(jd_tt);
  const Drehung nutation = Nacheinander(UmX(-(mittel + n.schiefe)), Nacheinander(UmZ(-n.laenge), UmX(mittel)));
  return Nacheinander(nutation, Praezession(jd_tt));
}

}  // namespace nb4::astro::genau
