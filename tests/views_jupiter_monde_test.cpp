// Jupiter's moons (menu key J): the model against the reference ephemeris
// (tests/daten/jupitermonde.txt, made by tools/referenz/jupitermonde.js),
// its day count against the program's calendar, and the picture's marks,
// tracks and keys on the snapshots; the exact theory against its own
// reference (tests/daten/jupitermonde_genau.txt, from the same script).
#include "nb4/astro/genau_jupitermonde.h"
#include "nb4/astro/genau_jupitermonde_reihen.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/konstanten.h"
#include "nb4/views/jupiter_monde.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "platform/cp437.h"
#include "tests/hilfen/ansicht.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/png_lesen.h"
#include "tests/hilfen/testnamen.h"
#include "tests/hilfen/tinte.h"

namespace {

using Lauf = testhilfen::Ansicht;
using testhilfen::TextDa;
using testhilfen::TextLinks;

constexpr std::array<int, 4> FARBEN = {15, 11, 13, 3};  // Io, Europa, Ganymede, Callisto

int Zeile(int linie) { return static_cast<int>(std::nearbyint(0.9 * (linie + 2))); }
int Spalte(double versatz) { return static_cast<int>(std::trunc(5 * versatz)) + 190; }

// The Julian date at 0 h UT of day 1 of a month (year as entered), from the
// calendar of the computations.
double Monatsanfang(int jahr, int monat) {
  nb4::astro::Zustand a;
  a.JJ = nb4::astro::AstronomischesJahr(static_cast<int16_t>(jahr));
  a.EINGABE_MONAT = static_cast<int16_t>(monat);
  a.TAG = 1;
  nb4::astro::TAGESZAHL_BERECHNEN(a);
  return a.SUMME - 0.5;
}

struct Referenz {
  int jahr, monat, linie;       // the astronomical year
  double jd_ut, jd_tt;          // the line's instant; the TT astronomy-engine takes for it, where given
  std::array<double, 4> osten;  // Jupiter radii
};

// The rows of a reference table; `mit_tt`: a column of TT follows the UT.
std::vector<Referenz> ReferenzLesen(const std::string& datei = "jupitermonde.txt", bool mit_tt = false) {
  std::vector<Referenz> zeilen;
  for (auto& z : astro_test::Zeilen(datei)) {
    Referenz r{};
    z >> r.jahr >> r.monat >> r.linie >> r.jd_ut;
    if (mit_tt) z >> r.jd_tt;
    for (double& x : r.osten) z >> x;
    zeilen.push_back(r);
  }
  return zeilen;
}

// The largest difference of `versaetze` (given the row and the line's days
// since 1900 January 0.5) from the reference's offsets, each within
// `grenze`; the line's instant as the view counts it is the reference's.
template <typename Versaetze>
double Abweichung(const std::vector<Referenz>& referenz, Versaetze versaetze, double grenze) {
  double groesster = 0;
  for (const Referenz& r : referenz) {
    const double tage = nb4::views::JupiterTage(r.jahr, static_cast<int16_t>(r.monat), (r.linie - 1) / 12.0);
    EXPECT_NEAR(tage, r.jd_ut - nb4::astro::EPOCHE_1900_JD, 1e-4) << "the line's instant";
    const std::array<double, 4> x = versaetze(r, tage);
    for (std::size_t i = 0; i < 4; ++i) {
      groesster = std::max(groesster, std::abs(x[i] - r.osten[i]));
      EXPECT_NEAR(x[i], r.osten[i], grenze) << r.jahr << "-" << r.monat << " Linie " << r.linie << " Mond " << i;
    }
  }
  return groesster;
}

// The model's mean motions and its single correction for the equation of
// centre of the Sun and Jupiter: measured worst error 0.41 Jupiter radii
// (Callisto; 2 pixels), on 16 lines of March 2024 and November 1995.
constexpr double GRENZE_RADIEN = 0.5;

TEST(JupiterMonde, VersatzGegenReferenz) {
  const std::vector<Referenz> referenz = ReferenzLesen();
  ASSERT_EQ(referenz.size(), 16u);
  const double groesster = Abweichung(
      referenz, [](const Referenz&, double tage) { return nb4::views::MondVersaetze(tage); }, GRENZE_RADIEN);
  std::printf("Jupitermonde: größter Fehler %.2f Jupiterradien\n", groesster);
}

// The reference offsets through the view's own mapping (5 pixels a radius
// from column 190, 0.9 rows a line) land on the moon's track: its colour lies
// within 3 pixels (the model's error and the truncation to a column), or the
// colour of a moon drawn after it, where their tracks meet.
TEST(JupiterMonde, BahnenImBildGegenReferenz) {
  constexpr int GRENZE_PIXEL = 3;  // measured worst: 1 pixel
  int groesster = 0;
  for (const auto& [jahr, monat] : {std::pair{2024, 3}, std::pair{1995, 11}}) {
    Lauf l("{Bild}x");
    l.Beobachte({jahr, monat, 14});
    EXPECT_EQ(l.Starte(nb4::views::JU_MONDE), -1);
    const plattform::Bild bild = l.Bild(1);
    for (const Referenz& r : ReferenzLesen()) {
      if (r.jahr != jahr) continue;
      for (std::size_t i = 0; i < 4; ++i) {
        const auto getroffen = [&](int farbe) {
          for (std::size_t j = i; j < 4; ++j)
            if (farbe == FARBEN[j]) return true;
          return false;
        };
        int abstand = 99;
        for (int d = -8; d <= 8; ++d)
          if (getroffen(bild.bei(Spalte(r.osten[i]) + d, Zeile(r.linie)))) abstand = std::min(abstand, std::abs(d));
        groesster = std::max(groesster, abstand);
        EXPECT_LE(abstand, GRENZE_PIXEL) << jahr << "-" << monat << " Linie " << r.linie << " Mond " << i;
      }
    }
  }
  std::printf("Jupitermonde im Bild: größter Abstand %d Pixel\n", groesster);
}

// ---------------------------------------------------------------------------
// The exact theory: L1.2 seen past Jupiter's exact place.

// The evaluator of the table against the package's own JupiterMoons, which
// the table was taken from (tests/daten/jupitermonde_orte.txt), from -3000 to
// +3000: measured worst 0.4 m.
TEST(JupiterMondeGenau, OrteWieAstronomyEngine) {
  namespace genau = nb4::astro::genau;
  int zeilen = 0;
  double groesster = 0;
  for (auto& z : astro_test::Zeilen("jupitermonde_orte.txt")) {
    double jd_tt, x, y, zz;
    std::size_t mond;
    z >> jd_tt >> mond >> x >> y >> zz;
    // Back from the theory's frame: its axes are the turn's rows.
    const nb4::astro::Vektor m = genau::JupitermondOrte(jd_tt)[mond];
    const nb4::astro::Drehung& achsen = genau::JUPITERAEQUATOR_AUS_J2000;
    const double km = genau::AE_KM;
    const double dx = km * (m.x * achsen.x.x + m.y * achsen.y.x + m.z * achsen.z.x) - x;
    const double dy = km * (m.x * achsen.x.y + m.y * achsen.y.y + m.z * achsen.z.y) - y;
    const double dz = km * (m.x * achsen.x.z + m.y * achsen.y.z + m.z * achsen.z.z) - zz;
    groesster = std::max(groesster, std::hypot(dx, dy, dz));
    EXPECT_LT(std::hypot(dx, dy, dz), 0.01) << jd_tt << " Mond " << mond;
    ++zeilen;
  }
  EXPECT_EQ(zeilen, 28);
  std::printf("Jupitermonde genau: Örter auf %.4f km\n", groesster);
}

std::vector<Referenz> GenauLesen() { return ReferenzLesen("jupitermonde_genau.txt", true); }

// The reference gives each moon its own light time and takes Jupiter's pole
// of date; the program takes Jupiter's light time for all four and the pole
// of the theory's frame (J2000). Measured worst on 64 lines of eight months:
// 0.0026 Jupiter radii from AD 1000 to 2150, 0.0052 in 3000, where
// astronomy-engine's own Jupiter lies 50" from VSOP87.
constexpr double GENAU_GRENZE_RADIEN = 0.01;

TEST(JupiterMondeGenau, VersatzGegenReferenz) {
  const std::vector<Referenz> referenz = GenauLesen();
  ASSERT_EQ(referenz.size(), 64u);
  const double groesster = Abweichung(
      referenz, [](const Referenz& r, double) { return nb4::astro::genau::JupitermondVersaetze(r.jd_tt); },
      GENAU_GRENZE_RADIEN);
  std::printf("Jupitermonde genau: größter Fehler %.4f Jupiterradien\n", groesster);
}

// Each moon's track in the exact theory's picture of the month passes the
// column the reference gives, to 0.01 Jupiter radii (a twentieth of a pixel),
// through the view's mapping; where tracks meet, a moon drawn later may
// cover it.
void BahnenWieReferenz(const plattform::Bild& bild, int jahr, int monat) {
  int linien = 0;
  for (const Referenz& r : GenauLesen()) {
    if (r.jahr != jahr || r.monat != monat) continue;
    ++linien;
    for (std::size_t i = 0; i < 4; ++i) {
      bool getroffen = false;
      for (int spalte = Spalte(r.osten[i] - GENAU_GRENZE_RADIEN); spalte <= Spalte(r.osten[i] + GENAU_GRENZE_RADIEN);
           ++spalte)
        for (std::size_t j = i; j < 4; ++j) getroffen = getroffen || bild.bei(spalte, Zeile(r.linie)) == FARBEN[j];
      EXPECT_TRUE(getroffen) << jahr << "-" << monat << " Linie " << r.linie << " Mond " << i;
    }
  }
  EXPECT_EQ(linien, 8);
}

// The view takes the line's time as UT and adds the program's Delta T,
// within a second of the reference's in these years.
TEST(JupiterMondeGenau, BahnenImBildGegenReferenz) {
  for (const auto& [jahr, monat] : {std::pair{2024, 3}, std::pair{1995, 11}, std::pair{2024, 12}}) {
    SCOPED_TRACE(std::to_string(jahr) + "-" + std::to_string(monat));
    Lauf l("{Bild}x");
    l.k.astro.THEORIE = nb4::astro::Theorie::Genau;
    l.Beobachte({jahr, monat, 14});
    EXPECT_EQ(l.Starte(nb4::views::JU_MONDE), -1);
    BahnenWieReferenz(l.Bild(1), jahr, monat);
  }
}

// As the user meets it: nb4 --genau, the observation of 14 March 2024
// accepted, key J. The panel's corner says "genau" where it said nothing in
// the classic theory, and the tracks are the reference's.
TEST(JupiterMondeGenau, ImProgramm) {
  const std::string bis_zum_menue = "{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";
  for (const bool genau : {false, true}) {
    SCOPED_TRACE(genau ? "genau" : "klassisch");
    lauf::Ordner o;
    o.Schreibe("NB4.INI", lauf::StandardIni());
    const std::vector<std::string> argumente = genau ? std::vector<std::string>{"--genau"} : std::vector<std::string>{};
    o.Starte(NB4_PROGRAMM, bis_zum_menue + "J{Bild}", "2024-03-14 22:05", true, argumente);
    const plattform::Bild bild = testhilfen::Png(o.ausgabe(), 1);
    EXPECT_EQ(TextLinks(bild, 595, 88, "genau", 11), genau);
    EXPECT_EQ(testhilfen::Tinte(bild, 560, 84, 637, 91, 11), genau ? testhilfen::Tinte(bild, 595, 84, 634, 91, 11) : 0)
        << "nothing else in the corner";
    if (genau) BahnenWieReferenz(bild, 2024, 3);
  }
}

struct MonatsFall {
  const char* name;
  int jahr, monat;  // as entered
  int32_t modelljahr;
};

class Tageszahl : public testing::TestWithParam<MonatsFall> {};

// The model counts from 0 h of day 0 of the month as the calendar does:
// January and February as months 13 and 14 of the year before, years
// before Christ in the astronomical count (-100 is -99).
TEST_P(Tageszahl, WieDerKalender) {
  const MonatsFall f = GetParam();
  EXPECT_DOUBLE_EQ(nb4::views::JupiterTage(f.modelljahr, static_cast<int16_t>(f.monat), 1),
                   Monatsanfang(f.jahr, f.monat) - nb4::astro::EPOCHE_1900_JD);
  Lauf l("x");
  l.Beobachte({f.jahr, f.monat, 14});
  l.Starte(nb4::views::JU_MONDE);
  EXPECT_EQ(l.k.views.MONDE_JAHR, f.modelljahr);
}

INSTANTIATE_TEST_SUITE_P(
    JupiterMonde, Tageszahl,
    testing::Values(MonatsFall{"Januar2024", 2024, 1, 2024}, MonatsFall{"Februar2024", 2024, 2, 2024},
                    MonatsFall{"Maerz2024", 2024, 3, 2024}, MonatsFall{"Oktober1582", 1582, 10, 1582},
                    MonatsFall{"Januar1583", 1583, 1, 1583}, MonatsFall{"JanuarMinus100", -100, 1, -99},
                    MonatsFall{"MaerzMinus100", -100, 3, -99}, MonatsFall{"FebruarMinus1", -1, 2, 0},
                    MonatsFall{"JanuarMinus4713", -4713, 1, -4712}),
    testnamen::NachName);

// The first line shows the moons at 0 h UT of the last day of the month
// before: for January, 31 December of the year before. (Ganymede's white
// first point is covered at once by its track to the second line.)
struct ErsteLinieFall {
  const char* name;
  int jahr, monat;
  const char* titel;
};

class ErsteLinie : public testing::TestWithParam<ErsteLinieFall> {};

TEST_P(ErsteLinie, AmTagNullDesMonats) {
  const ErsteLinieFall f = GetParam();
  Lauf l("{Bild}x");
  l.Beobachte({f.jahr, f.monat, 20});
  l.Starte(nb4::views::JU_MONDE);
  const plattform::Bild bild = l.Bild(1);
  const std::array<double, 4> x =
      nb4::views::MondVersaetze(Monatsanfang(f.jahr, f.monat) - 1 - nb4::astro::EPOCHE_1900_JD);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(bild.bei(Spalte(x[i]), 3), FARBEN[i]) << i;
  EXPECT_TRUE(TextDa(bild, 490, 75, f.titel, 15, plattform::SANS_SERIF_FONT, 2));
}

INSTANTIATE_TEST_SUITE_P(JupiterMonde, ErsteLinie,
                         testing::Values(ErsteLinieFall{"Januar2024", 2024, 1, "im Januar  2024"},
                                         ErsteLinieFall{"Februar2024", 2024, 2, "im Februar  2024"},
                                         ErsteLinieFall{"JanuarMinus100", -100, 1, "im Januar  -100"}),
                         [](const testing::TestParamInfo<ErsteLinieFall>& fall) {
                           return std::string(fall.param.name);
                         });

// Marks " 1." to "31." at lines 12 to 372, also in a February of 29 days;
// line 384 (the 32nd day) has none.
TEST(JupiterMonde, TagesmarkenBeiDenLinien12Bis372) {
  Lauf l("{Bild}x");
  l.Beobachte({2024, 2, 14});
  l.Starte(nb4::views::JU_MONDE);
  const plattform::Bild bild = l.Bild(1);
  for (int tag = 1; tag <= 31; ++tag) {
    const int zeile = Zeile(12 * tag);
    char marke[8];
    std::snprintf(marke, sizeof marke, "%2d.", tag);
    EXPECT_TRUE(TextDa(bild, 20, zeile + 6, marke, 3)) << marke;
    for (const int x : {3, 45, 339}) EXPECT_EQ(bild.bei(x, zeile), 3) << tag << " " << x;
    EXPECT_NE(bild.bei(45, Zeile(12 * tag - 6)), 3) << "between the marks";
  }
  EXPECT_NE(bild.bei(45, Zeile(384)), 3);
}

TEST(JupiterMonde, FesteTexte) {
  Lauf l("{Bild}x");
  l.Beobachte({2024, 3, 14});
  l.Starte(nb4::views::JU_MONDE);
  const plattform::Bild bild = l.Bild(1);
  EXPECT_TRUE(TextDa(bild, 490, 20, "NACHTBLICK  4.1", 15, plattform::SANS_SERIF_FONT, 4));
  EXPECT_TRUE(TextDa(bild, 490, 50, "Jupiter - Monde", 15, plattform::SANS_SERIF_FONT, 2));
  EXPECT_TRUE(TextDa(bild, 490, 106, "IO                innere Bahn", 15));
  EXPECT_TRUE(TextDa(bild, 490, 200, "Radius 1533 km  Umlaufdauer 3.50 Tge", 11));
  EXPECT_TRUE(TextDa(bild, 490, 244, "Dist.1.07Mio Km Spez.Dichte 1.9g/cm3", 13));
  EXPECT_TRUE(TextDa(bild, 490, 283, "CALLISTO            Außenbahn"_cp, 3));
  const std::string klammern = "  < > = Druck      <     > = Ende   ";
  std::string tasten = "  <P> = Druck      <Taste> = Ende   ";
  for (std::size_t i = 0; i < tasten.size(); ++i)
    if (klammern[i] != ' ') tasten[i] = ' ';
  EXPECT_TRUE(TextDa(bild, 490, 340, klammern, 11));
  EXPECT_TRUE(TextDa(bild, 490, 340, tasten, 15)) << "P and Taste stay white";
  for (const int y : {3, 200, 347}) {
    EXPECT_EQ(bild.bei(187, y), 3) << "Jupiter's band";
    EXPECT_EQ(bild.bei(341, y), 15);
    EXPECT_EQ(bild.bei(342, y), 11);
  }
  for (const int y : {94, 152, 210, 271, 330}) EXPECT_EQ(bild.bei(400, y), 15) << y;
}

struct TastenFall {
  const char* name;
  std::string tasten;
  std::string toene;
};

class Tasten : public testing::TestWithParam<TastenFall> {};

// P with the printer not ready beeps and keeps the picture, "{" is ignored;
// any other key, an extended one too, ends the view.
TEST_P(Tasten, PDrucktJedeAndereEndet) {
  const TastenFall& f = GetParam();
  Lauf l("{Bild}" + f.tasten + "{Bild}");
  l.DruckerSperren();
  l.Beobachte({2024, 3, 14});
  EXPECT_EQ(l.Starte(nb4::views::JU_MONDE), 3) << "still waiting";
  EXPECT_TRUE(l.k.grafik.GRAPHIK_AN);
  EXPECT_EQ(l.Bild(2).pixel, l.Bild(1).pixel);
  EXPECT_EQ(l.Toene(), f.toene);
  Lauf ende("{Bild}" + f.tasten + "{Rechts}");
  ende.DruckerSperren();
  ende.Beobachte({2024, 3, 14});
  EXPECT_EQ(ende.Starte(nb4::views::JU_MONDE), -1);
  EXPECT_FALSE(ende.k.grafik.GRAPHIK_AN);
}

TEST(JupiterMonde, DruckerBereitDrucktDasBild) {
  Lauf l("{Bild}P{Bild}");
  l.Beobachte({2024, 3, 14});
  EXPECT_EQ(l.Starte(nb4::views::JU_MONDE), 3);
  EXPECT_EQ(l.Toene(), "");
  EXPECT_EQ(l.Drucke(), 1);
  EXPECT_EQ(l.Bild(2).pixel, l.Bild(1).pixel);
}

INSTANTIATE_TEST_SUITE_P(JupiterMonde, Tasten,
                         testing::Values(TastenFall{"P", "P", "440 25\n"},
                                         TastenFall{"KleinesP", "pp", "440 25\n440 25\n"},
                                         TastenFall{"Klammer", "{{", ""}),
                         [](const testing::TestParamInfo<TastenFall>& fall) { return std::string(fall.param.name); });

TEST(JupiterMonde, GetippteTastenVorherZaehlenNicht) {
  Lauf l("x");
  l.Beobachte({2024, 3, 14});
  l.p.KeyPressed();  // "x" typed before the picture is done
  EXPECT_EQ(l.Starte(nb4::views::JU_MONDE), 3);
}

}  // namespace
