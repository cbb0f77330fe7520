// The command line of both programs: help, version, refused options, and the
// end without a display.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/hilfen/lauf.h"

namespace {

struct Programm {
  const char* name;
  const char* pfad;
  bool maus_und_drucker;  // the graphical views' options are its own
};

void PrintTo(const Programm& p, std::ostream* os) { *os << p.name; }

class Aufruf : public testing::TestWithParam<Programm> {
 protected:
  lauf::Ergebnis Rufe(std::vector<std::string> argumente, const std::vector<std::string>& umgebung = {}) {
    argumente.insert(argumente.begin(), GetParam().pfad);
    return ordner_.Rufe(argumente, umgebung);
  }
  lauf::Ordner ordner_;
};

// The mouse's and the printer's options belong to nb4 alone.
constexpr const char* MAUS_UND_DRUCKER[] = {"--maus", "--ohne-maus", "--drucker"};

TEST_P(Aufruf, HilfeZeigtJedeOptionUndEndetMitNull) {
  for (const char* option : {"--hilfe", "--help"}) {
    const lauf::Ergebnis e = Rufe({option});
    EXPECT_EQ(e.code, 0) << option;
    EXPECT_EQ(e.fehlerausgabe, "") << option;
    EXPECT_TRUE(e.ausgabe.starts_with(std::string("Aufruf: ") + GetParam().name + " [OPTION ...]")) << e.ausgabe;
    for (const char* genannt : {"--ohne-fenster", "--tasten FOLGE", "--tasten-datei DATEI", "--ausgabe ORDNER", "--uhr",
                                "--hilfe, --help", "--version"})
      EXPECT_NE(e.ausgabe.find(genannt), std::string::npos) << genannt;
    for (const char* genannt : MAUS_UND_DRUCKER)
      EXPECT_EQ(e.ausgabe.find(std::string("  ") + genannt + " ") != std::string::npos, GetParam().maus_und_drucker)
          << genannt;
  }
}

// setup has no graphical view: the mouse's and the printer's options are
// unknown to it, as any other.
TEST(AufrufSetup, MausUndDruckerSindUnbekannt) {
  lauf::Ordner ordner;
  for (const char* option : MAUS_UND_DRUCKER) {
    const lauf::Ergebnis e = ordner.Rufe({SETUP_PROGRAMM, "--ohne-fenster", "--tasten", "", option, "ziel"});
    EXPECT_EQ(e.code, 2) << option;
    EXPECT_TRUE(e.fehlerausgabe.starts_with(std::string("setup: unbekannte Option \u201e") + option + "\u201c\n"))
        << e.fehlerausgabe;
  }
}

// The version in the first line, the licence of the code after it.
TEST_P(Aufruf, VersionUndLizenz) {
  const lauf::Ergebnis e = Rufe({"--version"});
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.fehlerausgabe, "");
  ASSERT_TRUE(e.ausgabe.starts_with("NACHTBLICK 4.1 (Version 4.1.0, Commit ")) << e.ausgabe;
  const std::size_t erste = e.ausgabe.find(")\n");
  ASSERT_NE(erste, std::string::npos) << e.ausgabe;
  EXPECT_EQ(e.ausgabe.substr(erste + 2),
            "Lizenz: GPL-3.0-or-later (GNU GPL Version 3 oder neuer) <https://www.gnu.org/licenses/gpl-3.0.html>\n"
            "Dies ist freie Software: Sie d\u00fcrfen sie ver\u00e4ndern und weitergeben.\n"
            "Es gibt KEINE GARANTIE, soweit gesetzlich zul\u00e4ssig.\n");
}

TEST_P(Aufruf, UnbekannteOptionWirdAbgelehnt) {
  const lauf::Ergebnis e = Rufe({"--farbe"});
  EXPECT_EQ(e.code, 2);
  EXPECT_EQ(e.ausgabe, "");
  EXPECT_TRUE(
      e.fehlerausgabe.starts_with(std::string(GetParam().name) + ": unbekannte Option \u201e--farbe\u201c\nAufruf: "))
      << e.fehlerausgabe;
}

TEST_P(Aufruf, OptionOhneWertWirdAbgelehnt) {
  const lauf::Ergebnis e = Rufe({"--ohne-fenster", "--tasten"});
  EXPECT_EQ(e.code, 2);
  EXPECT_TRUE(e.fehlerausgabe.starts_with(std::string(GetParam().name) + ": --tasten erwartet einen Wert"))
      << e.fehlerausgabe;
}

// Without a display: one line that says why, exit 1, at once. No driver is
// asked for, and no variable names a display, or the one named does not answer.
TEST_P(Aufruf, OhneBildschirmEineZeileUndEins) {
  struct Fall {
    std::vector<std::string> umgebung;
    std::string grund;
  };
  const Fall faelle[] = {
      {{"DISPLAY", "WAYLAND_DISPLAY"}, "weder DISPLAY noch WAYLAND_DISPLAY gesetzt"},
      {{"DISPLAY=:4711", "WAYLAND_DISPLAY"}, "DISPLAY=:4711 antwortet nicht"},
  };
  for (const Fall& f : faelle) {
    std::vector<std::string> umgebung = f.umgebung;
    umgebung.insert(umgebung.end(), {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"});
    const auto anfang = std::chrono::steady_clock::now();
    const lauf::Ergebnis e = Rufe({}, umgebung);
    const auto dauer = std::chrono::steady_clock::now() - anfang;
    const std::string name = GetParam().name;
    EXPECT_EQ(e.code, 1) << f.grund;
    std::string soll = name;
    soll.append(": kein Bildschirm erreichbar (").append(f.grund).append("); ohne Fenster l\u00e4uft ");
    soll.append(name).append(" mit --ohne-fenster (siehe ").append(name).append(" --hilfe)\n");
    EXPECT_EQ(e.fehlerausgabe, soll);
    EXPECT_LT(dauer, std::chrono::seconds(1)) << f.grund;
  }
}

INSTANTIATE_TEST_SUITE_P(Programme, Aufruf,
                         testing::Values(Programm{"nb4", NB4_PROGRAMM, true}, Programm{"setup", SETUP_PROGRAMM, false}),
                         [](const testing::TestParamInfo<Programm>& fall) { return std::string(fall.param.name); });

// The ecliptic chart's switch is nb4's own argument, not an option.
TEST(AufrufNb4, SchalterMIstErlaubt) {
  lauf::Ordner ordner;
  for (const char* schalter : {"m", "M"}) {
    const lauf::Ergebnis e = ordner.Rufe({NB4_PROGRAMM, schalter, "--ohne-fenster", "--tasten", ""});
    EXPECT_EQ(e.code, 0) << schalter;  // the NB4.INI message
    EXPECT_EQ(e.fehlerausgabe.find("unbekannte"), std::string::npos) << schalter;
  }
}

}  // namespace
