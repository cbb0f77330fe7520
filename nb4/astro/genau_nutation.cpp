/*
 * Sums a trigonometric series for the nutation in longitude and obliquity at one instant. The date
 * becomes centuries, the centuries become five base angles, and each table row combines these into
 * one argument. The arguments are packed in fours so that the series' vector cosine can work on
 * them, then a scalar loop weighs the results with the row's coefficients. The sums stay in the
 * table's unit until the end, where they are turned into radians and the fixed planetary offsets
 * are added.
 */
#include "nb4/astro/genau_nutation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_kosinus.h"
#include "nb4/astro/genau_zeit.h"

namespace nb4::astro::genau {

namespace {

// One term: the multiples of l, l', F, D and the node, then in units of
// 0.1 microarcsecond the longitude's sine, its rate a century and cosine,
// the obliquity's cosine, its rate and sine.
struct Term {
  // Whole numbers matter here: a full turn dropped from a base angle then shifts the argument by
  // full turns only, and its sine and cosine stay the same.
  int l, l_strich, f, d, knoten;
  // The rows fill these fields by position, so their order is tied to the table's columns. The
  // first row's psi_sin of -172064161 stands for -17.2064161 arc seconds.
  double psi_sin, psi_sin_t, psi_cos, eps_cos, eps_cos_t, eps_sin;
};

// McCarthy & Luzum (2003), table of the 77 luni-solar terms of IAU 2000B.
// clang-format off
constexpr Term TERME[] = {
    { 0, 0, 0, 0, 1, -172064161, -174666, 33386, 92052331, 9086, 15377},
    { 0, 0, 2,-2, 2, -13170906, -1675, -13696, 5730336, -3015, -4587},
    { 0, 0, 2, 0, 2, -2276413, -234, 2796, 978459, -485, 1374},
    { 0, 0, 0, 0, 2, 2074554, 207, -698, -897492, 470, -291},
    { 0, 1, 0, 0, 0, 1475877, -3633, 11817, 73871, -184, -1924},
    { 0, 1, 2,-2, 2, -516821, 1226, -524, 224386, -677, -174},
    { 1, 0, 0, 0, 0, 711159, 73, -872, -6750, 0, 358},
    { 0, 0, 2, 0, 1, -387298, -367, 380, 200728, 18, 318},
    { 1, 0, 2, 0, 2, -301461, -36, 816, 129025, -63, 367},
    { 0,-1, 2,-2, 2, 215829, -494, 111, -95929, 299, 132},
    { 0, 0, 2,-2, 1, 128227, 137, 181, -68982, -9, 39},
    {-1, 0, 2, 0, 2, 123457, 11, 19, -53311, 32, -4},
    {-1, 0, 0, 2, 0, 156994, 10, -168, -1235, 0, 82},
    { 1, 0, 0, 0, 1, 63110, 63, 27, -33228, 0, -9},
    {-1, 0, 0, 0, 1, -57976, -63, -189, 31429, 0, -75},
    {-1, 0, 2, 2, 2, -59641, -11, 149, 25543, -11, 66},
    { 1, 0, 2, 0, 1, -51613, -42, 129, 26366, 0, 78},
    {-2, 0, 2, 0, 1, 45893, 50, 31, -24236, -10, 20},
    { 0, 0, 0, 2, 0, 63384, 11, -150, -1220, 0, 29},
    { 0, 0, 2, 2, 2, -38571, -1, 158, 16452, -11, 68},
    { 0,-2, 2,-2, 2, 32481, 0, 0, -13870, 0, 0},
    {-2, 0, 0, 2, 0, -47722, 0, -18, 477, 0, -25},
    { 2, 0, 2, 0, 2, -31046, -1, 131, 13238, -11, 59},
    { 1, 0, 2,-2, 2, 28593, 0, -1, -12338, 10, -3},
    {-1, 0, 2, 0, 1, 20441, 21, 10, -10758, 0, -3},
    { 2, 0, 0, 0, 0, 29243, 0, -74, -609, 0, 13},
    { 0, 0, 2, 0, 0, 25887, 0, -66, -550, 0, 11},
    { 0, 1, 0, 0, 1, -14053, -25, 79, 8551, -2, -45},
    {-1, 0, 0, 2, 1, 15164, 10, 11, -8001, 0, -1},
    { 0, 2, 2,-2, 2, -15794, 72, -16, 6850, -42, -5},
    { 0, 0,-2, 2, 0, 21783, 0, 13, -167, 0, 13},
    { 1, 0, 0,-2, 1, -12873, -10, -37, 6953, 0, -14},
    { 0,-1, 0, 0, 1, -12654, 11, 63, 6415, 0, 26},
    {-1, 0, 2, 2, 1, -10204, 0, 25, 5222, 0, 15},
    { 0, 2, 0, 0, 0, 16707, -85, -10, 168, -1, 10},
    { 1, 0, 2, 2, 2, -7691, 0, 44, 3268, 0, 19},
    {-2, 0, 2, 0, 0, -11024, 0, -14, 104, 0, 2},
    { 0, 1, 2, 0, 2, 7566, -21, -11, -3250, 0, -5},
    { 0, 0, 2, 2, 1, -6637, -11, 25, 3353, 0, 14},
    { 0,-1, 2, 0, 2, -7141, 21, 8, 3070, 0, 4},
    { 0, 0, 0, 2, 1, -6302, -11, 2, 3272, 0, 4},
    { 1, 0, 2,-2, 1, 5800, 10, 2, -3045, 0, -1},
    { 2, 0, 2,-2, 2, 6443, 0, -7, -2768, 0, -4},
    {-2, 0, 0, 2, 1, -5774, -11, -15, 3041, 0, -5},
    { 2, 0, 2, 0, 1, -5350, 0, 21, 2695, 0, 12},
    { 0,-1, 2,-2, 1, -4752, -11, -3, 2719, 0, -3},
    { 0, 0, 0,-2, 1, -4940, -11, -21, 2720, 0, -9},
    {-1,-1, 0, 2, 0, 7350, 0, -8, -51, 0, 4},
    { 2, 0, 0,-2, 1, 4065, 0, 6, -2206, 0, 1},
    { 1, 0, 0, 2, 0, 6579, 0, -24, -199, 0, 2},
    { 0, 1, 2,-2, 1, 3579, 0, 5, -1900, 0, 1},
    { 1,-1, 0, 0, 0, 4725, 0, -6, -41, 0, 3},
    {-2, 0, 2, 0, 2, -3075, 0, -2, 1313, 0, -1},
    { 3, 0, 2, 0, 2, -2904, 0, 15, 1233, 0, 7},
    { 0,-1, 0, 2, 0, 4348, 0, -10, -81, 0, 2},
    { 1,-1, 2, 0, 2, -2878, 0, 8, 1232, 0, 4},
    { 0, 0, 0, 1, 0, -4230, 0, 5, -20, 0, -2},
    {-1,-1, 2, 2, 2, -2819, 0, 7, 1207, 0, 3},
    {-1, 0, 2, 0, 0, -4056, 0, 5, 40, 0, -2},
    { 0,-1, 2, 2, 2, -2647, 0, 11, 1129, 0, 5},
    {-2, 0, 0, 0, 1, -2294, 0, -10, 1266, 0, -4},
    { 1, 1, 2, 0, 2, 2481, 0, -7, -1062, 0, -3},
    { 2, 0, 0, 0, 1, 2179, 0, -2, -1129, 0, -2},
    {-1, 1, 0, 1, 0, 3276, 0, 1, -9, 0, 0},
    { 1, 1, 0, 0, 0, -3389, 0, 5, 35, 0, -2},
    { 1, 0, 2, 0, 0, 3339, 0, -13, -107, 0, 1},
    {-1, 0, 2,-2, 1, -1987, 0, -6, 1073, 0, -2},
    { 1, 0, 0, 0, 2, -1981, 0, 0, 854, 0, 0},
    {-1, 0, 0, 1, 0, 4026, 0, -353, -553, 0, -139},
    { 0, 0, 2, 1, 2, 1660, 0, -5, -710, 0, -2},
    {-1, 0, 2, 4, 2, -1521, 0, 9, 647, 0, 4},
    {-1, 1, 0, 1, 1, 1314, 0, 0, -700, 0, 0},
    { 0,-2, 2,-2, 1, -1283, 0, 0, 672, 0, 0},
    { 1, 0, 2, 2, 1, -1331, 0, 8, 663, 0, 4},
    {-2, 0, 2, 2, 2, 1383, 0, -2, -594, 0, -2},
    {-1, 0, 0, 0, 2, 1405, 0, 4, -610, 0, 2},
    { 1, 1, 2,-2, 2, 1290, 0, 0, -556, 0, 0},
};
// clang-format on

// The table's unit, 0.1 microarcsecond, in radians.
constexpr double EINHEIT = BOGENSEKUNDE * 1e-7;
// Fixed offsets in place of the planetary terms (Luzum 2001), radians.
constexpr double PLANETEN_LAENGE = -0.135e-3 * BOGENSEKUNDE;
constexpr double PLANETEN_SCHIEFE = 0.388e-3 * BOGENSEKUNDE;

// An angle of arc seconds, reduced to one turn, in radians.
double Bogen(double bogensekunden) { return std::fmod(bogensekunden, 1296000.0) * BOGENSEKUNDE; }

}  // namespace

// Each angle is a straight line in t, the centuries since J2000, with no higher powers. It is
// reduced in arc seconds before the change to radians; fmod keeps the sign, so a result lies
// between minus and plus one turn, not from zero up.
DelaunayArgumente Delaunay(double t) {
  // At t = 1 the first angle is 1718401791.4668 arc seconds; 1325 whole turns drop out and
  // 1201791.4668 remain, about 5.83 radians.
  return {Bogen(485868.249036 + 1717915923.2178 * t), Bogen(1287104.79305 + 129596581.0481 * t),
          Bogen(335779.526232 + 1739527262.8478 * t), Bogen(1072260.70369 + 1602961601.2090 * t),
          Bogen(450160.398036 - 6962890.5431 * t)};
}

Nutation Nutation2000B(double jd_tt) {
  // This t serves both the base angles and the coefficients' rates, which are given per century.
  const double t = Jahrhunderte(jd_tt);
  const DelaunayArgumente a = Delaunay(t);
  // The terms' arguments, and their cosines and sines four at a time by the
  // series' cosine (sin x = cos(x - pi/2)).
  constexpr std::size_t ANZAHL = std::size(TERME), REIHEN = (ANZAHL + 3) / 4;
  // The 77 terms need (77 + 3) / 4 = 20 blocks, 80 places in all. The three spare ones keep the
  // zero set here, so the vector cosine reads defined values; the summing loop stops before them.
  std::array<Vierer, REIHEN> argumente{};
  for (std::size_t i = 0; i < ANZAHL; ++i) {
    const Term& term = TERME[i];
    // Term i sits in block i / 4, lane i % 4: term 6 in block 1, lane 2, and the last, 76, in
    // block 19, lane 0. The multiples of a row add up to 9 at most in size, so the argument stays
    // under 57 radians, far inside the range where Kosinus is exact to its stated bound.
    argumente[i / 4][i % 4] =
        term.l * a.l + term.l_strich * a.l_strich + term.f * a.f + term.d * a.d + term.knoten * a.knoten;
  }
  // Left without starting values, since the loop below fills every block before one is read.
  std::array<Vier, REIHEN> kosinus, sinus;
  for (std::size_t r = 0; r < REIHEN; ++r) {
    kosinus[r] = Kosinus(Laden(argumente[r]));
    sinus[r] = Kosinus(Laden(argumente[r]) - PI / 2);
  }
  double psi = 0, eps = 0;
  // Smallest terms first, for the rounding.
  for (std::size_t i = ANZAHL; i-- > 0;) {
    const Term& term = TERME[i];
    // The same block and lane as when the arguments were stored; another split would pair a term's
    // coefficients with a different term's angle.
    const double c = kosinus[i / 4][i % 4], s = sinus[i / 4][i % 4];
    // Longitude goes mainly with the sine, obliquity with the cosine, and only these main
    // coefficients drift with time. For the first row at t = 1 the sine's factor is -172064161 -
    // 174666 = -172238827.
    psi += (term.psi_sin + term.psi_sin_t * t) * s + term.psi_cos * c;
    eps += (term.eps_cos + term.eps_cos_t * t) * c + term.eps_sin * s;
  }
  // The offsets are in radians already, so they join only after the sums have been scaled.
  return {psi * EINHEIT + PLANETEN_LAENGE, eps * EINHEIT + PLANETEN_SCHIEFE};
}

}  // namespace nb4::astro::genau
