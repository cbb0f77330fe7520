// The command line of both programs: help, version, refused options, and the
// end without a display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

struct Programm {
  const char* name;
  const char* pfad;
  bool maus_und_drucker;  // the graphical views' options are its own
};

void PrintTo(const Programm& p, std::ostream* os) { *os << p.name; }

class Aufruf : public testing::TestWithParam<Programm> {
 protected:
  // The program's path goes in front as the first argument, so callers pass only the options. An
  // entry of `umgebung` is either NAME=value, which sets a variable, or a bare NAME, which removes
  // it.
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
  // The comparison stops before the commit, which changes with the build. The licence text is then
  // compared exactly, starting two characters after the found position to skip the bracket and the
  // line end.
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
  // --tasten must stand last here: a word after it could be taken as its value.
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
  // The first case removes both variables. The second names an X display that does not answer and
  // removes WAYLAND_DISPLAY, so that a running Wayland session cannot open the window after all.
  const Fall faelle[] = {
      {{"DISPLAY", "WAYLAND_DISPLAY"}, "weder DISPLAY noch WAYLAND_DISPLAY gesetzt"},
      {{"DISPLAY=:4711", "WAYLAND_DISPLAY"}, "DISPLAY=:4711 antwortet nicht"},
  };
  for (const Fall& f : faelle) {
    std::vector<std::string> umgebung = f.umgebung;
    // An SDL driver set in the tester's own environment could let the program start without a
    // display, and the expected message would not come.
    umgebung.insert(umgebung.end(), {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"});
    // The steady clock does not jump when the system time is set, so the one-second limit below
    // measures real waiting.
    const auto anfang = std::chrono::steady_clock::now();
    const lauf::Ergebnis e = Rufe({}, umgebung);
    const auto dauer = std::chrono::steady_clock::now() - anfang;
    const std::string name = GetParam().name;
    EXPECT_EQ(e.code, 1) << f.grund;
    std::string soll = name;
    soll.append(": kein Bildschirm erreichbar (").append(f.grund).append("); ohne Fenster l\u00e4uft ");
    soll.append(name).append(" mit --ohne-fenster (siehe ").append(name).append(" --hilfe)\n");
    // Comparing the whole output, not just its start, also proves that no further line follows,
    // such as a driver's own message.
    EXPECT_EQ(e.fehlerausgabe, soll);
    EXPECT_LT(dauer, std::chrono::seconds(1)) << f.grund;
  }
}

// A value an option cannot take ends at once, in one line, with 2; the
// limits hold (a key file as long as the star catalogue may be, the years
// of the programs' range).
TEST_P(Aufruf, UnbrauchbarerWertEineZeileUndZwei) {
  struct Fall {
    std::vector<std::string> argumente;
    std::string meldung;  // after "NAME: "; empty: taken
  };
  const std::string kein_datum = "--uhr erwartet 'JJJJ-MM-TT HH:MM'";
  const std::string ausserhalb = "--uhr erwartet ein Jahr von -4713 bis 30000";
  const Fall faelle[] = {
      {{"--tasten-datei", "/dev/zero"}, "Tastendatei zu gro\u00df (h\u00f6chstens 16 MiB): /dev/zero"},
      {{"--uhr", "30001-01-01 00:00"}, ausserhalb},
      {{"--uhr", "-4714-12-31 23:59"}, ausserhalb},
      {{"--uhr", "2147483647-01-01 00:00"}, ausserhalb},
      {{"--uhr", "99999999999-01-01 00:00"}, kein_datum},
      {{"--uhr", "2024-03-14 14:05 Uhr"}, kein_datum},
      {{"--uhr", "2023-02-29 12:00"}, "--uhr: \u201e2023-02-29 12:00\u201c ist kein Datum mit Uhrzeit"},
      {{"--uhr", "2024-03-14 24:00"}, "--uhr: \u201e2024-03-14 24:00\u201c ist kein Datum mit Uhrzeit"},
      {{"--ausgabe", "/dev/null/aus"}, "--ausgabe: der Ordner \u201e/dev/null/aus\u201c l\u00e4sst sich nicht anlegen"},
      {{"--uhr", "-4713-01-01 00:00"}, ""},
      {{"--uhr", "30000-12-31 23:59"}, ""},
      {{"--uhr", "2024-02-29 12:00"}, ""},
  };
  ordner_.Frist(60);  // an endless key file must not hold the test
  for (const Fall& f : faelle) {
    std::vector<std::string> argumente = {"--ohne-fenster", "--tasten", ""};
    argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
    const lauf::Ergebnis e = Rufe(argumente);
    const std::string fall = f.argumente.back();
    if (f.meldung.empty()) {
      EXPECT_NE(e.code, 2) << fall << ": " << e.fehlerausgabe;
      EXPECT_GE(e.code, 0) << fall << ": " << e.fehlerausgabe;
      continue;
    }
    EXPECT_EQ(e.code, 2) << fall;
    EXPECT_EQ(e.fehlerausgabe, std::string(GetParam().name) + ": " + f.meldung + "\n") << fall;
  }
}

INSTANTIATE_TEST_SUITE_P(Programme, Aufruf,
                         testing::Values(Programm{"nb4", NB4_PROGRAMM, true}, Programm{"setup", SETUP_PROGRAMM, false}),
                         [](const testing::TestParamInfo<Programm>& fall) { return std::string(fall.param.name); });

// The ecliptic chart's switch is nb4's own argument, not an option.
TEST(AufrufNb4, SchalterMIstErlaubt) {
  lauf::Ordner ordner;
  for (const char* schalter : {"m", "M"}) {
    // This test writes no NB4.INI, so the program ends with its message and code 0 before it needs
    // a key from the empty sequence. A refused argument would end with code 2.
    const lauf::Ergebnis e = ordner.Rufe({NB4_PROGRAMM, schalter, "--ohne-fenster", "--tasten", ""});
    EXPECT_EQ(e.code, 0) << schalter;  // the NB4.INI message
    EXPECT_EQ(e.fehlerausgabe.find("unbekannte"), std::string::npos) << schalter;
  }
}

// The launcher without HOME takes the home of the password database, and
// without that the current folder, with a note. No display: setup's one
// line, exit 1, and the working folder made where it belongs.
struct StarterFall {
  const char* name;
  const char* getent;   // the answer of getent for the user
  const char* arbeit;   // the working folder made, in the test's folder
  const char* hinweis;  // the launcher's own line before setup's; "" none
};

class StarterOhneHome : public testing::TestWithParam<StarterFall> {};

TEST_P(StarterOhneHome, FindetEinenOrdner) {
  const StarterFall& f = GetParam();
  lauf::Ordner o;
  // getent as the password database answers for the user.
  const std::filesystem::path bin = o.pfad() / "bin";
  std::filesystem::create_directory(bin);
  std::string antwort = f.getent;
  const std::string heim = "{heim}";
  if (const std::size_t stelle = antwort.find(heim); stelle != std::string::npos)
    antwort.replace(stelle, heim.size(), (o.pfad() / "heim").string());
  lauf::DateiSchreiben(bin / "getent", "#!/bin/sh\n" + antwort + "\n");
  std::filesystem::permissions(bin / "getent", std::filesystem::perms::owner_all);
  const char* pfad = std::getenv("PATH");
  const lauf::Ergebnis e = o.Rufe({NB_STARTER}, {"HOME", "DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                                 "PATH=" + bin.string() + ":" + (pfad ? pfad : "/usr/bin:/bin")});
  EXPECT_EQ(e.code, 1) << e.fehlerausgabe;
  EXPECT_TRUE(std::filesystem::exists(o.pfad() / f.arbeit / "STERNE.DAT")) << f.arbeit;
  const std::string setup = "setup: kein Bildschirm erreichbar";
  EXPECT_EQ(e.fehlerausgabe.substr(0, e.fehlerausgabe.find(setup)), f.hinweis);
  EXPECT_NE(e.fehlerausgabe.find(setup), std::string::npos) << e.fehlerausgabe;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StarterOhneHome,
    testing::Values(StarterFall{"Passwortdatenbank", "echo 'nutzer:x:1000:1000::{heim}:/bin/sh'", "heim/nachtblick",
                                ""},
                    StarterFall{"AktuellerOrdner", "exit 2", "nachtblick",
                                "nachtblick-starten: HOME ist nicht gesetzt und kein Heimatordner bekannt; es gilt der "
                                "aktuelle Ordner\n"}),
    testnamen::NachName);

}  // namespace
