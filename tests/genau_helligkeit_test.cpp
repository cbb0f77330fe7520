// What the exact theory shows beside the places: the magnitudes and Saturn's
// ring tilt against astronomy-engine's Illumination (tests/daten/
// genau_helligkeit.txt, made by tools/referenz/helligkeit.js), the Moon's
// elongation and age against its MoonPhase and SearchMoonPhase, the Moon's
// mean node against ERFA (tests/daten/genau_knoten.txt, tools/referenz/
// knoten.py), and the drivers that put them into the state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/genau_helligkeit.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_mondphasen.h"
#include "nb4/astro/genau_orte.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/reell.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/testnamen.h"

namespace {

namespace g = nb4::astro::genau;
using Orte = plattform::Tabelle<g::Aequatorial, 11>;

constexpr int SONNE = 1, SATURN = 6, MOND = 10;
constexpr double SEKUNDE = 1.0 / 86400, MINUTE = 60 * SEKUNDE;  // days

// The apparent places of each instant of the magnitude rows, computed once.
const Orte& OrteBei(double jd_tt) {
  static std::map<double, Orte> orte;
  auto stelle = orte.find(jd_tt);
  if (stelle == orte.end()) stelle = orte.emplace(jd_tt, g::ScheinbareOrte(jd_tt)).first;
  return stelle->second;
}

struct KoerperFall {
  const char* name;
  int koerper;
  double grenze_mag;
};

class GenauHelligkeit : public testing::TestWithParam<KoerperFall> {};

// Every 146.3 days from 1900 to 2100, Mercury and Venus through all their
// phases: the formulas are astronomy-engine's, so what remains is the
// geometry (its places are geometric, ours apparent, without and with light
// time and aberration) and for the Sun the magnitude at 1 au (-26.74, there
// -26.7415). At worst 0.0022 mag for the Sun, 0.0055 for Mercury near
// inferior conjunction, below 0.001 for the others.
TEST_P(GenauHelligkeit, WieAstronomyEngine) {
  const KoerperFall& f = GetParam();
  double schlimmste = 0;
  int zeilen = 0;
  for (const auto& r : astro_test::Reihen("genau_helligkeit.txt", "helligkeit")) {
    if (static_cast<int>(r[0]) != f.koerper) continue;
    const double jd_tt = r[1];
    const double mag = g::Helligkeiten(OrteBei(jd_tt), jd_tt)[f.koerper];
    schlimmste = std::max(schlimmste, std::abs(mag - r[2]));
    ASSERT_NEAR(mag, r[2], f.grenze_mag) << f.name << " JD " << jd_tt << ", Phasenwinkel " << r[3];
    ++zeilen;
  }
  EXPECT_GT(zeilen, 400);
  RecordProperty("schlimmste_mag", std::to_string(schlimmste));
}

INSTANTIATE_TEST_SUITE_P(Koerper, GenauHelligkeit,
                         testing::Values(KoerperFall{"Sonne", 1, 0.003}, KoerperFall{"Merkur", 2, 0.01},
                                         KoerperFall{"Venus", 3, 0.01}, KoerperFall{"Mars", 4, 0.01},
                                         KoerperFall{"Jupiter", 5, 0.01}, KoerperFall{"Saturn", 6, 0.01},
                                         KoerperFall{"Uranus", 7, 0.01}, KoerperFall{"Neptun", 8, 0.01},
                                         KoerperFall{"Pluto", 9, 0.01}),
                         testnamen::NachName);

// The Earth's elevation above Saturn's rings, which swings between +-27
// degrees and crosses 0 every 15 years (1907, 1921, ..., 2009, 2025);
// astronomy-engine counts it positive to the south, and keeps the
// ring plane's inclination at 28.06 degrees (Meeus's is 28.09 in 1900).
TEST(GenauHelligkeit, SaturnringWieAstronomyEngine) {
  for (const auto& r : astro_test::Reihen("genau_helligkeit.txt", "helligkeit")) {
    if (static_cast<int>(r[0]) != SATURN) continue;
    const double jd_tt = r[1];
    const double b = g::SaturnRingerhebung(g::EkliptikalDesDatums(OrteBei(jd_tt)[SATURN], jd_tt), jd_tt);
    ASSERT_NEAR(b / g::GRAD, -r[4], 0.05) << "JD " << jd_tt;
  }
}

// The Moon every 17.3 days 1990-2030: the elongation in longitude (the Moon as
// its light left it, the Sun with the annual aberration) to a few arc seconds
// (3.6" at worst: the two lunar theories), the age since the last new Moon to
// seconds (6 s at worst).
TEST(GenauMond, ElongationUndAlterWieAstronomyEngine) {
  const auto reihen = astro_test::Reihen("genau_helligkeit.txt", "mond");
  ASSERT_GT(reihen.size(), 800U);
  for (const auto& r : reihen) {
    const double jd_tt = r[0];
    const Orte orte = g::ScheinbareOrte(jd_tt);
    const double e = g::Elongation(orte[MOND], orte[SONNE], jd_tt);
    ASSERT_NEAR(std::remainder(e / g::GRAD - r[1], 360), 0, 5.0 / 3600) << "JD " << jd_tt;
    ASSERT_NEAR(jd_tt - g::VorigerNeumond(jd_tt, e), r[2], 10 * SEKUNDE) << "JD " << jd_tt;
  }
}

// At the new Moon itself the age is 0, just before it almost a month.
TEST(GenauMond, AlterAmNeumond) {
  const double neumond = g::VorigerNeumond(
      2460384.9,
      g::Elongation(g::ScheinbarerKoerperort(MOND, 2460384.9), g::ScheinbarerKoerperort(SONNE, 2460384.9), 2460384.9));
  EXPECT_NEAR(g::UT1AusTT(neumond), 2460379.5 + 9.0 / 24, MINUTE);  // USNO: 10 March 2024, 09.00 UT
  for (const double danach : {1e-6, 0.01, 1.0}) {
    const double jd = neumond + danach;
    const double e = std::remainder(g::MondElongation(jd), g::ZWEI_PI);
    EXPECT_NEAR(jd - g::VorigerNeumond(jd, e < 0 ? e + g::ZWEI_PI : e), danach, 1e-5) << danach;
  }
  const double davor = neumond - 0.01;
  const double e = std::remainder(g::MondElongation(davor), g::ZWEI_PI) + g::ZWEI_PI;
  EXPECT_NEAR(davor - g::VorigerNeumond(davor, e), 29.5, 0.5);
}

// The mean node as ERFA's faom03 gives it (reduced there to one turn), and
// Meeus's example 22.a: 1987 April 10, 0h TD, 11.2531 degrees.
TEST(GenauMond, MittlererKnotenWieErfa) {
  auto reihen = astro_test::Zeilen("genau_knoten.txt");
  ASSERT_EQ(reihen.size(), 41U);
  for (auto& zeile : reihen) {
    double jd = 0, knoten = 0;
    zeile >> jd >> knoten;
    EXPECT_NEAR(std::remainder(g::MittlererMondknoten(jd) - knoten, g::ZWEI_PI), 0, 1e-12) << "JD " << jd;
  }
  const double meeus = std::remainder(g::MittlererMondknoten(2446895.5), g::ZWEI_PI) / g::GRAD;
  EXPECT_NEAR(meeus, 11.2531, 0.0001);
}

// ---------------------------------------------------------------------------
// The drivers: BERECHNUNGEN fills the exact values, the shorter drivers the
// Moon's semidiameter and node alone, and the classic theory keeps its own.

nb4::astro::Zustand Beobachtung(nb4::astro::Theorie theorie) {
  nb4::astro::Zustand a;
  a.THEORIE = theorie;
  astro_test::Beobachtung(a, 2024, 3, 14, 21.05);  // hh.mm, UT
  return a;
}

TEST(GenauBerechnungen, BlattwerteAusDerGenauenTheorie) {
  nb4::astro::Zustand a = Beobachtung(nb4::astro::Theorie::Genau);
  nb4::astro::BERECHNUNGEN(a);
  const double jd_tt = g::TTAusUT1(nb4::astro::WeltzeitJD(a));
  const auto helligkeiten = g::Helligkeiten(g::ScheinbareOrte(jd_tt), jd_tt);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(a.HELLIGKEIT[k], helligkeiten[k]) << k;
  // astronomy-engine 2.1.19 for 14 March 2024, 21.05 UT.
  EXPECT_NEAR(a.HELLIGKEIT[7], 5.7988, 0.005);
  EXPECT_NEAR(a.MOND_ALTER, 4.5028, MINUTE);
  EXPECT_EQ(a.MOND_TERMINATOR, 62);  // 61.68 degrees
  // Its distance 374 257 km there (ours 10 km more), the semidiameter with k = 0.2725076.
  EXPECT_NEAR(a.MOND_HALBM / g::GRAD * 60, 15.9653, 0.001);
  EXPECT_NEAR(std::remainder(a.KNOTEN - g::MittlererMondknoten(jd_tt), g::ZWEI_PI), 0, 1e-15);
}

TEST(GenauBerechnungen, KurzOhneHelligkeitUndMondalter) {
  nb4::astro::Zustand genau = Beobachtung(nb4::astro::Theorie::Genau);
  nb4::astro::Zustand klassisch = Beobachtung(nb4::astro::Theorie::Klassisch);
  nb4::astro::BERECHNUNGEN_KURZ(genau);
  nb4::astro::BERECHNUNGEN_KURZ(klassisch);
  EXPECT_EQ(genau.HELLIGKEIT[7], 0);
  EXPECT_EQ(genau.MOND_ALTER, klassisch.MOND_ALTER);
  EXPECT_NE(genau.KNOTEN, klassisch.KNOTEN);
  EXPECT_NE(genau.MOND_HALBM, klassisch.MOND_HALBM);
  nb4::astro::Zustand kalender = Beobachtung(nb4::astro::Theorie::Genau);
  nb4::astro::RektaszensionenBerechnen(kalender);
  EXPECT_EQ(kalender.KNOTEN, genau.KNOTEN);
  EXPECT_EQ(kalender.MOND_HALBM, genau.MOND_HALBM);
}

TEST(GenauBerechnungen, KlassischBleibtKlassisch) {
  nb4::astro::Zustand a = Beobachtung(nb4::astro::Theorie::Klassisch);
  nb4::astro::BERECHNUNGEN(a);
  EXPECT_EQ(a.HELLIGKEIT[7], 5.5);  // the classic fixed values
  EXPECT_EQ(a.HELLIGKEIT[9], 14.9);
  EXPECT_EQ(a.MOND_TERMINATOR, nb4::astro::Round(12.191 * a.MOND_ALTER));
}

}  // namespace
