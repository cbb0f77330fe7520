// The files nb4 and setup write, as a user meets them: a print is the
// picture of the screen and small; a file size limit or a kill during a
// print or the dialog of setup leaves nothing half-written behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/ini_datei.h"
#include "platform/dateisystem.h"
#include "tests/hilfen/ansicht.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/png_lesen.h"
#include "tests/hilfen/testnamen.h"

namespace {

namespace fs = std::filesystem;
using plattform::BILD_BREITE;
using plattform::BILD_HOEHE;

// From the start of nb4 to the main menu: the proposed date and time, no
// place from the list, the proposed coordinates.
const std::string BIS_ZUM_MENUE = "{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";
const std::string UHR = "2024-03-14 22:05";
const std::string SETUP_ALLES_VORGABE = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3FJ";
constexpr std::size_t HOECHSTENS_BYTES = std::size_t{40} * 1024;

// All names in `ordner`, hidden ones too.
std::vector<std::string> Namen(const fs::path& ordner) {
  std::vector<std::string> namen;
  std::error_code fehler;
  for (const auto& e : fs::directory_iterator(ordner, fehler)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// A limit on the size of every file the next programs write.
class Dateigrenze {
 public:
  explicit Dateigrenze(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &alt_);
    const rlimit neu{bytes, alt_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~Dateigrenze() { setrlimit(RLIMIT_FSIZE, &alt_); }
  Dateigrenze(const Dateigrenze&) = delete;
  Dateigrenze& operator=(const Dateigrenze&) = delete;

 private:
  rlimit alt_{};
};

// ---------------------------------------------------------------------------
// What a print shows, and how large it is.

// Where the print may differ from the snapshot of the same moment.
using Erlaubt = std::function<bool(int x, int y, uint8_t druck, uint8_t schirm)>;

struct DruckFall {
  const char* name;
  std::string tasten;  // from the main menu; the print is the only one
  int schnappschuss;   // the snapshot of the moment of the print
  Erlaubt erlaubt;
  bool mit_unterschied;  // the print must differ somewhere
};

bool Nirgends(int, int, uint8_t, uint8_t) { return false; }

class DruckWieSchirm : public testing::TestWithParam<DruckFall> {};

TEST_P(DruckWieSchirm, GleicheBildpunkteUndKlein) {
  const DruckFall& f = GetParam();
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  o.Starte(NB4_PROGRAMM, BIS_ZUM_MENUE + f.tasten, UHR);
  const std::vector<std::string> drucke = Namen(o.pfad() / "Drucke");
  ASSERT_EQ(drucke.size(), 1u);
  const fs::path druck = o.pfad() / "Drucke" / drucke[0];
  EXPECT_LE(fs::file_size(druck), HOECHSTENS_BYTES);
  const auto gedruckt = testhilfen::LiesPng(druck.string());
  const auto schirm = testhilfen::Schnappschuss(o.ausgabe(), f.schnappschuss);
  ASSERT_TRUE(gedruckt && schirm);
  int anders = 0, unerlaubt = 0;
  for (int y = 0; y < BILD_HOEHE; ++y)
    for (int x = 0; x < BILD_BREITE; ++x) {
      const uint8_t d = gedruckt->bei(x, y), s = schirm->bei(x, y);
      if (d == s) continue;
      ++anders;
      if (!f.erlaubt(x, y, d, s) && ++unerlaubt <= 5) ADD_FAILURE() << x << "," << y << ": " << +d << " " << +s;
    }
  EXPECT_EQ(unerlaubt, 0);
  EXPECT_EQ(anders > 0, f.mit_unterschied) << anders << " pixels differ";
  for (std::size_t farbe = 0; farbe < 16; ++farbe)
    EXPECT_EQ(gedruckt->palette[farbe].g, schirm->palette[farbe].g) << farbe;
}

// The ecliptic chart prints without the crosshair, which stands at the
// chart's middle low down.
bool Fadenkreuz(int x, int y, uint8_t, uint8_t) { return x >= 388 && x < 412 && y >= 270 && y < 290; }
// The animation prints with the horizon drawn in black (colour 0).
bool SchwarzerHorizont(int, int, uint8_t druck, uint8_t) { return druck == 0; }
// The planetarium prints before it draws its buttons (along the top too in
// the cartesian view), the label and coordinate boxes at the top left and
// the cursor note.
bool KnoepfeUndKaesten(int x, int y, uint8_t, uint8_t) {
  const bool oben = x <= 510 && y <= 27;
  const bool unten_links = x <= 68 && y >= 294;
  const bool unten_rechts = x >= BILD_BREITE - 48 && y >= 306;
  return oben || unten_links || unten_rechts;
}

INSTANTIATE_TEST_SUITE_P(
    Ansichten, DruckWieSchirm,
    testing::Values(DruckFall{"Ekliptik", "E60{Bild}P", 1, Fadenkreuz, true},
                    DruckFall{"EkliptikAusschnitt", "E61{Bild}P", 1, Fadenkreuz, true},
                    DruckFall{"Animation", "E60A{Bild}PQ", 1, SchwarzerHorizont, true},
                    DruckFall{"Sonnensystem", "SI{Bild}P", 1, Nirgends, false},
                    DruckFall{"Jupitermonde", "J{Bild}P", 1, Nirgends, false},
                    DruckFall{"KalenderJahr", "KJ{Warte 60000}{Bild}P", 1, Nirgends, false},
                    DruckFall{"PlanetariumDichte6", "P6PA{Bild}P{Bild}", 2, KnoepfeUndKaesten, true},
                    DruckFall{"PlanetariumKartesisch", "P6K{Enter}200{Enter}25{Enter}K{Bild}P{Bild}", 2,
                              KnoepfeUndKaesten, true}),
    testnamen::NachName);

// ---------------------------------------------------------------------------
// A file size limit is a full disk: the error path, not the end of the program.

TEST(Dateigrenze, DruckPieptUndLaesstNichtsZurueck) {
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  lauf::Ergebnis e;
  {
    const Dateigrenze grenze(5000);  // the text snapshots fit, a print does not
    e = o.Starte(NB4_PROGRAMM, BIS_ZUM_MENUE + "E60PMQJ", UHR);
  }
  EXPECT_EQ(e.code, 0) << "no signal ends the program";
  EXPECT_EQ(Namen(o.pfad() / "Drucke"), std::vector<std::string>{});
  EXPECT_NE(o.Toene().find("440 25"), std::string::npos) << "the error beep";
}

TEST(Dateigrenze, SetupMeldetUndDieAlteDateiBleibt) {
  lauf::Ordner o;
  o.Schreibe("NB4.INI", "alt\r\n");
  lauf::Ergebnis e;
  {
    const Dateigrenze grenze(0);
    e = o.Starte(SETUP_PROGRAMM, SETUP_ALLES_VORGABE, UHR, false);
  }
  EXPECT_EQ(e.code, 0) << "no signal ends the program";
  EXPECT_EQ(o.Lies("NB4.INI"), "alt\r\n");
  EXPECT_EQ(Namen(o.pfad()), (std::vector<std::string>{"NB4.INI", "STERNE.DAT", "stderr.txt"}));
}

// ---------------------------------------------------------------------------
// A kill leaves no temporary file.

// nb4 started in `o` with `tasten` and no snapshots; the caller waits for it.
pid_t StarteImHintergrund(const lauf::Ordner& o, const std::string& tasten) {
  const pid_t kind = fork();
  if (kind == 0) {
    if (chdir(o.pfad().c_str()) != 0) _exit(120);
    const std::vector<std::string> worte = {NB4_PROGRAMM, "--ohne-fenster", "--tasten", tasten, "--uhr", UHR};
    std::vector<char*> argv;
    argv.reserve(worte.size() + 1);
    for (const std::string& w : worte) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(121);
  }
  return kind;
}

TEST(Abbruch, KillWaehrendEinerDruckserieLaesstNurGanzeDrucke) {
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  std::string drucke;
  for (int n = 0; n < 400; ++n) drucke += "P";
  const fs::path ordner = o.pfad() / "Drucke";
  const std::string tasten = BIS_ZUM_MENUE + "E60" + drucke;
  for (const int nach_ms : {0, 1, 3, 7, 15, 30, 60}) {
    fs::remove_all(ordner);
    const pid_t kind = StarteImHintergrund(o, tasten);
    // Kill it `nach_ms` after its first print is there, within the series.
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Namen(ordner).empty() && std::chrono::steady_clock::now() < frist)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(nach_ms));
    kill(kind, SIGKILL);
    int status = 0;
    waitpid(kind, &status, 0);
    const std::vector<std::string> namen = Namen(ordner);
    EXPECT_FALSE(namen.empty()) << nach_ms << " ms";
    for (const std::string& name : namen) {
      EXPECT_TRUE(name.starts_with("NB4-") && name.ends_with(".png")) << name << " after " << nach_ms << " ms";
      EXPECT_TRUE(testhilfen::LiesPng((ordner / name).string()).has_value()) << name << " is complete";
    }
  }
}

// The new NB4.INI has no name while the dialog runs: a setup killed then
// (no destructor runs) leaves nothing; after J it replaces the old one.
TEST(Abbruch, NeueEinstellungenOhneNamenBisZumJa) {
  lauf::Ordner o;
  o.Schreibe("NB4.INI", "alt\r\n");
  plattform::Dateisystem dateien;
  const std::string ziel = (o.pfad() / "NB4.INI").string(), neu = (o.pfad() / "NB4.INI.neu").string();
  common::IniDatei datei(dateien, ziel, neu);
  ASSERT_TRUE(datei.Anlegen());
  datei.Zeile("Neustadt");
  EXPECT_EQ(Namen(o.pfad()), (std::vector<std::string>{"NB4.INI", "STERNE.DAT"}));
  ASSERT_EQ(datei.Uebernehmen(), common::Uebernahme::Ersetzt);
  EXPECT_EQ(o.Lies("NB4.INI"), "Neustadt\r\n");
  EXPECT_EQ(Namen(o.pfad()), (std::vector<std::string>{"NB4.INI", "STERNE.DAT"}));
}

}  // namespace
