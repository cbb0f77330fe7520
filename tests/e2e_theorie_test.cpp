// The choice of theory as a user meets it: the classic one unless chosen,
// --genau for one run, the menu key T remembered in THEORIE.INI, and the mark
// of the exact theory on the menu, the sheets, the views and their prints.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bild.h"
#include "tests/hilfen/ansicht.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/png_lesen.h"
#include "tests/hilfen/testnamen.h"

namespace {

namespace fs = std::filesystem;

const std::string BIS_ZUM_MENUE = "{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";
const std::string UHR = "2024-03-14 22:05";
constexpr int MARKENFARBE = 11;  // light cyan

struct WahlFall {
  const char* name;
  std::optional<std::string> datei_vorher;  // THEORIE.INI before the run
  std::vector<std::string> argumente;
  std::string tasten;  // in the menu, before the menu's snapshot
  bool genau;          // the theory of the menu and the sheet afterwards
  std::optional<std::string> datei_danach;
};

class TheorieWahl : public testing::TestWithParam<WahlFall> {};

TEST_P(TheorieWahl, MenueBlattUndDatei) {
  const WahlFall& f = GetParam();
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  if (f.datei_vorher) o.Schreibe("THEORIE.INI", *f.datei_vorher);
  const lauf::Ergebnis e = o.Starte(NB4_PROGRAMM, BIS_ZUM_MENUE + f.tasten + "{Bild}3{Bild}", UHR, true, f.argumente);
  EXPECT_EQ(e.code, 3) << e.fehlerausgabe;
  const lauf::Schirm menue = o.Bild("001"), blatt = o.Bild("002");
  ASSERT_TRUE(menue.da && blatt.da);
  EXPECT_EQ(menue.Text(41, 15, 32), f.genau ? "Theorie: genau            =    T" : std::string(32, ' '));
  // The sheet's top edge: the mark, or the frame line as it always was.
  if (f.genau)
    EXPECT_EQ(blatt.Text(68, 1, 7), " genau ");
  else
    EXPECT_EQ(blatt.zeilen[0].find("genau"), std::string::npos);
  if (f.datei_danach)
    EXPECT_EQ(o.Lies("THEORIE.INI"), *f.datei_danach);
  else
    EXPECT_FALSE(fs::exists(o.pfad() / "THEORIE.INI"));
  EXPECT_FALSE(fs::exists(o.pfad() / "THEORIE.INI.neu"));
  EXPECT_EQ(o.Toene(), "");  // no beep: every key was taken
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TheorieWahl,
    testing::Values(WahlFall{"Vorgabe", std::nullopt, {}, "", false, std::nullopt},
                    WahlFall{"Option", std::nullopt, {"--genau"}, "", true, std::nullopt},
                    WahlFall{"GemerktGenau", "GENAU\r\n", {}, "", true, "GENAU\r\n"},
                    WahlFall{"GemerktKlassisch", "KLASSISCH\r\n", {}, "", false, "KLASSISCH\r\n"},
                    WahlFall{"UnbekannteZeile", "genauer\r\n", {}, "", false, "genauer\r\n"},
                    WahlFall{"OptionVorGemerktKlassisch", "KLASSISCH\r\n", {"--genau"}, "", true, "KLASSISCH\r\n"},
                    WahlFall{"TasteT", std::nullopt, {}, "T", true, "GENAU\r\n"},
                    WahlFall{"TasteTZweimal", std::nullopt, {}, "TT", false, "KLASSISCH\r\n"},
                    WahlFall{"TasteTNachOption", std::nullopt, {"--genau"}, "T", false, "KLASSISCH\r\n"},
                    WahlFall{"TasteTKleinNachGemerkt", "GENAU\r\n", {}, "t", false, "KLASSISCH\r\n"}),
    testnamen::NachName);

// T remembers the choice for the next start, and the new file replaces the
// old one only as a whole.
TEST(TheorieDatei, GiltBeimNaechstenStart) {
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  o.Starte(NB4_PROGRAMM, BIS_ZUM_MENUE + "T", UHR, false);
  o.Starte(NB4_PROGRAMM, BIS_ZUM_MENUE + "{Bild}", UHR);
  EXPECT_EQ(o.Bild("001").Text(41, 15, 14), "Theorie: genau");
}

// Where the choice cannot be written (a folder has the file's name) T beeps,
// the folder stays, and the choice holds for the run.
TEST(TheorieDatei, NichtSchreibbarPieptUndGiltFuerDenLauf) {
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  fs::create_directory(o.pfad() / "THEORIE.INI");
  o.Starte(NB4_PROGRAMM, BIS_ZUM_MENUE + "T{Bild}", UHR);
  EXPECT_EQ(o.Bild("001").Text(41, 15, 14), "Theorie: genau");
  EXPECT_EQ(o.Toene(), "440 25\n");
  EXPECT_TRUE(fs::is_directory(o.pfad() / "THEORIE.INI"));
  EXPECT_FALSE(fs::exists(o.pfad() / "THEORIE.INI.neu"));
}

// ---------------------------------------------------------------------------
// The mark of the graphical views, on the screen and in the print.

struct MarkenFall {
  const char* name;
  std::string tasten;  // from the menu: a snapshot, then the print
  int x, y;            // left top of the mark
};

// Pixels of the mark's colour in its 40 x 8 box.
int Markenpunkte(const plattform::Bild& bild, int x0, int y0) {
  int punkte = 0;
  for (int y = y0; y < y0 + 8; ++y)
    for (int x = x0; x < x0 + 40; ++x) punkte += bild.bei(x, y) == MARKENFARBE;
  return punkte;
}

std::optional<plattform::Bild> Druck(const lauf::Ordner& o) {
  std::vector<fs::path> drucke;
  for (const auto& d : fs::directory_iterator(o.pfad() / "Drucke")) drucke.push_back(d.path());
  if (drucke.size() != 1) return std::nullopt;
  return testhilfen::LiesPng(drucke[0].string());
}

class TheorieMarke : public testing::TestWithParam<MarkenFall> {};

TEST_P(TheorieMarke, AufSchirmUndDruckNurGenau) {
  const MarkenFall& f = GetParam();
  for (const bool genau : {false, true}) {
    SCOPED_TRACE(genau ? "genau" : "klassisch");
    lauf::Ordner o;
    o.Schreibe("NB4.INI", lauf::StandardIni());
    const std::vector<std::string> argumente = genau ? std::vector<std::string>{"--genau"} : std::vector<std::string>{};
    o.Starte(NB4_PROGRAMM, BIS_ZUM_MENUE + f.tasten, UHR, true, argumente);
    const plattform::Bild schirm = testhilfen::Png(o.ausgabe(), 1);
    const std::optional<plattform::Bild> druck = Druck(o);
    ASSERT_TRUE(druck.has_value());
    // "genau" in the 8 x 8 font has well over 40 dots; the classic box has none of its colour.
    EXPECT_EQ(Markenpunkte(schirm, f.x, f.y) > 40, genau);
    EXPECT_EQ(Markenpunkte(*druck, f.x, f.y) > 40, genau);
    if (!genau) {
      EXPECT_EQ(Markenpunkte(schirm, f.x, f.y), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ansichten, TheorieMarke,
                         testing::Values(MarkenFall{"Ekliptik", "E60{Bild}P", 40, 30},
                                         MarkenFall{"Sonnensystem", "SI{Bild}P", 20, 318},
                                         MarkenFall{"Jupitermonde", "J{Bild}P", 595, 84},
                                         MarkenFall{"Kalender", "KJ{Warte 60000}{Bild}P", 4, 292},
                                         MarkenFall{"Planetarium", "P6PA{Bild}P", 513, 40}),
                         testnamen::NachName);

}  // namespace

// ---------------------------------------------------------------------------
// The sheets in the exact theory against astronomy-engine 2.1.19 (its
// SearchRiseSet, SearchHourAngle, Horizon with normal refraction, and the
// geocentric vector turned into the equator of date: with aberration for the
// Sun and the planets, the Moon's geometric, whose light time is 0.7" in
// arc), for 52 N, 7 E, 14 March 2024, 22.05 zone time (UT + 1 h). Its Uranus
// is a truncated series too: the two differ by 3" there.

struct BlattFall {
  const char* name;
  std::string taste;
  int versatz;                               // rows below those of a planet sheet (the Moon's: 2)
  double aufgang, kulmination, untergang;    // zone time, decimal hours; NAN: none that day
  double kulminations_hoehe, azimut, hoehe;  // degrees
  double rekt_min, dekl_bogenmin;            // minutes of time and arc minutes, geocentric
  double zeit_sekunden, bogensekunden;       // their tolerances
};

// The first number after `label` in row `zeile` (the label searched from `ab`).
double Nach(const lauf::Schirm& s, int zeile, const std::string& label, std::size_t ab = 0) {
  const std::string& z = s.zeilen[zeile - 1];
  const std::size_t stelle = z.find(label, ab);
  EXPECT_NE(stelle, std::string::npos) << label << " in " << z;
  return stelle == std::string::npos ? NAN : std::stod(z.substr(stelle + label.size()));
}

// An hh.mm time of the sheet as decimal hours.
double Stunden(double hhmm) { return std::trunc(hhmm) + std::round(100 * (hhmm - std::trunc(hhmm))) / 60; }

// "Rektaszension   22 H 24 M  3.2 S" in row `zeile`: minutes of time.
double Rektaszension(const lauf::Schirm& s, int zeile) {
  const std::string& z = s.zeilen[zeile - 1];
  const std::size_t h = z.find(" H "), m = z.find(" M ");
  return 60 * Nach(s, zeile, "Rektaszension") + std::stod(z.substr(h + 3)) + std::stod(z.substr(m + 3)) / 60;
}

// "Deklination    -11 ° 14 ' 41 \"" in row `zeile`: arc minutes, the sign of
// the degrees for all.
double Deklination(const lauf::Schirm& s, int zeile) {
  const std::string& z = s.zeilen[zeile - 1];
  const std::size_t zeichen = z.find("Deklination") + 11;
  const std::size_t grad = z.find('\xF8', zeichen);  // the degree sign in code page 437
  const std::size_t minute = z.find('\'', grad);
  const double betrag = 60 * std::abs(std::stod(z.substr(zeichen))) + std::stod(z.substr(grad + 1)) +
                        std::stod(z.substr(minute + 1)) / 60;
  return z.substr(zeichen, grad - zeichen).find('-') != std::string::npos ? -betrag : betrag;
}

class GenauesBlatt : public testing::TestWithParam<BlattFall> {};

TEST_P(GenauesBlatt, WieAstronomyEngine) {
  const BlattFall& f = GetParam();
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  o.Starte(NB4_PROGRAMM, BIS_ZUM_MENUE + f.taste + "{Bild}", UHR, true, {"--genau"});
  const lauf::Schirm s = o.Bild("001");
  ASSERT_TRUE(s.da);
  const int v = f.versatz;
  constexpr double MINUTE = 1.0 / 60;  // the sheet's minute less a rounding
  EXPECT_NEAR(Stunden(Nach(s, 16 + v, "Aufgang  um")), f.aufgang, MINUTE);
  EXPECT_NEAR(Stunden(Nach(s, 17 + v, "Kulmination")), f.kulmination, MINUTE);
  if (std::isnan(f.untergang))
    EXPECT_NE(s.zeilen[18 + v - 1].find("entf\x84llt"), std::string::npos) << s.zeilen[18 + v - 1];
  else
    EXPECT_NEAR(Stunden(Nach(s, 18 + v, "Untergang")), f.untergang, MINUTE);
  EXPECT_NEAR(Nach(s, 21 + v, "="), f.kulminations_hoehe, 0.01);
  EXPECT_NEAR(Nach(s, 13 + v, "Azimut"), f.azimut, 0.1);
  EXPECT_NEAR(Nach(s, 14 + v, "he "), f.hoehe, 0.1);
  // A tenth of a second of time and an arc second, each with the sheet's rounding.
  const int zeile = f.versatz == 0 ? 13 : 12;
  EXPECT_NEAR(Rektaszension(s, zeile), f.rekt_min, f.zeit_sekunden / 60);
  EXPECT_NEAR(Deklination(s, zeile + 1), f.dekl_bogenmin, f.bogensekunden / 60);
}

INSTANTIATE_TEST_SUITE_P(
    Koerper, GenauesBlatt,
    testing::Values(
        BlattFall{"Sonne", "1", 0, 6.794, 12.684, 18.591, 35.791, 313.173, -30.020, 1420.814, -124.562, 0.15, 1.5},
        BlattFall{"Venus", "3", 0, 6.338, 11.397, 16.472, 26.599, 331.320, -45.888, 1344.054, -674.680, 0.15, 1.5},
        BlattFall{"Uranus", "7", 0, 8.561, 16.196, 23.832, 55.494, 279.868, 14.641, 190.710, 1049.119, 0.3, 4},
        BlattFall{"Mond", "M", 2, 8.211, 16.343, NAN, 59.164, 279.201, 21.094, 213.127, 1362.156, 0.2, 2}),
    testnamen::NachName);

// The Moon sheet's phases in the exact theory against USNO's published times
// of March and April 2024 (tests/daten/usno_mondphasen.txt, UT; the sheet
// writes zone time, UT + 1 h), each within a minute; the full Moon of 25 March
// 2024 is a penumbral eclipse only, which the listing does not mark.
TEST(GenauesBlatt, MondphasenWieUsno) {
  constexpr const char* ART[] = {"", "Neumond    am ", "1. Viertel am ", "Vollmond   am ", "3. Viertel am "};
  constexpr std::chrono::minutes ZONE{60};
  std::vector<astro_test::UsnoPhase> usno;
  for (const astro_test::UsnoPhase& p : astro_test::UsnoMondphasen())
    if (std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(p.zeit)}.year() == std::chrono::year{2024})
      usno.push_back({p.art, p.zeit + ZONE});
  ASSERT_EQ(usno.size(), 7U);  // the sheet lists seven
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  o.Starte(NB4_PROGRAMM, BIS_ZUM_MENUE + "M{Bild}", UHR, true, {"--genau"});
  const lauf::Schirm s = o.Bild("001");
  ASSERT_TRUE(s.da);
  for (std::size_t n = 0; n < usno.size(); ++n) {
    const auto& [art, zonenzeit] = usno[n];
    const auto tag = std::chrono::floor<std::chrono::days>(zonenzeit);
    const std::chrono::year_month_day datum{tag};
    char text[32];
    std::snprintf(text, sizeof text, "%s%2u.%2u. %d", ART[art], static_cast<unsigned>(datum.day()),
                  static_cast<unsigned>(datum.month()), static_cast<int>(datum.year()));
    const int zeile = 17 + static_cast<int>(n);
    EXPECT_EQ(s.Text(40, zeile, 25), text);
    const double hhmm = std::stod(s.zeilen[zeile - 1].substr(40 - 1 + 25));
    const int minuten = static_cast<int>(std::round(60 * Stunden(hhmm)));
    EXPECT_LE(std::abs(minuten - static_cast<int>((zonenzeit - tag).count())), 1) << text;
    EXPECT_EQ(s.zeilen[zeile - 1].find('*'), std::string::npos) << text;
  }
}

// The total lunar eclipse of 14 March 2025 (NASA's canon: umbral magnitude
// 1.178, full Moon 06.55 UT): marked at its full Moon, its magnitude below.
TEST(GenauesBlatt, MondfinsternisWieNasa) {
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  o.Starte(NB4_PROGRAMM, BIS_ZUM_MENUE + "M{Bild}", "2025-03-10 22:05", true, {"--genau"});
  const lauf::Schirm s = o.Bild("001");
  ASSERT_TRUE(s.da);
  const std::string vollmond = "Vollmond   am 14. 3. 2025    7.55  h *";
  EXPECT_EQ(s.Text(40, 19, static_cast<int>(vollmond.size())), vollmond);
  EXPECT_NE(s.zeilen[24].find("MONDFINSTERNIS !!  Gr\x94\xe1"
                              "e = 1.18"),
            std::string::npos)
      << s.zeilen[24];
}
