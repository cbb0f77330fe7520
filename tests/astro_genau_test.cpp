// The exact theory's geometric places against JPL's DE405 (tests/daten/de405.txt,
// made by tools/referenz/de405.py from its Chebyshev records, 1960-2060).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "nb4/astro/genau_koerper.h"
#include "nb4/astro/genau_kosinus.h"
#include "nb4/astro/genau_planeten.h"
#include "tests/hilfen/astro_umgebung.h"

namespace {

namespace genau = nb4::astro::genau;
using nb4::astro::Vektor;

constexpr double BOGENSEKUNDE = M_PI / (180 * 3600);

Vektor Minus(const Vektor& a, const Vektor& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Betrag(const Vektor& v) { return std::hypot(v.x, v.y, v.z); }

// The angle between two directions, arcseconds.
double Winkel(const Vektor& a, const Vektor& b) {
  const Vektor kreuz = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return std::atan2(Betrag(kreuz), a.x * b.x + a.y * b.y + a.z * b.z) / BOGENSEKUNDE;
}

// One instant of the file: the heliocentric Earth (1) and planets (2 .. 9) in
// AU and the geocentric Moon (10) in km, ICRF axes.
using Zeitpunkt = std::map<int, Vektor>;

const std::map<double, Zeitpunkt>& Referenz() {
  static const std::map<double, Zeitpunkt> zeitpunkte = [] {
    std::map<double, Zeitpunkt> z;
    for (auto& zeile : astro_test::Zeilen("de405.txt")) {
      double jd;
      int koerper;
      Vektor v;
      zeile >> jd >> koerper >> v.x >> v.y >> v.z;
      z[jd][koerper] = v;
    }
    return z;
  }();
  return zeitpunkte;
}

// The geocentric vector of DE405 by the body index (AU, the Moon in km).
Vektor Geozentrisch(const Zeitpunkt& z, int koerper) {
  const Vektor erde = z.at(1);
  if (koerper == 1) return {-erde.x, -erde.y, -erde.z};
  return koerper == 10 ? z.at(10) : Minus(z.at(koerper), erde);
}

struct Grenze {
  const char* name;
  int koerper;
  double winkel_bs;  // worst geocentric direction, arcseconds
  double abstand;    // worst relative error of the geocentric distance
};

class Genau : public testing::TestWithParam<Grenze> {};

// Each body's worst case over the 300 instants, the series with the
// truncation of the tables against the numerical integration. Measured:
// Sun 0.062", Mercury 0.083", Venus 0.183", Mars 0.170", Jupiter 0.288",
// Saturn 0.392", Uranus 1.744", Neptune 3.295" (the full VSOP87 is 1.8" and
// 3.1" off there), Pluto 0.144", Moon 0.294".
TEST_P(Genau, GeozentrischGegenDe405) {
  const Grenze g = GetParam();
  const auto& referenz = Referenz();
  ASSERT_EQ(referenz.size(), 300U);
  double groesster_winkel = 0, groesster_abstand = 0, bei = 0;
  for (const auto& [jd, z] : referenz) {
    Vektor ist = genau::AequatorJ2000AusEkliptikJ2000(genau::GeozentrischeOrte(jd)[g.koerper]);
    if (g.koerper == 10) ist = {ist.x * genau::KM_JE_AE, ist.y * genau::KM_JE_AE, ist.z * genau::KM_JE_AE};
    const Vektor soll = Geozentrisch(z, g.koerper);
    const double winkel = Winkel(ist, soll), abstand = std::abs(Betrag(ist) / Betrag(soll) - 1);
    if (winkel > groesster_winkel) bei = jd;
    groesster_winkel = std::max(groesster_winkel, winkel);
    groesster_abstand = std::max(groesster_abstand, abstand);
  }
  EXPECT_LT(groesster_winkel, g.winkel_bs) << "JD " << bei;
  EXPECT_LT(groesster_abstand, g.abstand);
  std::printf("%-8s größter Fehler %.3f\" (JD %.1f), Abstand %.2e\n", g.name, groesster_winkel, bei, groesster_abstand);
}

// clang-format off
constexpr Grenze GRENZEN[] = {
    {"Sonne", 1, 0.15, 3e-7},
    {"Merkur", 2, 0.2, 5e-7},
    {"Venus", 3, 0.3, 2e-6},
    {"Mars", 4, 0.3, 2e-6},
    {"Jupiter", 5, 0.45, 1e-6},
    {"Saturn", 6, 0.6, 2e-6},
    {"Uranus", 7, 2.0, 5e-6},
    {"Neptun", 8, 3.8, 6e-6},
    {"Pluto", 9, 0.5, 5e-7},
    {"Mond", 10, 0.5, 2e-6},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Koerper, Genau, testing::ValuesIn(GRENZEN),
                         [](const testing::TestParamInfo<Grenze>& fall) { return std::string(fall.param.name); });

// The series' cosine against the library's over the arguments the series
// meet, from a few radians to 1e6 (the Moon's at -3000), and at the seams of
// its reduction (odd and even multiples of pi/2 and pi).
TEST(Genau, KosinusWieDieBibliothek) {
  double groesster = 0, bei = 0;
  for (double x = 1e-3; x < 2e6; x *= 1.0001) {
    for (const double y : {x, -x, std::round(x / M_PI_2) * M_PI_2, std::round(x / M_PI) * M_PI}) {
      const double fehler = std::abs(genau::Kosinus(genau::Vier{y, 0, 0, 0})[0] - std::cos(y));
      if (fehler > groesster) bei = y;
      groesster = std::max(groesster, fehler);
    }
  }
  EXPECT_LT(groesster, 4e-16) << "bei " << bei;
}

}  // namespace
