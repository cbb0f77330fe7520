// The astronomical calendar (menu key K): the step question, the columns of
// right ascension, the date labels, the keys of a page, the end of the date
// range and the observation state given back; Sun and Moon against the
// reference ephemeris (tests/daten/kalender.txt, made by tools/referenz/kalender.js).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/views/astro_kalender.h"
#include "platform/tabelle.h"
#include "tests/hilfen/ansicht.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/png_lesen.h"
#include "tests/hilfen/testnamen.h"
#include "tests/hilfen/tinte.h"

namespace {

using plattform::Bild;

// ---- The columns of the chart ----

struct SpaltenFall {
  const char* name;
  int spalte, erwartet;
};

class Spalten : public testing::TestWithParam<SpaltenFall> {};

TEST_P(Spalten, SindDieDesZeichenblatts) { EXPECT_EQ(GetParam().spalte, GetParam().erwartet); }

using nb4::views::KalenderSpalte;
using nb4::views::MitternachtsSpalte;
INSTANTIATE_TEST_SUITE_P(AstroKalender, Spalten,
                         testing::Values(SpaltenFall{"NullUhr", KalenderSpalte(0), 530},
                                         SpaltenFall{"DreiundzwanzigUhrNeunundfuenfzig", KalenderSpalte(23 + 59 / 60.0),
                                                     50},
                                         SpaltenFall{"ZwoelfUhr", KalenderSpalte(12), 290},
                                         SpaltenFall{"MitternachtSonne13Uhr", MitternachtsSpalte(13), 510},
                                         SpaltenFall{"MitternachtSonne12Uhr", MitternachtsSpalte(12), 50},
                                         SpaltenFall{"MitternachtSonne0Uhr", MitternachtsSpalte(0), 290},
                                         SpaltenFall{"MitternachtSonne23Uhr", MitternachtsSpalte(23), 310}),
                         testnamen::NachName);

TEST(AstroKalender, KnotenGegenueberAufDerStundenskala) {
  constexpr double PI = std::numbers::pi;
  constexpr struct {
    double knoten, aufsteigend, absteigend;
  } FAELLE[] = {{0, 530, 290}, {PI / 2, 410, 170}, {PI, 290, 50}, {3 * PI / 2, 170, 410}};
  for (const auto& f : FAELLE) {
    const nb4::views::Knotenspalten s = nb4::views::KnotenSpalten(f.knoten);
    EXPECT_NEAR(s.aufsteigend, f.aufsteigend, 1e-9) << f.knoten;
    EXPECT_NEAR(s.absteigend, f.absteigend, 1e-9) << f.knoten;
  }
}

TEST(AstroKalender, DatumstextZweiZweiFuenf) {
  EXPECT_EQ(nb4::views::KalenderDatumText(1, 1, 1993), " 1. 1. 1993");
  EXPECT_EQ(nb4::views::KalenderDatumText(26, 12, -99), "26.12.  -99");
  EXPECT_EQ(nb4::views::KalenderDatumText(31, 12, 30000), "31.12.30000");
}

// ---- The view in this process on a headless screen ----

// One run of ASTRO_K for an observation at 12.00 UT of a day (historical
// year) at the place the program starts with, with the key sequence.
struct Lauf : testhilfen::Ansicht {
  Lauf(int jahr, int monat, int tag, const std::string& tasten) : Ansicht(tasten) {
    Beobachte({.jahr = jahr,
               .monat = monat,
               .tag = double(tag),
               .zeit = 12.00,
               .zone = 0,
               .breite = 52.0,
               .laenge = -7.0,
               .ort = " "},
              false);
  }
  // 3 when the view waits for a key at the end of the keys, -1 when it returned.
  int Starte() { return Ansicht::Starte(nb4::views::ASTRO_K); }
};

// The keys that stop a page after row `zeile` and take its snapshot first.
std::string BisZeile(int zeile) { return "{Warte " + std::to_string(zeile - 16) + "}{Bild}{Esc}"; }
// Enough program time for a whole page (each row polls the keyboard once).
const std::string GANZE_SEITE = "{Warte 400}";

int Weisse(const Bild& bild, int x1, int x2, int y1, int y2) { return testhilfen::Tinte(bild, x1, y1, x2, y2, 15); }

// ---- Date labels ----

// Days from one civil date (proleptic Gregorian) to another.
int Tage(std::chrono::year_month_day von, std::chrono::year_month_day bis) {
  return static_cast<int>((std::chrono::sys_days(bis) - std::chrono::sys_days(von)).count());
}

// The label as it must stand, drawn alone on a fresh screen.
Bild Beschriftung(int zeile, const std::string& text) {
  return testhilfen::Allein([&](plattform::Grafik& g) {
    g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
    g.OutTextXY(582, zeile, text);
  });
}

// The date label of row `zeile`: the text right of the chart and the dark
// grey line across it.
void ErwarteBeschriftung(const Bild& seite, int zeile, const std::string& text) {
  const Bild allein = Beschriftung(zeile, text);
  for (int y = zeile - 4; y <= zeile + 3; ++y)
    for (int x = 536; x <= 630; ++x)
      ASSERT_EQ(seite.bei(x, y) == 15, allein.bei(x, y) == 15)
          << text << " Zeile " << zeile << " bei " << x << "," << y;
  int grau = 0;
  for (int x = 51; x <= 530; ++x) grau += seite.bei(x, zeile) == 8;
  EXPECT_GT(grau, 400) << text << " Zeile " << zeile;
}

bool Grauzeile(const Bild& seite, int zeile) {
  int grau = 0;
  for (int x = 51; x <= 530; ++x) grau += seite.bei(x, zeile) == 8;
  return grau > 100;  // the hour lines alone are 24 pixels
}

struct BeschriftungsFall {
  const char* name;
  const char* taste;
  int zeilen_je_tag;
  std::vector<int> tage;  // days of the month that are labelled
};

class Datumsmarken : public testing::TestWithParam<BeschriftungsFall> {};

// From 14.3.2024 on: each labelled day once, on its first row, and no other
// row with a line.
TEST_P(Datumsmarken, StehenAufIhrenTagen) {
  using namespace std::chrono;
  const BeschriftungsFall& f = GetParam();
  Lauf l(2024, 3, 14, f.taste + GANZE_SEITE + "{Bild}");
  EXPECT_EQ(l.Starte(), 3);
  const Bild seite = l.Bild(1);
  constexpr year_month_day ANFANG{2024y, March, 14d};
  plattform::Tabelle<bool, 348> beschriftet{};
  for (sys_days d = sys_days(ANFANG);; d += days(1)) {
    const int zeile = 16 + Tage(ANFANG, year_month_day(d)) * f.zeilen_je_tag;
    if (zeile > 347) break;
    const year_month_day datum(d);
    const int tag = static_cast<int>(unsigned(datum.day()));
    if (std::find(f.tage.begin(), f.tage.end(), tag) == f.tage.end()) continue;
    char text[16];
    std::snprintf(text, sizeof text, "%2d.%2u.%5d", tag, unsigned(datum.month()), int(datum.year()));
    if (zeile > 20) ErwarteBeschriftung(seite, zeile, text);  // above, the corner is cleared for the legend
    beschriftet[zeile] = true;
  }
  for (int zeile = 17; zeile <= 347; ++zeile)
    if (!beschriftet[zeile]) {
      EXPECT_FALSE(Grauzeile(seite, zeile)) << "Zeile " << zeile;
    }
}

INSTANTIATE_TEST_SUITE_P(AstroKalender, Datumsmarken,
                         testing::Values(BeschriftungsFall{"JahrAmErstenJedesMonats", "J", 1, {1}},
                                         BeschriftungsFall{"VierteljahrAlleFuenfTage", "V", 4, {1, 6, 11, 16, 21, 26}}),
                         testnamen::NachName);

// The first row takes its date from the entered year, which is historical
// while the view runs: 100 BC is labelled -99, as every year before Christ
// one up.
TEST(AstroKalender, VorChristusMitDemEingegebenenJahr) {
  Lauf l(-100, 1, 1, "J" + GANZE_SEITE + "{Bild}");
  EXPECT_EQ(l.Starte(), 3);
  const Bild seite = l.Bild(1);
  EXPECT_TRUE(Grauzeile(seite, 16));
  ErwarteBeschriftung(seite, 16 + 31, " 1. 2.  -99");
  ErwarteBeschriftung(seite, 16 + 31 + 28, " 1. 3.  -99");
  EXPECT_EQ(l.k.astro.JJ, -99);  // 100 BC, astronomical
}

// Around the beginning of the era the labels count the years as astronomers
// do: 2 BC is -1, 1 BC is 0, AD 1 is 1; no two years share a label.
struct JahreszahlFall {
  const char* name;
  int jahr;  // historical, as entered
  const char* marke;
};

class Jahreszahlen : public testing::TestWithParam<JahreszahlFall> {};

TEST_P(Jahreszahlen, OhneDoppeltesJahr) {
  Lauf l(GetParam().jahr, 1, 1, "J" + GANZE_SEITE + "{Bild}");
  EXPECT_EQ(l.Starte(), 3);
  ErwarteBeschriftung(l.Bild(1), 16 + 31, GetParam().marke);
}

INSTANTIATE_TEST_SUITE_P(AstroKalender, Jahreszahlen,
                         testing::Values(JahreszahlFall{"ZweiVorChristus", -2, " 1. 2.   -1"},
                                         JahreszahlFall{"EinsVorChristus", -1, " 1. 2.    0"},
                                         JahreszahlFall{"EinsNachChristus", 1, " 1. 2.    1"}),
                         [](const testing::TestParamInfo<JahreszahlFall>& fall) {
                           return std::string(fall.param.name);
                         });

// ---- Marks at fixed columns ----

// The Sun wraps from 24 h to 0 h at the March equinox of 2024 between the
// rows of 0 h and 6 h UT on 20 March (reference: 23.992 h and 0.007 h).
// Pixels of a snapshot that must be white, or must not.
struct Punkt {
  int x, y;
  bool weiss;
};
void ErwartePunkte(const Bild& bild, std::initializer_list<Punkt> punkte) {
  for (const Punkt& p : punkte) EXPECT_EQ(bild.bei(p.x, p.y) == 15, p.weiss) << p.x << "," << p.y;
}

TEST(AstroKalender, SonneBei0UhrInSpalte530Bei23Uhr59InSpalte50) {
  Lauf l(2024, 3, 14, "V" + BisZeile(39));
  EXPECT_EQ(l.Starte(), -1);
  // Row 38: the circle of radius 2 around column 50; row 39 around 530: its
  // left point at 528, 529 and 530 free inside.
  ErwartePunkte(l.Bild(1), {{48, 38, true},
                            {52, 38, true},
                            {53, 38, false},
                            {528, 39, true},
                            {527, 39, false},
                            {529, 39, false},
                            {530, 39, false}});
}

// The Sun at 13.00 h (reference 12.995 and 13.010 h on 9 October 2024, 0 and
// 6 h UT): the midnight point at 1 h, column 510.
TEST(AstroKalender, MitternachtFuerSonne13UhrInSpalte510) {
  Lauf l(2024, 10, 1, "V" + BisZeile(47));
  EXPECT_EQ(l.Starte(), -1);
  ErwartePunkte(
      l.Bild(1),
      {{510, 46, true}, {509, 46, false}, {511, 46, false}, {510, 47, true}, {509, 47, false}, {511, 47, false}});
}

// Every row has the pixels of the planets in their colours (3 Mercury, 13
// Venus and Uranus, 7 Mars, 9 Neptune, 11 Jupiter, Saturn and Pluto); the
// Sun's circle, drawn before them in the next row, covers Mercury for
// weeks, so a tenth of the rows may miss one.
TEST(AstroKalender, PlanetenpunkteInJederZeile) {
  Lauf l(2024, 3, 14, "J" + GANZE_SEITE + "{Bild}");
  EXPECT_EQ(l.Starte(), 3);
  const Bild seite = l.Bild(1);
  for (const int farbe : {3, 13, 7, 9, 11}) {
    int zeilen = 0;
    for (int y = 16; y <= 347; ++y) {
      bool da = false;
      for (int x = 50; x <= 530 && !da; ++x) da = seite.bei(x, y) == farbe;
      zeilen += da;
    }
    EXPECT_GT(zeilen, 298) << "Farbe " << farbe;
  }
}

// ---- Sun and Moon against the reference ephemeris ----

// The run of white pixels in row `y` (inside the chart) nearest to `x`.
struct Lauflaenge {
  int links = 0, rechts = -1;
  double Mitte() const { return (links + rechts) / 2.0; }
  int Breite() const { return rechts - links + 1; }
};
Lauflaenge WeisserLauf(const Bild& bild, int y, double x) {
  Lauflaenge besterLauf;
  double abstand = 1e9;
  for (int links = 50; links <= 530; ++links) {
    if (bild.bei(links, y) != 15 || bild.bei(links - 1, y) == 15) continue;
    int rechts = links;
    while (rechts < 530 && bild.bei(rechts + 1, y) == 15) ++rechts;
    const Lauflaenge lauf{links, rechts};
    if (std::abs(lauf.Mitte() - x) < abstand) {
      abstand = std::abs(lauf.Mitte() - x);
      besterLauf = lauf;
    }
  }
  return besterLauf;
}

// The column of a right ascension, unrounded, on the chart's scale.
double Spalte(double rekt_h) { return 530 - 20 * rekt_h; }

// The view rounds to whole columns (0.5) and the theory errs by at most
// 0.025 degrees for the Sun and 0.04 for the Moon, 0.03 and 0.05 columns:
// measured worst case 0.48 columns (76 places).
constexpr double GRENZE_SPALTEN = 0.6;

// Below the last row drawn only the lowest pixels of the Sun's circle (three
// wide) and of the Moon's (one) stand.
TEST(AstroKalender, SonneUndMondGegenDieReferenz) {
  double groesster = 0;
  int geprueft = 0;
  for (auto& zeile : astro_test::Zeilen("kalender.txt")) {
    int jahr, monat, tag, z;
    double schritt, jd, sonne, mond;
    zeile >> jahr >> monat >> tag >> schritt >> z >> jd >> sonne >> mond;
    Lauf l(jahr, monat, tag, std::string(schritt == 1.0 ? "J" : "V") + BisZeile(z));
    ASSERT_EQ(l.Starte(), -1);
    const Bild seite = l.Bild(1);
    const std::string fall = std::to_string(jahr) + "-" + std::to_string(monat) + "-" + std::to_string(tag) +
                             " Schritt " + std::to_string(schritt) + " Zeile " + std::to_string(z);
    EXPECT_EQ(Weisse(seite, 50, 530, z + 2, 347), 0) << fall << ": nothing below the row";
    struct Koerper {
      double rekt_h;
      int breite;
    };
    for (const Koerper& koerper : {Koerper{sonne, 3}, Koerper{mond, 1}}) {
      const double x = Spalte(koerper.rekt_h);
      if (x < 53 || x > 527) continue;  // at the border: the test of 0 h
      const Lauflaenge lauf = WeisserLauf(seite, z + 1, x);
      EXPECT_EQ(lauf.Breite(), koerper.breite) << fall << " bei " << x;
      const double fehler = std::abs(lauf.Mitte() - x);
      groesster = std::max(groesster, fehler);
      EXPECT_LT(fehler, GRENZE_SPALTEN) << fall << " bei " << x;
      ++geprueft;
    }
  }
  EXPECT_GT(geprueft, 70);
  std::printf("Kalender: größter Fehler der Spalten von Sonne und Mond %.2f an %d Stellen\n", groesster, geprueft);
}

// The first row stands where the data sheets put the bodies at the
// observation (noon UT): the view steps in universal time and adds ΔT once,
// also far from our time, where ΔT is hours (4000 BC) or weeks (AD 29999).
class ErsteZeile : public testing::TestWithParam<int> {};

TEST_P(ErsteZeile, WieDieDatenblaetter) {
  Lauf l(GetParam(), 3, 1, "J" + BisZeile(16));
  const double sonne = l.k.astro.REKT_LISTE[1], mond = l.k.astro.REKT_LISTE[10];
  ASSERT_EQ(l.Starte(), -1);
  const Bild seite = l.Bild(1);
  for (const auto& [rekt_h, breite] : {std::pair{sonne, 3}, std::pair{mond, 1}}) {
    const double x = Spalte(rekt_h);
    ASSERT_TRUE(x > 53 && x < 527) << x;
    const Lauflaenge lauf = WeisserLauf(seite, 17, x);
    EXPECT_EQ(lauf.Breite(), breite) << x;
    EXPECT_LE(std::abs(lauf.Mitte() - x), 0.5) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(AstroKalender, ErsteZeile, testing::Values(2024, -4000, 29999),
                         [](const testing::TestParamInfo<int>& fall) {
                           return fall.param < 0 ? "Jahr" + std::to_string(-fall.param) + "VorChristus"
                                                 : "Jahr" + std::to_string(fall.param);
                         });

// ---- Keys ----

// Escape while drawing: the page ends after its row and the view returns
// without waiting for a key; the keyboard was polled for one row only.
TEST(AstroKalender, EscapeBeendetDieSeiteSofort) {
  Lauf l(2024, 3, 14, "V{Bild}{Esc}");
  const uint64_t vorher = l.p.Millisekunden();
  EXPECT_EQ(l.Starte(), -1);
  EXPECT_LT(l.p.Millisekunden() - vorher, 5u);
  const Bild seite = l.Bild(1);
  EXPECT_GT(Weisse(seite, 50, 530, 15, 17), 0);
  EXPECT_EQ(Weisse(seite, 50, 530, 18, 347), 0);
  EXPECT_EQ(l.Toene(), "");
}

TEST(AstroKalender, BildAbSetztMitDerErreichtenZeitFort) {
  using namespace std::chrono;
  Lauf l(2024, 3, 14, "J" + GANZE_SEITE + "{BildAb}" + GANZE_SEITE + "{Bild}");
  EXPECT_EQ(l.Starte(), 3);
  // Page 2 starts 332 days on, at 9.2.2025: the first of March 20 rows later.
  EXPECT_EQ(Tage(year_month_day{2024y, March, 14d}, year_month_day{2025y, February, 9d}), 332);
  ErwarteBeschriftung(l.Bild(1), 36, " 1. 3. 2025");
}

struct TastenFall {
  const char* name;
  std::string taste;
  bool endet;
  std::string toene;
};

class Seitentasten : public testing::TestWithParam<TastenFall> {};

// After a whole page: "P" beeps (a file stands where the print folder would
// be made) and "{" is ignored, both keep the page; Q, Esc, every other key and
// every extended key but PgDn end.
TEST_P(Seitentasten, EndenOderBleiben) {
  const TastenFall& f = GetParam();
  Lauf l(2024, 3, 14, "J" + GANZE_SEITE + "{Bild}" + f.taste + "{Bild}");
  l.DruckerSperren();
  EXPECT_EQ(l.Starte(), f.endet ? -1 : 3);
  EXPECT_EQ(l.Toene(), f.toene);
  if (!f.endet) {
    EXPECT_EQ(l.Bild(1).pixel, l.Bild(2).pixel);
  }
  EXPECT_FALSE(l.k.grafik.GRAPHIK_AN == f.endet);
}

// With the print folder ready, "P" writes the page as one PNG, silently.
TEST(AstroKalender, DruckenSchreibtDieSeite) {
  Lauf l(2024, 3, 14, "J" + GANZE_SEITE + "P{Bild}");
  EXPECT_EQ(l.Starte(), 3);
  EXPECT_EQ(l.Toene(), "");
  int drucke = 0;
  for (const auto& datei : std::filesystem::directory_iterator(l.ordner / "Drucke")) {
    ++drucke;
    const auto druck = testhilfen::LiesPng(datei.path().string());
    ASSERT_TRUE(druck);
    EXPECT_EQ(druck->pixel, l.Bild(1).pixel);
  }
  EXPECT_EQ(drucke, 1);
}

INSTANTIATE_TEST_SUITE_P(AstroKalender, Seitentasten,
                         testing::Values(TastenFall{"Q", "Q", true, ""}, TastenFall{"KleinesQ", "q", true, ""},
                                         TastenFall{"Esc", "{Esc}", true, ""}, TastenFall{"X", "x", true, ""},
                                         TastenFall{"Rechts", "{Rechts}", true, ""},
                                         TastenFall{"BildAuf", "{BildAuf}", true, ""},
                                         TastenFall{"DruckenOhneDrucker", "P", false, "440 25\n"},
                                         TastenFall{"KleinesP", "p", false, "440 25\n"},
                                         TastenFall{"GeschweifteKlammer", "{{", false, ""}),
                         testnamen::NachName);

// ---- The end of the date range ----

struct BereichsFall {
  const char* name;
  const char* taste;
  int tag, letzte_zeile;
};

class Bereichsende : public testing::TestWithParam<BereichsFall> {};

// The last row is 31.12.30000 (its last quarter for step 0.25); the page
// stops with a beep, and PgDn beeps and keeps it.
TEST_P(Bereichsende, SeiteHaeltMitPiepton) {
  const BereichsFall& f = GetParam();
  Lauf l(30000, 12, f.tag, f.taste + GANZE_SEITE + "{Bild}{BildAb}{Bild}{Esc}");
  EXPECT_EQ(l.Starte(), -1);
  EXPECT_EQ(l.Toene(), "440 25\n440 25\n");
  const Bild seite = l.Bild(1);
  EXPECT_GT(Weisse(seite, 50, 530, f.letzte_zeile, f.letzte_zeile), 0);
  EXPECT_EQ(Weisse(seite, 50, 530, f.letzte_zeile + 2, 347), 0);
  EXPECT_EQ(seite.pixel, l.Bild(2).pixel);
}

INSTANTIATE_TEST_SUITE_P(AstroKalender, Bereichsende,
                         testing::Values(BereichsFall{"Jahr", "J", 1, 16 + 30},
                                         BereichsFall{"Vierteljahr", "V", 25, 16 + 6 * 4 + 3}),
                         [](const testing::TestParamInfo<BereichsFall>& fall) { return std::string(fall.param.name); });

// A page whose last row is 31.12.30000 leaves nothing for a next one: PgDn
// beeps and keeps it rather than drawing an empty chart.
TEST(AstroKalender, SeiteBisZumLetztenTagBlaettertNichtWeiter) {
  Lauf l(30000, 2, 4, "J" + GANZE_SEITE + "{Bild}{BildAb}{Bild}{Esc}");
  EXPECT_EQ(l.Starte(), -1);
  EXPECT_EQ(l.Toene(), "440 25\n");
  const Bild seite = l.Bild(1);
  ErwarteBeschriftung(seite, 347 - 30, " 1.12.30000");
  EXPECT_GT(Weisse(seite, 50, 530, 347, 347), 0);
  EXPECT_EQ(seite.pixel, l.Bild(2).pixel);
}

// ---- The state given back ----

class Zurueckgegeben : public testing::TestWithParam<int> {};

// Two pages and the end: the observation time, the obliquity, the year and
// every table as before, and the next civil date is the entered one.
TEST_P(Zurueckgegeben, JederGesicherteWert) {
  Lauf l(GetParam(), 3, 14, "J" + GANZE_SEITE + "{BildAb}" + GANZE_SEITE + "x");
  const nb4::astro::Zustand vorher = l.k.astro;
  EXPECT_EQ(l.Starte(), -1);
  const nb4::astro::Zustand& a = l.k.astro;
  testhilfen::ErwarteZeitWieVorher(a, vorher);
  EXPECT_EQ(a.REKT_LISTE, vorher.REKT_LISTE);
  EXPECT_EQ(a.DEKL_LISTE, vorher.DEKL_LISTE);
  EXPECT_EQ(a.DISTANZ, vorher.DISTANZ);
  EXPECT_EQ(a.HELLIGKEIT, vorher.HELLIGKEIT);
  EXPECT_EQ(a.LAENGE_EKLIPT, vorher.LAENGE_EKLIPT);
  EXPECT_EQ(a.KNOTEN, vorher.KNOTEN);
  EXPECT_EQ(a.MOND_ALTER, vorher.MOND_ALTER);
  EXPECT_FALSE(l.k.grafik.GRAPHIK_AN);
}

INSTANTIATE_TEST_SUITE_P(AstroKalender, Zurueckgegeben, testing::Values(2024, -100, 1),
                         [](const testing::TestParamInfo<int>& fall) {
                           return fall.param < 0 ? "Jahr" + std::to_string(-fall.param) + "VorChristus"
                                                 : "Jahr" + std::to_string(fall.param);
                         });

// ---- The step question ----

TEST(AstroKalender, ZeitraumfrageNimmtNurVOderJ) {
  Lauf l(2024, 3, 14, "x{Rechts}v");
  nb4::views::ZEITRAUM_ERFRAGEN(l.k);
  EXPECT_EQ(l.k.views.KALENDER_SCHRITT, 0.25);
  EXPECT_EQ(l.Toene(), "440 25\n440 25\n");
  const plattform::Konsole& s = l.p.text;
  // Inside the box from column 19: the texts from column 20 on, blanks to its 35 columns.
  const auto innen = [](const std::string& text) {
    return "\xBA " + text + std::string(34 - text.size(), ' ') + "\xBA";
  };
  EXPECT_EQ(s.ZeileText(10).substr(17, 37), "\xC9" + std::string(35, '\xCD') + "\xBB");
  EXPECT_EQ(s.ZeileText(11).substr(17, 37), innen(" Berechnungs - Zeitraum  :     "));
  EXPECT_EQ(s.ZeileText(12).substr(17, 37), innen(" ein Vierteljahr  oder ein Jahr  "));
  EXPECT_EQ(s.ZeileText(13).substr(17, 37), innen(""));
  EXPECT_EQ(s.ZeileText(14).substr(17, 37), innen("   V / J      ?    [   ]"));
  EXPECT_EQ(s.ZeileText(15).substr(17, 37), "\xC8" + std::string(35, '\xCD') + "\xBC");
  EXPECT_EQ(s.ZelleBei(18, 10).attribut & 0x8F, 13);
  EXPECT_EQ(s.ZelleBei(21, 11).attribut & 0x8F, 15);
  EXPECT_EQ(s.ZelleBei(39, 14).attribut & 0x8F, 140);

  Lauf jahr(2024, 3, 14, "j");
  nb4::views::ZEITRAUM_ERFRAGEN(jahr.k);
  EXPECT_EQ(jahr.k.views.KALENDER_SCHRITT, 1.0);
}

}  // namespace

namespace {

// From the menu: K asks for the step, draws, and after the end the menu and
// the data sheets are as before, also for a year before Christ (Saturn's
// magnitude depends on the year).
TEST(AstroKalender, VomMenueUndZurueckMitDenselbenDatenblaettern) {
  lauf::Ordner ordner;
  ordner.Schreibe("NB4.INI", lauf::StandardIni());
  const std::string dialog = "-100{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";
  const lauf::Ergebnis e =
      ordner.Starte(NB4_PROGRAMM, dialog + "{Bild}6{Bild}NK{Bild}J" + GANZE_SEITE + "{Bild}q{Bild}6{Bild}N");
  EXPECT_EQ(e.code, 3);
  EXPECT_EQ(ordner.Bild("003").Text(20, 12, 33), " ein Vierteljahr  oder ein Jahr  ");
  EXPECT_TRUE(testhilfen::LiesPng((ordner.ausgabe() / "004.png").string()));
  EXPECT_TRUE(ordner.Bild("001") == ordner.Bild("005")) << "the menu as before";
  EXPECT_TRUE(ordner.Bild("002") == ordner.Bild("006")) << "Saturn's sheet as before";
  EXPECT_EQ(ordner.Toene(), "");
}

}  // namespace
