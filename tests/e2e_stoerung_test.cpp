// Every path on which the programs write a file, under a fault at each of
// its calls in turn (the preloaded library of tests/stoerung): a call that
// fails with an errno, or a kill -9 just before the call. Afterwards the
// file is the old or the new one and whole, nothing else is left, and what
// the user sees says which of the two it is.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

namespace fs = std::filesystem;

const std::string UHR = "2024-03-14 22:05";
const std::string BIS_ZUM_MENUE = "{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";
const std::string ALT = "alt\r\n";

// The errno of each kind of call when it fails: what a full disk, a broken
// disk or a network file system report.
const std::map<std::string, int> FEHLER = {
    {"write", ENOSPC}, {"fsync", EIO}, {"close", EIO}, {"rename", ENOSPC}, {"linkat", ENOSPC}};

enum class Art { Fehler, Kill };

struct Schreibweg {
  const char* name;
  const char* programm;
  std::string tasten;
  const char* ordner;  // the folder the file goes to, in the working folder ("" itself)
};

struct Fall {
  Schreibweg weg;
  Art art;
};

// A run of the program of `weg` in `o`, the library preloaded with `stoerung`.
lauf::Ergebnis Lauf(const lauf::Ordner& o, const Schreibweg& weg, std::vector<std::string> stoerung) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  // The sanitizers' runtime is not the first library then, which is as meant.
  stoerung.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0");
  stoerung.push_back(std::string("LD_PRELOAD=") + NB_STOERUNG);
  stoerung.push_back("NB_STOERUNG_ORDNER=" + (o.pfad() / weg.ordner).string());
  return o.Rufe(
      {weg.programm, "--ohne-fenster", "--tasten", weg.tasten, "--uhr", UHR, "--ausgabe", o.ausgabe().string()},
      stoerung);
}

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  for (std::size_t anfang = 0, ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
    zeilen.push_back(text.substr(anfang, ende - anfang));
  return zeilen;
}

// The names in `ordner` but those the test itself keeps there.
std::vector<std::string> Reste(const fs::path& ordner, const std::vector<std::string>& erwartet) {
  std::vector<std::string> reste;
  std::error_code fehler;
  for (const auto& e : fs::directory_iterator(ordner, fehler)) {
    const std::string name = e.path().filename().string();
    if (std::find(erwartet.begin(), erwartet.end(), name) == erwartet.end()) reste.push_back(name);
  }
  return reste;
}

std::size_t Stelle(const std::vector<std::string>& aufrufe, const std::string& name) {
  return static_cast<std::size_t>(std::find(aufrufe.begin(), aufrufe.end(), name) - aufrufe.begin()) + 1;
}

class Schreibfehler : public testing::TestWithParam<Fall> {
 protected:
  // The calls of an undisturbed run, in order.
  std::vector<std::string> Aufrufe(const lauf::Ordner& o) {
    const fs::path protokoll = o.pfad().string() + ".protokoll";
    fs::remove(protokoll);
    const lauf::Ergebnis e = Lauf(o, GetParam().weg, {"NB_STOERUNG_PROTOKOLL=" + protokoll.string()});
    EXPECT_GE(e.code, 0) << e.fehlerausgabe;
    std::vector<std::string> aufrufe = Zeilen(lauf::DateiLesen(protokoll));
    fs::remove(protokoll);
    return aufrufe;
  }
  // The disturbed run: call `nummer` (from 1) fails or is not reached.
  lauf::Ergebnis Gestoert(const lauf::Ordner& o, std::size_t nummer, const std::string& aufruf) {
    fs::remove_all(o.ausgabe());
    if (GetParam().art == Art::Kill)
      return Lauf(o, GetParam().weg, {"NB_STOERUNG_NUMMER=" + std::to_string(nummer), "NB_STOERUNG_ART=kill"});
    return Lauf(
        o, GetParam().weg,
        {"NB_STOERUNG_NUMMER=" + std::to_string(nummer), "NB_STOERUNG_ERRNO=" + std::to_string(FEHLER.at(aufruf))});
  }
};

TEST_P(Schreibfehler, AltOderNeuUndGesagt) {
  const Fall& f = GetParam();
  const bool setup = f.weg.ordner == std::string();
  lauf::Ordner o;
  o.Schreibe("NB4.INI", setup ? ALT : lauf::StandardIni());
  const fs::path ordner = o.pfad() / f.weg.ordner;
  // What the folder holds besides the file written.
  const std::vector<std::string> immer =
      setup ? std::vector<std::string>{"NB4.INI", "STERNE.DAT", "stderr.txt", "aus"} : std::vector<std::string>{};

  const std::vector<std::string> aufrufe = Aufrufe(o);
  ASSERT_FALSE(aufrufe.empty());
  // The calls from `benennen` to `benannt` give the new file its name (setup
  // links it beside NB4.INI and renames it over NB4.INI).
  const std::size_t benennen = Stelle(aufrufe, "linkat"), benannt = Stelle(aufrufe, setup ? "rename" : "linkat");
  ASSERT_LE(benannt, aufrufe.size());
  std::string neu;
  if (setup) {
    neu = o.Lies("NB4.INI");
    ASSERT_NE(neu, ALT);
  } else {
    const std::vector<std::string> drucke = Reste(ordner, immer);
    ASSERT_EQ(drucke.size(), 1u);
    neu = lauf::DateiLesen(ordner / drucke[0]);
    // The name is made durable too: the folder is synced after it.
    EXPECT_NE(std::find(aufrufe.begin() + static_cast<std::ptrdiff_t>(benannt), aufrufe.end(), "fsync"), aufrufe.end())
        << "no fsync after the link";
  }

  for (std::size_t n = 1; n <= aufrufe.size(); ++n) {
    const std::string& aufruf = aufrufe[n - 1];
    SCOPED_TRACE(std::to_string(n) + ". call: " + aufruf);
    if (setup)
      o.Schreibe("NB4.INI", ALT);
    else
      fs::remove_all(ordner);
    const lauf::Ergebnis e = Gestoert(o, n, aufruf);
    std::vector<std::string> reste = Reste(ordner, immer);
    // A kill just before the call, or a fault of the call: the new file is
    // there when it got its name before, and not when a call before failed.
    // Where the naming itself fails the other way of linking may still take.
    const bool ist_neu = setup ? o.Lies("NB4.INI") == neu : reste.size() == 1;
    if (n < benennen || n > benannt || f.art == Art::Kill) {
      EXPECT_EQ(ist_neu, n > benannt);
    }
    if (f.art == Art::Kill) {
      EXPECT_EQ(e.code, -1) << "killed";
      // Between the link and the rename setup's new file has its own name
      // for a moment: whole, and the old NB4.INI unchanged.
      if (setup && n == benannt) {
        EXPECT_EQ(reste, std::vector<std::string>{"NB4.INI.neu"});
        EXPECT_EQ(o.Lies("NB4.INI.neu"), neu);
        reste.clear();
      }
    }
    if (setup) {
      EXPECT_EQ(o.Lies("NB4.INI"), ist_neu ? neu : ALT);
      EXPECT_EQ(reste, std::vector<std::string>{});
    } else {
      ASSERT_EQ(reste.size(), ist_neu ? 1u : 0u);
      if (ist_neu) {
        EXPECT_EQ(lauf::DateiLesen(ordner / reste[0]), neu);
      }
    }
    if (f.art == Art::Kill) continue;
    EXPECT_EQ(e.code, setup ? 0 : 3) << e.fehlerausgabe;
    if (setup) {
      const lauf::Schirm ende = o.Bild("ende");
      EXPECT_EQ(ende.Text(6, 3, 23) == "Bitte starten Sie den N", ist_neu);
      EXPECT_EQ(ende.Text(5, 10, 38) == "Fehler beim Anlegen der Datei NB4.INI.", !ist_neu);
      // The folder's sync after the rename failed: a note says what that means.
      const bool hinweis = ist_neu && aufruf == "fsync";
      EXPECT_EQ(ende.Text(3, 7, 8) == "Hinweis:", hinweis);
    } else {
      EXPECT_EQ(o.Toene().find("440 25") != std::string::npos, !ist_neu) << "the error beep";
    }
  }
}

std::string Name(const testing::TestParamInfo<Fall>& info) {
  return testnamen::Aus(info.param.weg.name, info.param.art == Art::Kill ? "Kill" : "Fehler");
}

std::vector<Fall> Faelle() {
  const std::vector<Schreibweg> wege = {
      {"Setup", SETUP_PROGRAMM, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3FJ", ""},
      {"Ekliptik", NB4_PROGRAMM, BIS_ZUM_MENUE + "E60P", "Drucke"},
      {"Animation", NB4_PROGRAMM, BIS_ZUM_MENUE + "E60AP", "Drucke"},
      {"Sonnensystem", NB4_PROGRAMM, BIS_ZUM_MENUE + "SIP", "Drucke"},
      {"Jupitermonde", NB4_PROGRAMM, BIS_ZUM_MENUE + "JP", "Drucke"},
      {"Kalender", NB4_PROGRAMM, BIS_ZUM_MENUE + "KV{Warte 20000}P", "Drucke"},
      {"Planetarium", NB4_PROGRAMM, BIS_ZUM_MENUE + "PSPAP", "Drucke"},
  };
  std::vector<Fall> faelle;
  for (const Schreibweg& weg : wege)
    for (const Art art : {Art::Fehler, Art::Kill}) faelle.push_back({weg, art});
  return faelle;
}

INSTANTIATE_TEST_SUITE_P(Schreibwege, Schreibfehler, testing::ValuesIn(Faelle()), Name);

}  // namespace
