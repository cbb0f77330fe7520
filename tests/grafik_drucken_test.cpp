// The printer's status rule and the four print hooks, called by a small test
// caller that puts a picture on the graphics screen, with the folder of PNG
// files as the print destination.
#include "nb4/grafik/drucken.h"
#include "nb4/kontext.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "nb4/grafik/graphikmodus.h"
#include "platform/drucker.h"
#include "platform/headless.h"
#include "platform/pdf.h"
#include "platform/png.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/png_lesen.h"
#include "tests/hilfen/testnamen.h"

namespace {

namespace fs = std::filesystem;
using namespace plattform;
using namespace nb4::grafik;

struct StatusFall {
  const char* name;
  uint8_t status;
  bool bereit;
};

class DruckerStatus : public testing::TestWithParam<StatusFall> {};

TEST_P(DruckerStatus, NurNichtBeschaeftigtUndGewaehltZaehlen) {
  EXPECT_EQ(StatusBereit(GetParam().status), GetParam().bereit);
}

INSTANTIATE_TEST_SUITE_P(
    Bits, DruckerStatus,
    testing::Values(StatusFall{"bereit_90", 0x90, true}, StatusFall{"beschaeftigt_10", 0x10, false},
                    StatusFall{"nicht_gewaehlt_80", 0x80, false}, StatusFall{"mit_quittung_D0", 0xD0, true},
                    StatusFall{"mit_fehlerbit_98", 0x98, true}, StatusFall{"nichts_00", 0x00, false},
                    StatusFall{"alle_bits_FF", 0xFF, true}, StatusFall{"papier_aus_und_zeit_B1", 0xB1, true},
                    StatusFall{"alles_ausser_bit_7_7F", 0x7F, false}),
    testnamen::NachName);

// The print time of every test: the headless clock, at the program's start.
constexpr Systemzeit UHR{2024, 3, 14, 14, 5, 0};
constexpr const char* ERSTER_DRUCK = "NB4-20240314-140500.png";

// A headless nb4 context whose printer is the folder `ordner`; the screen in
// graphics with a picture on the visible page 0. `{Bild}` in the keys is
// written when the test calls Schnappschuss.
struct Aufrufer {
  Aufrufer(const lauf::Ordner& o, const fs::path& ordner, std::string tasten = "")
      : p(std::make_unique<HeadlessBackend>(HeadlessOptionen{std::move(tasten), o.ausgabe().string(), UHR, false}),
          OrdnerDrucker(ordner.string())),
        k(p) {
    k.text.HINTERGRUNDFARBE = 1;
    nb4::grafik::GRAPHIK_EIN(k);
    Grafik& g = p.grafik;
    g.SetColor(14);
    g.Rectangle(10, 10, 629, 339);
    g.Circle(320, 175, 120);
    g.SetColor(12);
    g.Line(0, 349, 639, 0);
    g.SetColor(15);
    g.OutTextXY(40, 40, "Ekliptik 2024");
  }
  void Schnappschuss() { p.KeyPressed(); }  // runs the {Bild} at the head of the keys

  Plattform p;
  nb4::Kontext k;
};

std::vector<std::string> Dateien(const fs::path& ordner) {
  std::vector<std::string> namen;
  std::error_code fehler;
  for (const auto& e : fs::directory_iterator(ordner, fehler)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

constexpr const char* FEHLERTON = "440 25\n";

TEST(Drucken, BereiterOrdnerGibtEinPngWieDerSchirm) {
  lauf::Ordner o;
  Aufrufer a(o, o.pfad() / "Drucke", "{Bild}");
  a.Schnappschuss();
  EXPECT_TRUE(DRUCKER_BEREIT(a.k)) << "a folder not made yet can be made";
  EXPECT_EQ(a.p.DruckerStatus(), 0x90);
  PRINTEKLIPTIK(a.k);
  ASSERT_EQ(Dateien(o.pfad() / "Drucke"), std::vector<std::string>{ERSTER_DRUCK});
  const auto druck = testhilfen::LiesPng((o.pfad() / "Drucke" / ERSTER_DRUCK).string());
  const auto schirm = testhilfen::LiesPng((o.ausgabe() / "001.png").string());
  ASSERT_TRUE(druck && schirm);
  EXPECT_EQ(druck->pixel, schirm->pixel);
  for (std::size_t f = 0; f < 16; ++f) EXPECT_EQ(druck->palette[f].b, schirm->palette[f].b) << f;
  EXPECT_EQ(o.Toene(), "");
}

TEST(Drucken, ZweiDruckeInEinerSekundeGebenZweiDateien) {
  lauf::Ordner o;
  Aufrufer a(o, o.pfad() / "Drucke");
  PRINTEKLIPTIK(a.k);
  PRINTEKLIPTIK(a.k);
  a.p.Delay(1000);
  PRINTEKLIPTIK(a.k);
  EXPECT_EQ(Dateien(o.pfad() / "Drucke"),
            (std::vector<std::string>{"NB4-20240314-140500-2.png", ERSTER_DRUCK, "NB4-20240314-140501.png"}));
}

TEST(Drucken, OrdnerWirdMitAllenStufenAngelegt) {
  lauf::Ordner o;
  Aufrufer a(o, o.pfad() / "a" / "b");
  EXPECT_TRUE(DRUCKER_KLAR(a.k));
  PRINTEKLIPTIK(a.k);
  EXPECT_EQ(Dateien(o.pfad() / "a" / "b"), std::vector<std::string>{ERSTER_DRUCK});
}

// A file where the folder should be: not ready, the error beep, nothing written.
class DateiImWeg : public testing::Test {
 protected:
  DateiImWeg() : a(o, o.pfad() / "Drucke") { o.Schreibe("Drucke", "kein Ordner"); }
  void KeinDruck() {
    EXPECT_EQ(o.Lies("Drucke"), "kein Ordner");
    EXPECT_EQ(Dateien(o.pfad()), (std::vector<std::string>{"Drucke", "STERNE.DAT", "aus"}));
  }
  lauf::Ordner o;
  Aufrufer a;
};

TEST_F(DateiImWeg, NichtBereitMitFehlertonUndOhneDatei) {
  EXPECT_FALSE(DRUCKER_BEREIT(a.k));
  EXPECT_FALSE(DRUCKER_KLAR(a.k));
  EXPECT_EQ(a.p.DruckerStatus(), 0x10);
  PRINTEKLIPTIK(a.k);
  EXPECT_EQ(o.Toene(), FEHLERTON);
  KeinDruck();
}

TEST_F(DateiImWeg, AuchEinOrdnerDarunterIstNichtBereit) {
  Aufrufer tiefer(o, o.pfad() / "Drucke" / "neu");
  EXPECT_FALSE(DRUCKER_BEREIT(tiefer.k));
}

TEST_F(DateiImWeg, SonnensystemMeldetAufSeiteNullUndZeichnetWeiterAufEins) {
  Bild vorher;
  a.p.grafik.Male(vorher);
  PRINT_VON_OBEN(a.k);
  EXPECT_EQ(o.Toene(), FEHLERTON);
  KeinDruck();
  Bild nachher;
  a.p.grafik.Male(nachher);
  int geaendert = 0;
  for (int y = 0; y < BILD_HOEHE; ++y)
    for (int x = 0; x < BILD_BREITE; ++x)
      if (vorher.bei(x, y) != nachher.bei(x, y)) {
        ++geaendert;
        EXPECT_TRUE(x >= 97 && x < 97 + 21 * 8 && y >= 320 && y < 328) << x << "," << y;
      }
  EXPECT_GT(geaendert, 100) << "\"Drucker nicht bereit!\" in the 8 x 8 font at (97, 320)";
  a.p.grafik.PutPixel(5, 5, 13);
  EXPECT_EQ(a.p.grafik.GetPixel(5, 5), 13);
  a.p.grafik.Male(nachher);
  EXPECT_NE(nachher.bei(5, 5), 13) << "page 1 is active again";
}

TEST_F(DateiImWeg, PlanetariumLoeschtDenAuftragAuchOhneDruck) {
  a.k.grafik.JETZT_WIRD_GEDRUCKT = true;
  DRUCK_PLANETARIUM(a.k);
  EXPECT_FALSE(a.k.grafik.JETZT_WIRD_GEDRUCKT);
  EXPECT_EQ(o.Toene(), FEHLERTON);
  KeinDruck();
}

TEST(Drucken, SonnensystemDrucktDieSichtbareSeiteOhneMeldung) {
  lauf::Ordner o;
  Aufrufer a(o, o.pfad() / "Drucke", "{Bild}");
  a.Schnappschuss();
  a.p.grafik.SetActivePage(1);  // where the view builds its next picture
  a.p.grafik.ClearDevice();
  PRINT_VON_OBEN(a.k);
  const auto druck = testhilfen::LiesPng((o.pfad() / "Drucke" / ERSTER_DRUCK).string());
  const auto schirm = testhilfen::LiesPng((o.ausgabe() / "001.png").string());
  ASSERT_TRUE(druck && schirm);
  EXPECT_EQ(druck->pixel, schirm->pixel);
  EXPECT_EQ(o.Toene(), "");
}

// Text written after the planetarium's print sits centred on its point, the
// same as after SetTextJustify(CENTER_TEXT, CENTER_TEXT).
Bild TextBeiMitte(Aufrufer& a) {
  a.p.grafik.ClearDevice();
  a.p.grafik.OutTextXY(320, 175, "Orion");
  Bild bild;
  a.p.grafik.Male(bild);
  return bild;
}

TEST(Drucken, PlanetariumDrucktLoeschtDenAuftragUndZentriertDenText) {
  lauf::Ordner o;
  Aufrufer a(o, o.pfad() / "Drucke");
  a.k.grafik.JETZT_WIRD_GEDRUCKT = true;
  DRUCK_PLANETARIUM(a.k);
  EXPECT_FALSE(a.k.grafik.JETZT_WIRD_GEDRUCKT);
  EXPECT_EQ(Dateien(o.pfad() / "Drucke"), std::vector<std::string>{ERSTER_DRUCK});
  EXPECT_EQ(o.Toene(), "");
  Aufrufer zentriert(o, o.pfad() / "Drucke");
  zentriert.p.grafik.SetTextJustify(CENTER_TEXT, CENTER_TEXT);
  EXPECT_EQ(TextBeiMitte(a).pixel, TextBeiMitte(zentriert).pixel);
}

// A disk that fills up during the print: the write fails part-way (a file
// size limit stands in for the full disk).
TEST(Drucken, VollePlatteLaesstKeineHalbeDateiUndPiept) {
  lauf::Ordner o;
  Aufrufer a(o, o.pfad() / "Drucke");
  fs::create_directories(o.pfad() / "Drucke");
  Bild bild;
  a.p.grafik.Male(bild);
  const auto alter_umgang = std::signal(SIGXFSZ, SIG_IGN);
  rlimit alt{};
  getrlimit(RLIMIT_FSIZE, &alt);
  const rlimit knapp{PngDaten(bild).size() / 2, alt.rlim_max};  // half the print fits
  setrlimit(RLIMIT_FSIZE, &knapp);
  PRINTEKLIPTIK(a.k);
  setrlimit(RLIMIT_FSIZE, &alt);
  std::signal(SIGXFSZ, alter_umgang);
  EXPECT_EQ(Dateien(o.pfad() / "Drucke"), std::vector<std::string>{});
  EXPECT_EQ(o.Toene(), FEHLERTON);
}

// Where the file system cannot make a file without a name, a print is a
// hidden temporary file first; a killed process leaves its own behind. The
// next print removes those of processes that no longer run, and only those.
TEST(Drucken, EntfernteResteToterProzesse) {
  lauf::Ordner o;
  const fs::path ordner = o.pfad() / "Drucke";
  fs::create_directories(ordner);
  const pid_t tot = fork();
  if (tot == 0) _exit(0);
  waitpid(tot, nullptr, 0);
  const std::string rest = ".NB4-" + std::to_string(tot) + "-0.tmp";
  const std::string lebt = ".NB4-" + std::to_string(getppid()) + "-1.tmp";
  for (const std::string& name : {rest, lebt, std::string(".NB4-x-0.tmp"), std::string("notiz.txt")})
    lauf::DateiSchreiben(ordner / name, "halb");
  Aufrufer a(o, ordner);
  PRINTEKLIPTIK(a.k);
  std::vector<std::string> erwartet = {lebt, ".NB4-x-0.tmp", ERSTER_DRUCK, "notiz.txt"};
  std::sort(erwartet.begin(), erwartet.end());
  EXPECT_EQ(Dateien(ordner), erwartet);
}

TEST(Papier, HintergrundWeissAllesAndereSchwarzImSeitenverhaeltnisVierZuDrei) {
  Bild bild;
  bild.palette[0] = STANDARD_PALETTE[1];  // blue background
  bild.bei(0, 0) = 14;
  bild.bei(639, 349) = 15;
  bild.bei(320, 0) = 1;  // drawn in blue: looks like the background
  const Papierseite seite = FuerPapier(bild, 2400);
  ASSERT_EQ(seite.breite, 2400);
  ASSERT_EQ(seite.hoehe, 1800);
  const auto bei = [&](int x, int y) {
    return seite.pixel[static_cast<std::size_t>(y) * 2400 + static_cast<std::size_t>(x)];
  };
  // One screen pixel is 3.75 paper pixels wide and 5.14 high.
  EXPECT_EQ(bei(0, 0), 1);
  EXPECT_EQ(bei(3, 5), 1);
  EXPECT_EQ(bei(4, 0), 0);
  EXPECT_EQ(bei(0, 6), 0);
  EXPECT_EQ(bei(2399, 1799), 1);
  EXPECT_EQ(bei(1200, 0), 0);
  // The last screen column and row cover paper from 2396.25 and 1794.86 on.
  EXPECT_EQ(std::count(seite.pixel.begin(), seite.pixel.end(), 1), 4 * 6 + 3 * 5);
}

// The PDF for queues without PNG, drawn by poppler at four times the page's
// resolution (less would smooth the picture): the inner dots of each 4 x 4
// are the page's pixel.
TEST(Papier, PdfSeiteZeigtDieSeitePunktFuerPunkt) {
  constexpr const char* PDFTOPPM = "/usr/bin/pdftoppm";
  if (!fs::exists(PDFTOPPM)) GTEST_SKIP() << PDFTOPPM << " fehlt (Debian-Paket poppler-utils)";
  lauf::Ordner o;
  Bild bild;
  bild.palette[0] = STANDARD_PALETTE[1];
  for (int x = 0; x < BILD_BREITE; ++x) bild.bei(x, x * BILD_HOEHE / BILD_BREITE) = 14;
  for (int y = 0; y < BILD_HOEHE; ++y) bild.bei(3, y) = 15;
  constexpr int DPI = 72;  // one point per pixel
  const Papierseite seite = FuerPapier(bild, 600);
  const std::vector<uint8_t> pdf = PdfDaten(seite, DPI);
  lauf::DateiSchreiben(o.pfad() / "seite.pdf", std::string(pdf.begin(), pdf.end()));
  const std::string befehl = std::string(PDFTOPPM) + " -r 288 -gray " + (o.pfad() / "seite.pdf").string() + " " +
                             (o.pfad() / "gezeigt").string();
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  const std::string pgm = lauf::DateiLesen(o.pfad() / "gezeigt-1.pgm");
  const std::string kopf = "P5\n2400 1800\n255\n";
  ASSERT_EQ(pgm.substr(0, kopf.size()), kopf);
  ASSERT_EQ(pgm.size(), kopf.size() + std::size_t{2400} * 1800);
  int anders = 0;
  for (int y = 0; y < seite.hoehe; ++y)
    for (int x = 0; x < seite.breite; ++x) {
      const bool schwarz =
          static_cast<uint8_t>(
              pgm[kopf.size() + (4 * static_cast<std::size_t>(y) + 2) * 2400 + 4 * static_cast<std::size_t>(x) + 2]) <
          128;
      anders += schwarz != (seite.pixel[static_cast<std::size_t>(y) * 600 + static_cast<std::size_t>(x)] == 1);
    }
  EXPECT_EQ(anders, 0);
  EXPECT_GT(std::count(seite.pixel.begin(), seite.pixel.end(), 1), 1000);
}

// Runs the platform's start with `optionen` after nb4 --ohne-fenster and the
// clock; the program switches graphics on and prints once.
struct Start {
  int code = -1;
  bool gedruckt = false;
  std::vector<std::string> argumente;
};

Start Starte(std::vector<std::string> optionen) {
  std::vector<std::string> worte = {"nb4", "--ohne-fenster", "--uhr", "2024-03-14 14:05"};
  worte.insert(worte.end(), optionen.begin(), optionen.end());
  std::vector<char*> argv;
  argv.reserve(worte.size() + 1);
  for (std::string& w : worte) argv.push_back(w.data());
  argv.push_back(nullptr);
  Start s;
  s.code = Ausfuehren(static_cast<int>(worte.size()), argv.data(), [&](Plattform& p, const auto& argumente) {
    s.argumente = argumente;
    int treiber = EGA, modus = EGAHI;
    p.grafik.InitGraph(treiber, modus);
    s.gedruckt = p.Drucken();
  });
  return s;
}

TEST(DruckerOption, OrdnerUndSchalterMInJederReihenfolge) {
  lauf::Ordner o;
  const std::string ziel = (o.pfad() / "hier").string();
  for (const std::string schalter : {"m", "M"}) {
    const Start s = Starte(schalter == "m" ? std::vector<std::string>{"m", "--drucker", ziel}
                                           : std::vector<std::string>{"--drucker", ziel, "M"});
    EXPECT_EQ(s.code, 0);
    EXPECT_TRUE(s.gedruckt);
    EXPECT_EQ(s.argumente, std::vector<std::string>{schalter}) << "the switch reaches nb4";
  }
  EXPECT_EQ(Dateien(ziel), (std::vector<std::string>{"NB4-20240314-140500-2.png", ERSTER_DRUCK}));
}

TEST(DruckerOption, OhneAngabeDerOrdnerDruckeImArbeitsordner) {
  lauf::Ordner o;
  const fs::path vorher = fs::current_path();
  fs::current_path(o.pfad());
  const Start s = Starte({});
  fs::current_path(vorher);
  EXPECT_TRUE(s.gedruckt);
  EXPECT_EQ(Dateien(o.pfad() / DRUCK_ORDNER), std::vector<std::string>{ERSTER_DRUCK});
}

TEST(DruckerOption, OhneZielEndetMitFehler) {
  for (const auto& [optionen, meldung] :
       {std::pair{std::vector<std::string>{"--drucker"}, "--drucker erwartet einen Wert"},
        std::pair{std::vector<std::string>{"--drucker", ""}, "--drucker erwartet ein Ziel"}}) {
    testing::internal::CaptureStderr();
    const Start s = Starte(optionen);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(meldung), std::string::npos) << meldung;
    EXPECT_EQ(s.code, 2);
    EXPECT_FALSE(s.gedruckt);
  }
}

}  // namespace
