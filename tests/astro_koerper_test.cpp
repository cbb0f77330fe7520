// Sun, planets, Moon and the calculation drivers: the numeric edge cases.
#include <gtest/gtest.h>

#include <cmath>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/mond.h"
#include "nb4/astro/sonne_planeten.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/testnamen.h"

namespace {

using astro_test::Beobachtung;
using astro_test::Umgebung;
using nb4::astro::Zustand;

// One table row: the body, the year handed to the interpolation and the correction expected. A
// `tabelle` of 1 selects Jupiter; the test takes any other value as Saturn.
struct StoerungFall {
  double tabelle;  // 1 Jupiter, 2 Saturn
  int16_t jahr;
  double korrektur;  // radians
};

// The corrections are round fractions of a degree in radians: 0.0020245816 is 0.116 degree,
// -0.012217303 is -0.7 degree. The rows with 0 lie inside the years covered, so a zero there is a
// result and not a missing entry.
constexpr StoerungFall STOERUNG_FAELLE[] = {
    {1, 1992, 0.0020245816},
    {2, 1950, -0.006981316},
    {1, 3000, -0.001745329},
    {1, 125, 0.000872665},
    {1, 150, 0},
    {2, 2950, 0},
    {1, -2000, 0},
    {2, -2000, -0.012217303},
    {2, 1992, -0.0025830869},
};

class Stoerung : public testing::TestWithParam<StoerungFall> {};

TEST_P(Stoerung, InterpoliertDieTafel) {
  const auto tafel = GetParam().tabelle == 1 ? nb4::astro::Stoerungstafel::Jupiter : nb4::astro::Stoerungstafel::Saturn;
  EXPECT_NEAR(nb4::astro::STOERUNG_BERECHNEN(GetParam().jahr, tafel), GetParam().korrektur, 1e-9);
}

// Test names must be unique, and 1992 and -2000 occur for both bodies, so body and year together
// form the name. The prefix JupiterSaturn also keeps this suite apart from the plain tests named
// Stoerung below.
INSTANTIATE_TEST_SUITE_P(JupiterSaturn, Stoerung, testing::ValuesIn(STOERUNG_FAELLE), [](const auto& i) {
  return testnamen::Aus(i.param.tabelle == 1 ? "Jupiter" : "Saturn", i.param.jahr);
});

// Runs one body's procedure with the time arguments held at T = 10 and only the year free. The
// difference of two calls is then the year's correction alone, as the secular terms cancel.
double MittlereLaenge(void (*koerper)(Zustand&), int16_t jahr) {
  Zustand a;
  a.T = 10;
  a.T2 = 100;
  a.T3 = 1000;
  a.JJ = jahr;
  koerper(a);
  return a.MITTL_HELIOZENTR_LAENGE;
}

TEST(Stoerung, NurVon2000VorBis3000NachChristus) {
  // 3000 carries the correction -0.1 degree, 3001 none.
  EXPECT_NEAR(MittlereLaenge(nb4::astro::JUPITER, 3001) - MittlereLaenge(nb4::astro::JUPITER, 3000), 0.001745329, 1e-9);
  // Saturn at -2000 carries -0.7 degree and -2001 nothing, so the difference comes out positive.
  EXPECT_NEAR(MittlereLaenge(nb4::astro::SATURN, -2001) - MittlereLaenge(nb4::astro::SATURN, -2000), 0.012217303, 1e-9);
  // Exact equality is possible because the year must not enter the longitude of Uranus at all.
  EXPECT_EQ(MittlereLaenge(nb4::astro::URANUS, 1992), MittlereLaenge(nb4::astro::URANUS, 3001));
}

// The elements at the epoch 1900 January 0.5 against the published mean
// elements of the Sun (Newcomb) and the Moon (Brown), which the program
// carries to 0.01 degree; the positions the tables give over the centuries
// are compared with the reference ephemeris.
constexpr double GRAD = 180 / M_PI;

TEST(Elemente, SonneZurEpoche) {
  Zustand a;
  // At T = 0 the powers of time vanish and only the constant terms of the elements remain.
  a.T = a.T2 = a.T3 = 0;
  // An arbitrary mark that shows whether SONNE writes to the inclination.
  a.BAHN_NEIGUNG = 0.5;
  nb4::astro::SONNE(a);
  EXPECT_EQ(a.I, 1);
  // A constant rounded to 0.01 degree is off by at most half of that, hence the tolerance of
  // 0.005.
  EXPECT_NEAR(a.MITTL_HELIOZENTR_LAENGE * GRAD, 279.69668, 0.005);
  EXPECT_NEAR(a.MITTL_ANOMALIE * GRAD, 358.47583, 0.005);
  EXPECT_NEAR(a.NUM_EXZENTR, 0.01675104, 0.00001);
  EXPECT_DOUBLE_EQ(a.GR_HALBACHSE, 1);
  EXPECT_EQ(a.BAHN_NEIGUNG, 0.5);  // the Sun leaves inclination and node alone
}

TEST(Mond, GrundwerteZurEpoche) {
  const nb4::astro::MondArgumente g = nb4::astro::MOND_GRUNDWERTE(0);
  EXPECT_NEAR(g.knoten * GRAD, 259.183275, 0.005);
  EXPECT_DOUBLE_EQ(g.E, 1);
  // Mean longitude and anomaly with their small periodic corrections (< 0.0002).
  EXPECT_NEAR(g.L_strich, 4.71989391, 1.1e-4);
  EXPECT_NEAR(g.M_strich, 5.16791993, 1.3e-4);
}

TEST(Mond, VollUndNeu) {
  Umgebung u;
  auto& a = u.k.astro;
  Beobachtung(a, 2018, 7, 27, 20.22);  // full Moon (total eclipse)
  nb4::astro::MOND_BERECHNUNGEN(u.k.astro);
  // Half a synodic month of about 29.53 days.
  EXPECT_NEAR(a.MOND_ALTER, 14.77, 0.1);
  EXPECT_NEAR(a.MOND_TERMINATOR, 180, 1);
  EXPECT_NEAR(a.REKTASZ, 20.5, 0.2);
  EXPECT_NEAR(a.DEKLINATION, -19, 1);
  EXPECT_EQ(a.REKT_LISTE[10], a.REKTASZ);
  EXPECT_EQ(a.DEKL_LISTE[10], a.DEKLINATION);
  EXPECT_NEAR(a.MOND_HALBM, 0.00427, 0.00005);  // near apogee

  Beobachtung(a, 2000, 1, 6, 18.14);  // new Moon
  nb4::astro::MOND_BERECHNUNGEN(u.k.astro);
  // The age jumps from about 29.53 back to 0 at new Moon, so a small error either way may land at
  // either end of the range. The terminator angle wraps at 360 in the same way.
  EXPECT_TRUE(a.MOND_ALTER < 0.1 || a.MOND_ALTER > 29.4) << a.MOND_ALTER;
  EXPECT_TRUE(a.MOND_TERMINATOR < 2 || a.MOND_TERMINATOR > 358) << a.MOND_TERMINATOR;
}

TEST(Mond, HalbmesserUndOrtImBereich) {
  Umgebung u;
  auto& a = u.k.astro;
  for (double jd = nb4::astro::EPOCHE_1900_JD; jd < 2488000; jd += 3.37) {
    // No observation is set here, so T and the obliquity EP are supplied by hand before each call.
    a.T = (jd - nb4::astro::EPOCHE_1900_JD) / nb4::astro::TAGE_JE_JAHRHUNDERT;
    a.EP = nb4::astro::Schiefe(a.T);
    nb4::astro::MOND_BERECHNUNGEN(u.k.astro);
    ASSERT_GT(a.MOND_HALBM, 0.00425) << jd;  // 14.6' at apogee
    ASSERT_LT(a.MOND_HALBM, 0.0049) << jd;
    ASSERT_GE(a.REKTASZ, 0);
    ASSERT_LT(a.REKTASZ, 24);
    // The obliquity of 23.4 degrees plus the orbit's inclination of about 5.1 gives at most some
    // 28.6.
    ASSERT_LT(std::abs(a.DEKLINATION), 29);
    ASSERT_GE(a.MOND_ALTER, 0);
    ASSERT_LT(a.MOND_ALTER, 29.6);
  }
}

TEST(Berechnungen, SonneUndFesteHelligkeiten) {
  Umgebung u;
  auto& a = u.k.astro;
  Beobachtung(a, 2024, 1, 3, 12.00);
  nb4::astro::BERECHNUNGEN(u.k.astro);
  EXPECT_EQ(a.DISTANZ[1], a.RADIUS);
  EXPECT_EQ(a.PHASENWINKEL[1], 0);
  EXPECT_EQ(a.ELONG[1], 0);
  EXPECT_EQ(a.HELLIGKEIT[1], -26.78);
  // Near perihelion; the July value below is near aphelion. Their ratio 0.2716 / 0.2627 = 1.034
  // matches (1 + e) / (1 - e) for e = 0.01675.
  EXPECT_NEAR(a.HALBMESSER[1], 0.2716, 0.0003);
  EXPECT_EQ(a.HELLIGKEIT[7], 5.5);
  EXPECT_EQ(a.HELLIGKEIT[8], 7.85);
  EXPECT_EQ(a.HELLIGKEIT[9], 14.9);
  EXPECT_TRUE(a.BERECHNET);

  Beobachtung(a, 2024, 7, 5, 12.00);
  nb4::astro::BERECHNUNGEN(u.k.astro);
  EXPECT_NEAR(a.HALBMESSER[1], 0.2627, 0.0003);
}

TEST(Berechnungen, KurzLaesstDieHelligkeitenStehen) {
  Umgebung u;
  auto& a = u.k.astro;
  Beobachtung(a, 1992, 3, 14, 14.05);
  nb4::astro::BERECHNUNGEN(u.k.astro);
  // A copy, not a reference, so the comparison after the second run still sees the old magnitudes.
  const auto helligkeit = a.HELLIGKEIT;
  const double mars = a.REKT_LISTE[4];
  a.T += 0.01;  // a year on
  // The full run has set the flag; clearing it makes the last check prove that the short run sets
  // it too.
  a.BERECHNET = false;
  nb4::astro::BERECHNUNGEN_KURZ(u.k.astro);
  EXPECT_EQ(a.HELLIGKEIT, helligkeit);
  EXPECT_NE(a.REKT_LISTE[4], mars);
  EXPECT_TRUE(a.BERECHNET);
}

// A driver that converted the year in place would shift it again on each call. Years at and below
// zero are included because civil and astronomical counting differ there.
TEST(Berechnungen, ZweimalHintereinanderLassenDasJahrStehen) {
  for (const int16_t jahr : {int16_t{0}, int16_t{-5}, int16_t{5}, int16_t{1992}}) {
    Umgebung u;
    u.k.astro.JJ = jahr;
    for (int mal = 0; mal < 2; ++mal) {
      nb4::astro::BERECHNUNGEN(u.k.astro);
      EXPECT_EQ(u.k.astro.JJ, jahr);
      nb4::astro::BERECHNUNGEN_KURZ(u.k.astro);
      EXPECT_EQ(u.k.astro.JJ, jahr);
    }
    // Cleared first, since OrteBerechnen is expected to leave the flag as it finds it, unlike the
    // two drivers above.
    u.k.astro.BERECHNET = false;
    nb4::astro::OrteBerechnen(u.k.astro);
    EXPECT_EQ(u.k.astro.JJ, jahr);
    EXPECT_FALSE(u.k.astro.BERECHNET);
  }
}

TEST(Berechnungen, OrteAusDerWeltzeit) {
  Umgebung u, v;
  Beobachtung(u.k.astro, 2010, 5, 1, 0.00);
  nb4::astro::BERECHNUNGEN(u.k.astro);
  nb4::astro::BeobachtungszeitSetzen(v.k.astro, 2455317.5);  // 1 May 2010, 0h UT
  // The planets' corrections depend on the year, so it has to be given along with the instant.
  v.k.astro.JJ = 2010;
  nb4::astro::OrteBerechnen(v.k.astro);
  EXPECT_EQ(v.k.astro.WELTZEIT_JD, 2455317.5);
  // The Julian date used for the positions is universal time plus DT, which is therefore in days.
  EXPECT_EQ(v.k.astro.JULIANISCHES_DATUM, 2455317.5 + v.k.astro.DT);
  // 1e-12 of a century is about 3 milliseconds.
  EXPECT_NEAR(v.k.astro.T, u.k.astro.T, 1e-12);
  EXPECT_NEAR(v.k.astro.EP, u.k.astro.EP, 1e-15);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_NEAR(v.k.astro.REKT_LISTE[i], u.k.astro.REKT_LISTE[i], 1e-9) << i;
    EXPECT_NEAR(v.k.astro.DEKL_LISTE[i], u.k.astro.DEKL_LISTE[i], 1e-9) << i;
  }
}

// The calendar's rows take the right ascensions alone: the very same doubles
// as the full positions give, from 4713 BC to AD 30000, and the Moon's values too.
TEST(Berechnungen, RektaszensionenWieDieOrte) {
  Umgebung u, v;
  for (double jd = 0; jd < 12.68e6; jd += 123456.7) {
    for (nb4::astro::Zustand* a : {&u.k.astro, &v.k.astro}) {
      a->T = (jd - 2415020) / 36525;
      a->EP = nb4::astro::Schiefe(a->T);
      // Rounding down matters before year 0: jd = 0 gives -4711.97, which must become -4712 and
      // not -4711. The last instant falls in the year 29764, within int16_t.
      a->JJ = static_cast<int16_t>(std::floor(2000 + (jd - 2451545.0) / 365.25));
    }
    nb4::astro::OrteBerechnen(u.k.astro);
    nb4::astro::RektaszensionenBerechnen(v.k.astro);
    ASSERT_EQ(v.k.astro.REKT_LISTE, u.k.astro.REKT_LISTE) << jd;
    // Of the declinations only the Moon's is compared, as the short routine promises no others.
    ASSERT_EQ(v.k.astro.DEKL_LISTE[10], u.k.astro.DEKL_LISTE[10]) << jd;
    ASSERT_EQ(v.k.astro.KNOTEN, u.k.astro.KNOTEN) << jd;
  }
}

TEST(Berechnungen, TabellenInIhrenEinheiten) {
  Umgebung u;
  auto& a = u.k.astro;
  for (double jd = 0; jd < 12.68e6; jd += 123456.7) {
    a.T = (jd - nb4::astro::EPOCHE_1900_JD) / nb4::astro::TAGE_JE_JAHRHUNDERT;
    a.EP = nb4::astro::Schiefe(a.T);
    a.JJ = static_cast<int16_t>(std::floor(2000 + (jd - 2451545.0) / 365.25));
    nb4::astro::BERECHNUNGEN(u.k.astro);
    for (int i = 1; i <= 10; ++i) {
      ASSERT_GE(a.REKT_LISTE[i], 0) << jd << " " << i;
      ASSERT_LT(a.REKT_LISTE[i], 24) << jd << " " << i;
      ASSERT_LE(std::abs(a.DEKL_LISTE[i]), 90) << jd << " " << i;
    }
    // Stops at 9: the Moon, index 10, is checked for its place only. The Sun's elongation and
    // phase angle are 0, so the lower bounds must include zero.
    for (int i = 1; i <= 9; ++i) {
      ASSERT_GE(a.ELONG[i], 0);
      ASSERT_LE(a.ELONG[i], M_PI);
      ASSERT_GE(a.PHASENWINKEL[i], 0);
      ASSERT_LE(a.PHASENWINKEL[i], M_PI);
      ASSERT_GT(a.DISTANZ[i], 0);
    }
  }
}

}  // namespace
