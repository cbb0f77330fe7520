// The exact theory's geometric places against JPL's DE405 (tests/daten/de405.txt,
// made by tools/referenz/de405.py from its Chebyshev records, 1960-2060).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "nb4/astro/genau_koerper.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_kosinus.h"
#include "nb4/astro/genau_planeten.h"
#include "nb4/astro/genau_pluto.h"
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

// One instant of a reference file: the heliocentric Earth (1) and planets
// (2 .. 9) in AU and the geocentric Moon (10) in km, equatorial axes of J2000.
using Zeitpunkt = std::map<int, Vektor>;

// The geocentric vector of the reference by the body index (AU, the Moon in km).
Vektor Geozentrisch(const Zeitpunkt& z, int koerper) {
  const Vektor erde = z.at(1);
  if (koerper == 1) return {-erde.x, -erde.y, -erde.z};
  return koerper == 10 ? z.at(10) : Minus(z.at(koerper), erde);
}

struct Abweichung {
  double winkel_bs = 0;  // worst geocentric direction, arcseconds
  double abstand = 0;    // worst relative error of the geocentric distance
  double bei_jd = 0;     // where the direction is worst
};

// The exact theory's worst case for one body over the instants of a file.
Abweichung Vergleichen(const std::map<double, Zeitpunkt>& referenz, int koerper) {
  Abweichung a;
  for (const auto& [jd, z] : referenz) {
    Vektor ist = genau::AequatorJ2000AusEkliptikJ2000(genau::GeozentrischeOrte(jd)[koerper]);
    if (koerper == 10) ist = {ist.x * genau::AE_KM, ist.y * genau::AE_KM, ist.z * genau::AE_KM};
    const Vektor soll = Geozentrisch(z, koerper);
    const double winkel = Winkel(ist, soll);
    if (winkel > a.winkel_bs) a = {winkel, a.abstand, jd};
    a.abstand = std::max(a.abstand, std::abs(Betrag(ist) / Betrag(soll) - 1));
  }
  return a;
}

struct Grenze {
  const char* datei;
  const char* name;
  int koerper;
  double winkel_bs, abstand;  // the limits of Abweichung
};

class Genau : public testing::TestWithParam<Grenze> {};

// Each body's worst case over the instants of a reference file.
TEST_P(Genau, Geozentrisch) {
  const Grenze g = GetParam();
  const auto referenz = astro_test::JeZeitUndKoerper<Vektor>(g.datei);
  ASSERT_GE(referenz.size(), 60U);
  const Abweichung a = Vergleichen(referenz, g.koerper);
  EXPECT_LT(a.winkel_bs, g.winkel_bs) << "JD " << a.bei_jd;
  EXPECT_LT(a.abstand, g.abstand);
  std::printf("%-8s größter Fehler %.3f\" (JD %.1f), Abstand %.2e\n", g.name, a.winkel_bs, a.bei_jd, a.abstand);
}

const auto NAME = [](const testing::TestParamInfo<Grenze>& fall) { return std::string(fall.param.name); };

// 300 instants 1960-2060, the series with the truncation of the tables
// against the numerical integration. Measured: Sun 0.061", Mercury 0.131",
// Venus 0.183", Mars 0.285", Jupiter 0.285", Saturn 0.391", Uranus 1.873",
// Neptune 3.328" (the full VSOP87 is 1.8" and 3.1" off there), Pluto
// 0.138", Moon 0.287".
// clang-format off
constexpr Grenze DE405[] = {
    {"de405.txt", "Sonne", 1, 0.15, 3e-7},
    {"de405.txt", "Merkur", 2, 0.25, 1e-6},
    {"de405.txt", "Venus", 3, 0.3, 2e-6},
    {"de405.txt", "Mars", 4, 0.4, 3e-6},
    {"de405.txt", "Jupiter", 5, 0.45, 1e-6},
    {"de405.txt", "Saturn", 6, 0.6, 2e-6},
    {"de405.txt", "Uranus", 7, 2.0, 6e-6},
    {"de405.txt", "Neptun", 8, 3.8, 6e-6},
    {"de405.txt", "Pluto", 9, 0.5, 5e-7},
    {"de405.txt", "Mond", 10, 0.5, 2e-6},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(De405, Genau, testing::ValuesIn(DE405), NAME);

// 60 instants from -3000 to +3000 against the full series (evaluated apart,
// by tools/reihen/voll.js): what the truncation of the tables and the
// series' own cosine cost far from today. Measured: Sun 0.19", Mercury
// 0.48", Venus 0.39", Mars 1.60", Jupiter 1.29", Saturn 4.42", Uranus
// 0.56", Neptune 0.66", Moon 0.63".
// clang-format off
constexpr Grenze VOLL[] = {
    {"genau_voll.txt", "Sonne", 1, 0.3, 1e-6},
    {"genau_voll.txt", "Merkur", 2, 0.8, 3e-6},
    {"genau_voll.txt", "Venus", 3, 0.6, 3e-6},
    {"genau_voll.txt", "Mars", 4, 2.5, 4e-6},
    {"genau_voll.txt", "Jupiter", 5, 2.0, 1e-5},
    {"genau_voll.txt", "Saturn", 6, 6.0, 2e-5},
    {"genau_voll.txt", "Uranus", 7, 1.0, 5e-6},
    {"genau_voll.txt", "Neptun", 8, 1.0, 3e-6},
    {"genau_voll.txt", "Mond", 10, 1.0, 6e-6},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(VolleReihen, Genau, testing::ValuesIn(VOLL), NAME);

// The series' cosine against the library's over the arguments the series
// meet, from a few radians to 5e6 (from -3000 to +3000), and at the seams of
// its reduction (odd and even multiples of pi/2 and pi).
TEST(Genau, KosinusWieDieBibliothek) {
  double groesster = 0, bei = 0;
  for (double x = 1e-3; x < 5e6; x *= 1.0001) {
    for (const double y : {x, -x, std::round(x / M_PI_2) * M_PI_2, std::round(x / M_PI) * M_PI}) {
      const double fehler = std::abs(genau::Kosinus(genau::Vier{y, 0, 0, 0})[0] - std::cos(y));
      if (fehler > groesster) bei = y;
      groesster = std::max(groesster, fehler);
    }
  }
  EXPECT_LT(groesster, 5e-16) << "bei " << bei;
}

// Pluto's integrated orbit against astronomy-engine's, which starts from
// other values (and is 7" from DE405 in 1960-2060, where this one is 0.14"):
// the two part by up to 4' from 1000 to 3000 and 82' by -3000.
TEST(Genau, PlutoFernWieAstronomyEngine) {
  double groesster = 0, bei = 0;
  int anzahl = 0;
  for (auto& zeile : astro_test::Zeilen("genau_pluto_fern.txt")) {
    double jd;
    Vektor soll;
    zeile >> jd >> soll.x >> soll.y >> soll.z;
    const double winkel = Winkel(genau::AequatorJ2000AusEkliptikJ2000(genau::PlutoHelioRechtwinklig(jd)), soll);
    if (winkel > groesster) bei = jd;
    groesster = std::max(groesster, winkel);
    ++anzahl;
  }
  ASSERT_EQ(anzahl, 60);
  EXPECT_LT(groesster, 90 * 60) << "JD " << bei;
  std::printf("Pluto    größter Fehler %.1f' (JD %.1f)\n", groesster / 60, bei);
}

}  // namespace
