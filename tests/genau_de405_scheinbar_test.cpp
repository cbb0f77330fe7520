// The exact theory's apparent places as the views take them (REKT_LISTE and
// DEKL_LISTE after BERECHNUNGEN) against apparent places of date from JPL's
// DE405 (tests/daten/de405_scheinbar.txt, made by tools/referenz/de405.py
// with ERFA's light deflection, aberration and IAU 2006/2000A), 300 instants
// of TT from 1960 to 2060.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/kalender.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/testnamen.h"

namespace {

namespace astro = nb4::astro;

constexpr double GRAD = M_PI / 180;
constexpr int MOND = 10;

// A row of the reference: the place of date and the light-time distance.
struct Ort {
  double rekt_stunden, dekl_grad, abstand_ae;
};

// The angle between two places, arcseconds (haversine: exact for small angles).
double Bogensekunden(double rekt1, double dekl1, double rekt2, double dekl2) {
  const double sd = std::sin((dekl1 - dekl2) * GRAD / 2), sa = std::sin((rekt1 - rekt2) * 15 * GRAD / 2);
  const double h = sd * sd + std::cos(dekl1 * GRAD) * std::cos(dekl2 * GRAD) * sa * sa;
  return 2 * std::asin(std::sqrt(h)) / GRAD * 3600;
}

// The observation at the instant `jd_tt` in the exact theory, computed as the
// views have it: the program's clock runs in UT, so the instant is set as the
// UT that the theory's Delta T turns into that TT.
void BeobachtenBei(astro::Zustand& a, double jd_tt) {
  const double jd_ut = astro::genau::UT1AusTT(jd_tt);
  a.THEORIE = astro::Theorie::Genau;
  a.SUMME = std::floor(jd_ut + 0.5);
  astro::JULIA_WIRD_BUERGERLICH(a, astro::Tageszahl::WieGesetzt);
  astro::BeobachtungszeitSetzen(a, jd_ut);
  a.JJ = astro::AstronomischesJahr(static_cast<int16_t>(a.JR));
  astro::BERECHNUNGEN(a);
}

struct Grenze {
  const char* name;
  int koerper;
  double bogensekunden;  // worst angle
  double abstand;        // worst relative error of the light-time distance (not the Moon's)
};

class De405Orte : public testing::TestWithParam<Grenze> {};

TEST_P(De405Orte, ScheinbarWieDerHimmel) {
  const Grenze g = GetParam();
  const auto referenz = astro_test::JeZeitUndKoerper<Ort>("de405_scheinbar.txt");
  ASSERT_EQ(referenz.size(), 300U);
  astro_test::Umgebung u;
  auto& a = u.k.astro;
  std::vector<double> fehler;
  double bei = 0, abstand = 0;
  for (const auto& [jd_tt, orte] : referenz) {
    BeobachtenBei(a, jd_tt);
    ASSERT_NEAR(astro::genau::TTAusUT1(astro::WeltzeitJD(a)), jd_tt, 2e-9);  // 0.2 ms
    const Ort& soll = orte.at(g.koerper);
    const double winkel =
        Bogensekunden(a.REKT_LISTE[g.koerper], a.DEKL_LISTE[g.koerper], soll.rekt_stunden, soll.dekl_grad);
    if (fehler.empty() || winkel > *std::max_element(fehler.begin(), fehler.end())) bei = jd_tt;
    fehler.push_back(winkel);
    if (g.koerper != MOND) abstand = std::max(abstand, std::abs(a.DISTANZ[g.koerper] / soll.abstand_ae - 1));
  }
  std::sort(fehler.begin(), fehler.end());
  const double groesster = fehler.back(), median = fehler[fehler.size() / 2];
  EXPECT_LT(groesster, g.bogensekunden) << "JD " << bei;
  if (g.koerper != MOND) {
    EXPECT_LT(abstand, g.abstand);
  }
  std::printf("%-8s größter Fehler %.3f\" (JD %.1f), Median %.3f\", Abstand %.1e\n", g.name, groesster, bei, median,
              abstand);
}

// The bounds are the theory's targets. Measured worst cases: Sun 0.060",
// Mercury 0.164", Venus 0.183", Mars 0.287", Jupiter 0.286", Saturn 0.381",
// Uranus 1.836", Neptune 3.326", Pluto 0.148", Moon 0.271": those of the
// geometric places, now that the theory bends the light at the Sun as the
// reference does (without it Mars was 0.72" off, 0.7 degrees from the Sun).
// clang-format off
constexpr Grenze GRENZEN[] = {
    {"Sonne", 1, 1, 1e-6},
    {"Merkur", 2, 1, 2e-6},
    {"Venus", 3, 1, 3e-6},
    {"Mars", 4, 1, 4e-6},
    {"Jupiter", 5, 1, 2e-6},
    {"Saturn", 6, 1, 3e-6},
    {"Uranus", 7, 2, 7e-6},
    {"Neptun", 8, 4, 7e-6},
    {"Pluto", 9, 5, 1e-6},
    {"Mond", 10, 2, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(De405Scheinbar, De405Orte, testing::ValuesIn(GRENZEN), testnamen::NachName);

}  // namespace
