// The number formats of the three data sheets, with the result tables set
// to the values of each case after the computation.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "nb4/astro/koerper_namen.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/theorie.h"
#include "nb4/sheets/ausgabe.h"
#include "nb4/sheets/mond_ausgabe.h"
#include "nb4/sheets/sterne.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/sheets_umgebung.h"
#include "tests/hilfen/testnamen.h"

namespace {

using sheets_test::Umgebung;

// Turns the degrees of the cases into the radians that LAENGE_EKLIPT holds.
constexpr double RADIANT_JE_GRAD = 1 / nb4::astro::BOGEN_ZU_GRAD;

struct PlanetFall {
  const char* name;
  int16_t koerper;
  double rektaszension;  // hours
  double deklination;    // degrees
  // May lie outside 0 to 360, so that the sheet has to bring it into range.
  double laenge_grad;    // ecliptic longitude as the table holds it, in degrees
  int spalte, zeile;
  const char* erwartet;
};

class PlanetenBlatt : public testing::TestWithParam<PlanetFall> {};

TEST_P(PlanetenBlatt, ZeigtDenWertSo) {
  const PlanetFall& f = GetParam();
  // The scripted N answers the question at the end of the sheet, so AUSGABE returns.
  Umgebung u("N");
  auto& a = u.k.astro;
  a.I = f.koerper;
  a.REKT_LISTE[f.koerper] = f.rektaszension;
  a.DEKL_LISTE[f.koerper] = f.deklination;
  a.LAENGE_EKLIPT[f.koerper] = f.laenge_grad * RADIANT_JE_GRAD;
  nb4::sheets::AUSGABE(u.k);
  const std::string erwartet = f.erwartet;
  // The length is counted in screen cells, hence the conversion to code page 437, while the
  // comparison itself is in UTF-8.
  EXPECT_EQ(u.Text(f.spalte, f.zeile, static_cast<int>(plattform::Utf8ZuCp437(erwartet).size())), erwartet);
}

// Hours and degrees are split into a whole part and minutes: 5.999 h leaves 0.999 * 60 = 59.94,
// shown as 59.9 without a carry to 6 H. -12.25 gives -12 and 0.25 * 60 = 15.0, and -0.5 must keep
// its sign although the whole part is 0. Longitudes are brought into one turn: 370 - 360 = 10, -30
// + 360 = 330, -400 + 720 = 320.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PlanetenBlatt,
    testing::Values(PlanetFall{"Rektaszension5_5", 3, 5.5, 10, 0, 42, 13, " Rektaszension    5 H  30.0 Min "},
                    PlanetFall{"Rektaszension5_999", 3, 5.999, 10, 0, 42, 13, " Rektaszension    5 H  59.9 Min "},
                    PlanetFall{"DeklinationSued", 3, 1, -12.25, 0, 42, 14, " Deklination    -12 °  15.0 `   "},
                    PlanetFall{"DeklinationNord", 3, 1, 12.25, 0, 42, 14, " Deklination     12 °  15.0 `   "},
                    PlanetFall{"DeklinationKnappSuedlich", 3, 1, -0.5, 0, 42, 14, " Deklination     -0 °  30.0 `   "},
                    PlanetFall{"DeklinationKnappNoerdlich", 3, 1, 0.5, 0, 42, 14, " Deklination      0 °  30.0 `   "},
                    PlanetFall{"LaengeUeberEineUmdrehung", 5, 1, 1, 370, 43, 16, "Ekl. Länge      10.000    Grad"},
                    PlanetFall{"LaengeNegativ", 5, 1, 1, -30, 43, 16, "Ekl. Länge     330.000    Grad"},
                    PlanetFall{"LaengeUnterMinusEinerUmdrehung", 5, 1, 1, -400, 43, 16,
                               "Ekl. Länge     320.000    Grad"}),
    testnamen::NachName);

struct JahrFall {
  int16_t koerper;
  int16_t jahr;  // historical, as the sheet sees JJ after the computation
  bool hinweis;
};

class UngenauHinweis : public testing::TestWithParam<JahrFall> {};

TEST_P(UngenauHinweis, NurFuerUranusBisPlutoAusserhalb1900Bis2040) {
  const JahrFall& f = GetParam();
  // A copy of the shared observation, in which only the year changes.
  testhilfen::Beobachtung b = sheets_test::BERLIN_1992;
  b.jahr = f.jahr;
  Umgebung u("N", b);
  u.k.astro.I = f.koerper;
  nb4::sheets::AUSGABE(u.k);
  // The 49 cells must equal the whole notice or, for a false case, differ from it somewhere.
  EXPECT_EQ(u.Text(28, 25, 49) == "  Koordinaten vor 1900 und nach 2040 ungenau !   ", f.hinweis);
}

// Both sides of each limit are covered: 1899 and 1900, 2040 and 2041. Body 6 stays without the
// notice in years where body 9 has it. JahrFall has no name field, so the test name is built from
// body and year.
INSTANTIATE_TEST_SUITE_P(Faelle, UngenauHinweis,
                         testing::Values(JahrFall{9, 1850, true}, JahrFall{9, 2041, true}, JahrFall{9, 1900, false},
                                         JahrFall{9, 2040, false}, JahrFall{7, 1899, true}, JahrFall{6, 1850, false},
                                         JahrFall{6, 2041, false}),
                         [](const auto& i) { return testnamen::Aus("Koerper", i.param.koerper, i.param.jahr); });

struct MondFall {
  const char* name;
  double rektaszension, deklination, terminator;
  int spalte, zeile;
  const char* erwartet;
};

class MondBlatt : public testing::TestWithParam<MondFall> {};

TEST_P(MondBlatt, ZeigtDenWertSo) {
  const MondFall& f = GetParam();
  // The moon sheet asks no J/N question here; a single key ends it.
  Umgebung u("x");
  auto& a = u.k.astro;
  // Index 10 is the moon's place in the tables.
  a.REKT_LISTE[10] = f.rektaszension;
  a.DEKL_LISTE[10] = f.deklination;
  a.MOND_TERMINATOR = f.terminator;
  nb4::sheets::MOND_AUSGABE(u.k);
  const std::string erwartet = f.erwartet;
  EXPECT_EQ(u.Text(f.spalte, f.zeile, static_cast<int>(plattform::Utf8ZuCp437(erwartet).size())), erwartet);
}

// Unlike the planet sheet, this one carries: 5.999 h is 5 H 59.94 Min and must appear as 6 H 0.0.
// The sunset terminator lies half a turn from the sunrise one: 100 - 180 = -80.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MondBlatt,
    testing::Values(MondFall{"SechzigMinutenSindEineStunde", 5.999, 10, 0, 3, 12, " Rektaszension    6 H   0.0 Min "},
                    MondFall{"DeklinationSued", 1, -20.5, 0, 3, 13, " Deklination    -20 °  30.0 Min "},
                    MondFall{"DeklinationKnappSuedlich", 1, -0.25, 0, 3, 13, " Deklination     -0 °  15.0 Min "},
                    MondFall{"SonnenaufgangsTerminator", 1, 1, 100, 40, 14, "SA-Terminator      100   Grad"},
                    MondFall{"SonnenuntergangsTerminator", 1, 1, 100, 40, 15, "SU-Terminator      -80   Grad"}),
    testnamen::NachName);

TEST(MondBlatt, HalbmesserUndAlterBleibenNachDenPhasen) {
  Umgebung u("x");
  auto& a = u.k.astro;
  const double halbmesser = a.MOND_HALBM, alter = a.MOND_ALTER;
  const double jd = a.JULIANISCHES_DATUM;
  nb4::sheets::MOND_AUSGABE(u.k);
  EXPECT_EQ(a.MOND_HALBM, halbmesser);
  EXPECT_EQ(a.MOND_ALTER, alter);
  EXPECT_EQ(a.JULIANISCHES_DATUM, jd);
  EXPECT_EQ(a.I, 10);
}

// Typed star coordinates in 2000 (no precession), one format case each.
struct SternFall {
  const char* name;
  // Right ascension and declination, each closed by Enter; a refused value is followed by its
  // replacement.
  const char* tasten;  // after "0" in the list
  int spalte, zeile;
  const char* erwartet;
};

class SternBlatt : public testing::TestWithParam<SternFall> {};

TEST_P(SternBlatt, ZeigtDenWertSo) {
  const SternFall& f = GetParam();
  testhilfen::Beobachtung b = sheets_test::BERLIN_1992;
  b.jahr = 2000;
  // The leading 0 chooses typed coordinates instead of a listed star, and the final N ends the
  // sheet.
  Umgebung u(std::string("0{Enter}") + f.tasten + "N", b);
  nb4::sheets::ALLE_ZEIGEN(u.k);
  const std::string erwartet = f.erwartet;
  EXPECT_EQ(u.Text(f.spalte, f.zeile, static_cast<int>(plattform::Utf8ZuCp437(erwartet).size())), erwartet);
}

// The digits after the point are minutes, not fractions: -0.34 is 0 degrees 34 minutes, south. For
// 2.307 the minutes are 30.7, shown as 31.00 in the north but as 30.70 in the south. 24 and -90
// are still accepted, 24.01 and 90.01 are not, and the next entry takes their place.
INSTANTIATE_TEST_SUITE_P(Faelle, SternBlatt,
                         testing::Values(SternFall{"Rektaszension24", "24{Enter}10{Enter}", 40, 13,
                                                   " Rektaszension    24 H  0.00 Min "},
                                         SternFall{"DeklinationKnappSuedlich", "1{Enter}-0.34{Enter}", 40, 14,
                                                   " Deklination      -0 ° 34.00 Min "},
                                         SternFall{"DeklinationSuedMinutenUngerundet", "1{Enter}-2.307{Enter}", 40, 14,
                                                   " Deklination      -2 ° 30.70 Min "},
                                         SternFall{"DeklinationNordMinutenGerundet", "1{Enter}2.307{Enter}", 40, 14,
                                                   " Deklination       2 ° 31.00 Min "},
                                         SternFall{"Rektaszension24_01Abgewiesen", "24.01{Enter}24{Enter}10{Enter}", 40,
                                                   14, " Deklination      10 °  0.00 Min "},
                                         SternFall{"Deklination90_01Abgewiesen", "1{Enter}90.01{Enter}-90{Enter}", 40,
                                                   14, " Deklination     -90 °  0.00 Min "}),
                         testnamen::NachName);

// The star sheet in the exact theory: the apparent place of date (precession,
// nutation, annual aberration) of the list's position of 2000.0, at every date
// (also within 1995 to 2004, where the classic sheet shows the list's values),
// against astronomy-engine 2.1.19 (Equator of its user star at that place, of
// date, with aberration) for 13.05 UT on 14 March.
struct GenauerSternFall {
  const char* name;
  const char* tasten;  // the star's number in the list
  int jahr;
  double rekt_min, dekl_bogenmin;  // minutes of time, arc minutes
};

class GenauesSternBlatt : public testing::TestWithParam<GenauerSternFall> {};

TEST_P(GenauesSternBlatt, ScheinbarerOrtDesDatums) {
  const GenauerSternFall& f = GetParam();
  testhilfen::Beobachtung b = sheets_test::BERLIN_1992;
  b.jahr = f.jahr;
  Umgebung u(std::string("99{Enter}") + f.tasten + "{Enter}N", b);
  u.k.astro.THEORIE = nb4::astro::Theorie::Genau;
  u.Beobachte(b);
  nb4::sheets::ALLE_ZEIGEN(u.k);
  // " Rektaszension     6 H 42 M 40.4 S" and " Deklination     -16 ° 38 ' 43 \""
  const std::string rekt = u.Text(40, 13, 34), dekl = u.Text(40, 14, 33);
  ASSERT_EQ(rekt.substr(0, 17), " Rektaszension   ");
  ASSERT_EQ(rekt.substr(20, 3), " H ");
  ASSERT_EQ(rekt.substr(25, 3), " M ");
  ASSERT_EQ(rekt.substr(32, 2), " S");
  const double rekt_min =
      60 * std::stod(rekt.substr(17, 3)) + std::stod(rekt.substr(23, 2)) + std::stod(rekt.substr(28, 4)) / 60;
  EXPECT_NEAR(rekt_min, f.rekt_min, 0.15 / 60) << rekt;
  ASSERT_EQ(dekl.substr(0, 17), " Deklination     ");
  ASSERT_EQ(dekl.substr(20, 4), " ° ") << dekl;
  ASSERT_EQ(dekl.substr(26, 3), " ' ") << dekl;  // the degree sign is two bytes in UTF-8
  const double betrag =
      60 * std::abs(std::stod(dekl.substr(17, 3))) + std::stod(dekl.substr(24, 2)) + std::stod(dekl.substr(29, 2)) / 60;
  const double dekl_bogenmin = dekl.substr(17, 3).find('-') != std::string::npos ? -betrag : betrag;
  EXPECT_NEAR(dekl_bogenmin, f.dekl_bogenmin, 1.5 / 60) << dekl;
  EXPECT_EQ(u.Text(40, 19, 32), "Die Praezession im Vergleich zum");
  // The place shown is the one the rise, the set and the altitude take.
  EXPECT_NEAR(60 * u.k.astro.REKT_LISTE[nb4::astro::FIXSTERN_INDEX], rekt_min, 0.051 / 60);
  EXPECT_NEAR(60 * u.k.astro.DEKL_LISTE[nb4::astro::FIXSTERN_INDEX], dekl_bogenmin, 0.51 / 60);
}

INSTANTIATE_TEST_SUITE_P(Faelle, GenauesSternBlatt,
                         testing::Values(GenauerSternFall{"Sirius1992", "44", 1992, 402.67377, -998.7285},
                                         GenauerSternFall{"Sirius2000", "44", 2000, 403.00321, -999.2804},
                                         GenauerSternFall{"Polaris2024", "34", 2024, 125.20060, 5349.2891},
                                         GenauerSternFall{"Sadalmelek1992", "41", 1992, 1322.59808, -36.3166}),
                         testnamen::NachName);

// Key answers to "Zeigen ...?": J and N end the sheet, Esc counts as N,
// other keys beep and are no answer. Returns the number of error beeps of
// the Venus sheet run with `tasten` and whether keys were left over after it.
std::pair<int, bool> ZeigenLauf(const std::string& tasten) {
  Umgebung u(tasten, sheets_test::BERLIN_1992, {.ordner = true});
  u.k.astro.I = 3;
  nb4::sheets::AUSGABE(u.k);
  // J shows the chart, which leaves a fresh text screen behind it.
  if (tasten.find_first_of("Jj") == std::string::npos) {
    // The question starts in column 10, so its J stands in column 10 + 14 = 24, where the
    // attribute is checked.
    EXPECT_EQ(u.Text(10, 23, 19), "Zeigen ...?   J/N  ");
    EXPECT_EQ(u.Attribut(24, 23), 0x1C | 0x80);  // J/N blinking light red
  } else {
    EXPECT_FALSE(u.k.grafik.GRAPHIK_AN);
  }
  // Asked only after the sheet has returned, so a key still waiting is one it did not consume.
  const bool rest = u.p.KeyPressed();
  std::istringstream toene(u.Toene());
  int anzahl = 0;
  // Counts only the lines of the error beep; other tones in the record do not matter.
  for (std::string zeile; std::getline(toene, zeile);) anzahl += zeile == "440 25";
  return {anzahl, rest};
}

TEST(ZeigenFrage, AntwortenUndFehlertasten) {
  struct Fall {
    const char* tasten;
    int piepser;
    bool rest;
  };
  // In Jx the x leaves the chart and is no wrong answer, hence no beep. An extended key such as
  // {Links} arrives as two bytes but must beep once, so {Links}{F1} gives 2. In NN the first N
  // ends the sheet and the second stays in the buffer.
  for (const Fall& f :
       {Fall{"N", 0, false}, Fall{"n", 0, false}, Fall{"{Esc}", 0, false}, Fall{"Jx", 0, false}, Fall{"jx", 0, false},
        Fall{"x{Enter}N", 2, false}, Fall{"{Links}{F1}N", 2, false}, Fall{"NN", 0, true}}) {
    SCOPED_TRACE(f.tasten);
    EXPECT_EQ(ZeigenLauf(f.tasten), std::make_pair(f.piepser, f.rest));
  }
}

}  // namespace
