// The low-precision theory against a modern ephemeris (tests/daten, made by
// tools/referenz/erzeugen.js): positions 1600-2400 per body, Uranus and Pluto
// also far from today.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "platform/tabelle.h"
#include "tests/hilfen/astro_umgebung.h"

namespace {

using astro_test::Umgebung;

// Upper limits for one body; a measured error must stay strictly below them. The index in GRENZEN
// is the body number, with slot 0 left empty.
struct Grenze {
  double winkel;         // degrees, 1600-2400
  double winkel_modern;  // degrees, 1900-2040
  double abstand;        // relative error of the distance (Moon: of the semidiameter)
};

// Bounds a little above the worst case measured over the 48 dates of the
// table, which stands in the comment: angle 1600-2400, 1900-2040, distance.
constexpr plattform::Tabelle<Grenze, 11> GRENZEN = {{{
    {},
    {0.025, 0.02, 1e-4},    // Sun      0.0191  0.0150  0.00007
    {0.1, 0.07, 0.0012},    // Mercury  0.0801  0.0598  0.00095
    {0.03, 0.02, 3e-4},     // Venus    0.0242  0.0172  0.00020
    {0.06, 0.025, 0.001},   // Mars     0.0462  0.0181  0.00081
    {0.22, 0.13, 0.0017},   // Jupiter  0.1851  0.1060  0.00140
    {0.5, 0.36, 0.005},     // Saturn   0.4545  0.3306  0.00439
    {1.1, 1.1, 0.005},      // Uranus   1.0278  1.0278  0.00411
    {0.8, 0.7, 0.0035},     // Neptune  0.7159  0.6631  0.00277
    {0.5, 0.35, 0.0035},    // Pluto    0.4470  0.3168  0.00291
    {0.04, 0.022, 0.0022},  // Moon     0.0343  0.0188  0.00183
}}};

// Compares each table row with the computed place and keeps the worst errors per body for the
// printout at the end.
TEST(Genauigkeit, OerterGegenModerneEphemeride) {
  plattform::Tabelle<double, 11> winkel_max{}, modern_max{}, abstand_max{};
  int zeilen = 0;
  Umgebung u;
  auto& a = u.k.astro;
  double jd_vorher = 0;
  for (auto& zeile : astro_test::Zeilen("ephemeride.txt")) {
    double jd, rekt, dekl, abstand;
    int koerper;
    zeile >> jd >> koerper >> rekt >> dekl >> abstand;
    // BERECHNUNGEN fills the lists for all bodies at once, so it runs only when the date changes;
    // rows of one date should stand together. The start value 0 makes the first row compute.
    if (jd != jd_vorher) {
      // T, EP and JJ are set directly from the table's date and must be in place before
      // BERECHNUNGEN.
      a.T = (jd - nb4::astro::EPOCHE_1900_JD) / nb4::astro::TAGE_JE_JAHRHUNDERT;
      a.EP = nb4::astro::Schiefe(a.T);
      // Year from the days since J2000: 2415020.5 gives 2000 - 99.9986, rounded down to 1900.
      a.JJ = static_cast<int16_t>(std::floor(2000 + (jd - 2451545.0) / 365.25));
      nb4::astro::BERECHNUNGEN(u.k.astro);
      jd_vorher = jd;
    }
    ++zeilen;
    const double fehler = astro_test::Winkelabstand(a.REKT_LISTE[koerper], a.DEKL_LISTE[koerper], rekt, dekl);
    const double rechnung = koerper == 10 ? a.MOND_HALBM : a.DISTANZ[koerper];
    // For the Moon the distance is turned into a semidiameter in radians: 0.2725 Earth radii seen
    // from there. 0.00257 AU is about 384467 km and gives 0.00452, or 0.259 degrees.
    const double referenz = koerper == 10 ? 0.2725 * std::asin(6378.14 / (abstand * 149597870.7)) : abstand;
    const double relativ = std::abs(rechnung / referenz - 1);
    winkel_max[koerper] = std::max(winkel_max[koerper], fehler);
    abstand_max[koerper] = std::max(abstand_max[koerper], relativ);
    EXPECT_LT(fehler, GRENZEN[koerper].winkel) << "Körper " << koerper << " JD " << jd;
    // The start belongs to the span, the end doesn't. Dates inside it must meet both angle limits.
    if (jd >= 2415020.5 && jd < 2466154.5) {  // 1900-2040
      modern_max[koerper] = std::max(modern_max[koerper], fehler);
      EXPECT_LT(fehler, GRENZEN[koerper].winkel_modern) << "Körper " << koerper << " JD " << jd;
    }
    EXPECT_LT(relativ, GRENZEN[koerper].abstand) << "Körper " << koerper << " JD " << jd;
  }
  // 48 dates with 10 bodies each; without this count an empty or shortened table would pass
  // unnoticed.
  EXPECT_EQ(zeilen, 480);
  // Prints the maxima in the column order of the comments in GRENZEN, so the two can be compared
  // directly.
  for (int koerper = 1; koerper <= 10; ++koerper)
    std::printf("Körper %2d: Winkel %.4f Grad, 1900-2040 %.4f Grad, Abstand %.5f\n", koerper, winkel_max[koerper],
                modern_max[koerper], abstand_max[koerper]);
}

// The place of body `koerper` at `jd` (ephemeris time) as the result tables hold it.
void KoerperZur(Umgebung& u, double jd) {
  auto& a = u.k.astro;
  a.T = (jd - nb4::astro::EPOCHE_1900_JD) / nb4::astro::TAGE_JE_JAHRHUNDERT;
  a.EP = nb4::astro::Schiefe(a.T);
  a.JJ = static_cast<int16_t>(std::floor(2000 + (jd - 2451545.0) / 365.25));
  nb4::astro::BERECHNUNGEN(u.k.astro);
}

struct FernGrenze {
  int koerper;
  double von_jahr, bis_jahr;  // astronomical years
  double grad;                // largest angle from the reference
};

// The mean elements of the equinox of date keep the outer planets within
// their periodic perturbations over millennia; with rates against a fixed
// equinox they drift by the precession, 1.4 degrees a century. Measured
// worst cases in the comment.
constexpr FernGrenze FERN_GRENZEN[] = {
    {7, 1900, 2101, 1.1},    // 1.015 (was 2.08)
    {7, -3000, -2998, 0.6},  // 0.521 (was 74.5)
    {7, 1000, 1001, 0.65},   // 0.589 (was 13.2)
    {7, 3000, 3001, 0.75},   // 0.668 (was 16.5)
    {9, 1900, 2101, 0.4},    // 0.337 (was 1.45)
    {9, 1000, 1001, 1.7},    // 1.553 (was 13.8)
    {9, 3000, 3001, 2.5},    // 2.305 (was 9.8)
};

TEST(Genauigkeit, UranusUndPlutoMitDenElementenDesDatums) {
  int geprueft = 0;
  Umgebung u;
  for (auto& zeile : astro_test::Zeilen("aeussere_planeten.txt")) {
    double jd, rekt, dekl;
    int koerper;
    zeile >> jd >> koerper >> rekt >> dekl;
    const double jahr = 2000 + (jd - 2451545.0) / 365.25;
    for (const FernGrenze& g : FERN_GRENZEN) {
      if (g.koerper != koerper || jahr < g.von_jahr || jahr >= g.bis_jahr) continue;
      KoerperZur(u, jd);
      const auto& a = u.k.astro;
      EXPECT_LT(astro_test::Winkelabstand(a.REKT_LISTE[koerper], a.DEKL_LISTE[koerper], rekt, dekl), g.grad)
          << "Körper " << koerper << " im Jahr " << std::floor(jahr);
      ++geprueft;
    }
  }
  EXPECT_EQ(geprueft, 2 * 101 + 5 * 6);
}

}  // namespace
