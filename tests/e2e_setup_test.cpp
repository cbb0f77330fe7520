// setup headless: the file it writes, and the old NB4.INI kept safe until
// the answers are confirmed.
#include <gtest/gtest.h>

#include <regex>

#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

// Enter in the eight fields of the two places.
const std::string ORTE_VORGABEN = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";

// Splits at CR LF and drops the two bytes, so a lone LF stays inside its line. Text after the last
// CR LF is left out of the result: "a\r\nb" gives one line, "a", and the check below fails with 3
// against 4. Empty input gives no lines and passes that check.
std::vector<std::string> Zeilen(const std::string& inhalt) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = inhalt.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2)
    zeilen.push_back(inhalt.substr(anfang, ende - anfang));
  // Not fatal: the caller still gets the lines found so far, so its own checks on count and
  // content run too.
  EXPECT_EQ(anfang, inhalt.size()) << "the last line ends with CR LF";
  return zeilen;
}

// GoogleTest builds a new fixture object for each test, so tests share no ordner_. Old files and
// blocking directories have to be put there before Starte; Ini and Dateien then look at what the
// run left.
class Setup : public testing::Test {
 protected:
  lauf::Ergebnis Starte(const std::string& tasten) { return ordner_.Starte(SETUP_PROGRAMM, tasten); }
  std::vector<std::string> Ini() const { return Zeilen(ordner_.Lies("NB4.INI")); }
  // Shows leftovers as well as results: a temporary NB4.INI.neu that a run failed to clear away
  // would appear in this list.
  std::vector<std::string> Dateien() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner_.pfad()))
      // The folder's own files: the output, the error log and the catalogue beside the programs.
      if (e.path().filename() != "aus" && e.path().filename() != "stderr.txt" && e.path().filename() != "STERNE.DAT")
        namen.push_back(e.path().filename());
    // directory_iterator gives no fixed order, so the names are sorted before they are compared
    // with a list.
    std::sort(namen.begin(), namen.end());
    return namen;
  }

  lauf::Ordner ordner_;
};

void ErwarteStandardDatei(const std::vector<std::string>& zeilen) {
  const std::vector<std::string> standard = Zeilen(lauf::StandardIni());
  ASSERT_EQ(zeilen.size(), 20u);
  for (std::size_t n = 0; n < 14; ++n) EXPECT_EQ(zeilen[n], standard[n]) << "line " << n + 1;
  // Five whole numbers from 0 to 9998 in 6 columns, then the closing line.
  for (std::size_t n = 14; n < 19; ++n) {
    // The pattern alone would take 3 to 9 characters; together with the size check it means
    // right-aligned in 6 columns, such as five blanks and "7" or two blanks and "9998".
    EXPECT_TRUE(std::regex_match(zeilen[n], std::regex(" {2,5}[0-9]{1,4}"))) << zeilen[n];
    EXPECT_EQ(zeilen[n].size(), 6u);
    // Four digits would still let 9999 through, hence the separate upper limit.
    EXPECT_LE(std::stoi(zeilen[n]), 9998);
  }
  EXPECT_EQ(zeilen[19], "NACHTBLICK 4.1 - Einstellungen");
}

// {Bild} stands between the colour answer and the final J, so picture 001 holds the filled-in form
// with the last question still open.
TEST_F(Setup, EnterUeberallSchreibtDieStandarddatei) {
  const lauf::Ergebnis e = Starte(ORTE_VORGABEN + "3F{Bild}J");
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.fehlerausgabe, "");
  ErwarteStandardDatei(Ini());
  EXPECT_EQ(Dateien(), std::vector<std::string>{"NB4.INI"});
  const lauf::Schirm frage = ordner_.Bild("001");
  EXPECT_EQ(frage.Text(1, 1, 33), "Setup-Programm für NACHTBLICK 4.0"_cp);
  EXPECT_EQ(frage.Text(48, 8, 11), "Münster    "_cp);
  EXPECT_EQ(frage.Text(48, 12, 11), "St. Lucia  ");
  EXPECT_EQ(frage.Text(2, 23, 42), "Darstellung in Farbe oder Monochrom  F/M ?");
  EXPECT_EQ(frage.Text(74, 23, 1), "F");
  EXPECT_EQ(frage.Text(45, 25, 29), "Alles korrekt    J/N   ?     ");
  EXPECT_TRUE(frage.Einfarbig(1, 1, 80, 0x1F));
  const lauf::Schirm ende = ordner_.Bild("ende");
  EXPECT_EQ(ende.Text(3, 3, 61), "   Bitte starten Sie den NACHTBLICK jetzt mit   NB4  <RETURN>");
}

// The x and the Enter are no answer to the last question; N leads back to the places. The two
// passes differ in printer and monitor (1 and M, then 3 and F), so lines kept from the first pass
// would show up in the contents or in the count of 20.
TEST_F(Setup, NeinUndDannJaGibtZwanzigZeilen) {
  const lauf::Ergebnis e = Starte(ORTE_VORGABEN + "1Mx{Enter}N" + ORTE_VORGABEN + "3FJ");
  EXPECT_EQ(e.code, 0);
  ErwarteStandardDatei(Ini());
}

TEST_F(Setup, UnterbrechungLaesstDieAlteDateiStehen) {
  ordner_.Schreibe("NB4.INI", "alt\r\n");
  const lauf::Ergebnis e = Starte(ORTE_VORGABEN + "3F");
  EXPECT_EQ(e.code, 3);
  EXPECT_EQ(ordner_.Lies("NB4.INI"), "alt\r\n");
  EXPECT_EQ(Dateien(), std::vector<std::string>{"NB4.INI"});
}

// Ctrl+C breaks setup off (Ctrl-Break checking stays on there): exit code
// 0, the old file stays and the new one beside it is gone.
TEST_F(Setup, StrgCBrichtAbUndLaesstDieAlteDateiStehen) {
  ordner_.Schreibe("NB4.INI", "alt\r\n");
  // Ctrl+C arrives in place of the F or M answer; the ^C checked below stands in column 74 of row
  // 23, where that answer is otherwise shown.
  const lauf::Ergebnis e = Starte(ORTE_VORGABEN + "3\x03");
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.fehlerausgabe, "");
  EXPECT_EQ(ordner_.Lies("NB4.INI"), "alt\r\n");
  EXPECT_EQ(Dateien(), std::vector<std::string>{"NB4.INI"});
  EXPECT_EQ(ordner_.Bild("ende").Text(74, 23, 2), "^C");
}

// The existing file is matched without regard to case and keeps its spelling: a second file named
// NB4.INI would make the list two names long.
TEST_F(Setup, ErsetztEineKleingeschriebeneDatei) {
  ordner_.Schreibe("nb4.ini", "alt\r\n");
  EXPECT_EQ(Starte(ORTE_VORGABEN + "3FJ").code, 0);
  EXPECT_EQ(Dateien(), std::vector<std::string>{"nb4.ini"});
  ErwarteStandardDatei(Zeilen(ordner_.Lies("nb4.ini")));
}

// A directory occupying the name NB4.INI.neu keeps the new file from being created. No keys are
// given, so code 0 instead of 3 shows that the program stops before it waits for input.
TEST_F(Setup, NichtAnlegbareDateiMeldetUndLaesstDieAlteStehen) {
  ordner_.Schreibe("NB4.INI", "alt\r\n");
  std::filesystem::create_directory(ordner_.pfad() / "NB4.INI.neu");
  const lauf::Ergebnis e = Starte("");
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.fehlerausgabe,
            "Setup-Programm für NACHTBLICK 4.0\nFehler beim Anlegen der Datei NB4.INI.     Programmabbruch.\n");
  EXPECT_EQ(ordner_.Bild("ende").Text(5, 10, 60), "Fehler beim Anlegen der Datei NB4.INI.     Programmabbruch. ");
  EXPECT_EQ(ordner_.Lies("NB4.INI"), "alt\r\n");
  EXPECT_TRUE(std::filesystem::is_directory(ordner_.pfad() / "NB4.INI.neu"));
}

// Here the directory has the name of the final file: the new file can be written, and the failure
// comes when it is to take its place after J. The full key sequence is therefore needed, and the
// list shows that NB4.INI.neu is gone.
TEST_F(Setup, NichtErsetzbareDateiMeldetBeimAbschluss) {
  std::filesystem::create_directory(ordner_.pfad() / "NB4.INI");
  const lauf::Ergebnis e = Starte(ORTE_VORGABEN + "3FJ");
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(ordner_.Bild("ende").Text(5, 10, 38), "Fehler beim Anlegen der Datei NB4.INI.");
  EXPECT_TRUE(std::filesystem::is_directory(ordner_.pfad() / "NB4.INI"));
  EXPECT_EQ(Dateien(), std::vector<std::string>{"NB4.INI"});
}

struct DruckerFall {
  std::string taste;
  std::vector<std::string> zeilen;  // NB4.INI lines 9 to 13
};

class SetupDrucker : public Setup, public testing::WithParamInterface<DruckerFall> {};

TEST_P(SetupDrucker, SteuerzeichenUndTyp) {
  ASSERT_EQ(Starte(ORTE_VORGABEN + GetParam().taste + "MJ").code, 0);
  const std::vector<std::string> zeilen = Ini();
  ASSERT_EQ(zeilen.size(), 20u);
  EXPECT_EQ(std::vector<std::string>(zeilen.begin() + 8, zeilen.begin() + 13), GetParam().zeilen);
  EXPECT_EQ(zeilen[13], "Mono ");
}

// The literals are split because a hex escape takes in every hex digit that follows: "\x1b3" would
// be read as one escape instead of ESC and the digit 3.
const std::string G24 = "\x1b*'",
                  Z24 =
                      "\x1b"
                      "3\x13",
                  N = "\x1b"
                      "2",
                  R = "\x1b@";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, SetupDrucker,
                         testing::Values(DruckerFall{"1",
                                                     {"\x1bZ", "\x1b\x33\x18",  // ESC 3 24
                                                      N, R, "Nadel_9"}},
                                         DruckerFall{"2",
                                                     {"\x1bZ", "\x1b\x33\x15",  // ESC 3 21
                                                      N, R, "Nadel_9"}},
                                         DruckerFall{"3", {G24, Z24, N, R, "Nadel24"}},
                                         DruckerFall{"5", {G24, Z24, N, R, "Nadel24"}},
                                         DruckerFall{"e", {G24, Z24, N, R, "Nadel24"}},
                                         DruckerFall{"8", {G24, Z24, N, R, "HPLaser"}},
                                         DruckerFall{"9", {G24, Z24, N, R, "HP_Jet "}},
                                         DruckerFall{"0", {G24, Z24, N, R, "NOPrint"}},
                                         DruckerFall{"x", {G24, Z24, N, R, "   "}},
                                         DruckerFall{"{Enter}", {G24, Z24, N, R, "   "}}),
                         [](const auto& i) { return testnamen::Text(i.param.taste); });
// clang-format on

// An arrow key is one key: its second byte (0x4D, an "M") is no answer to the
// monitor question.
TEST_F(Setup, PfeiltasteAlsDruckerwahlIstEineTaste) {
  ASSERT_EQ(Starte(ORTE_VORGABEN + "{Rechts}FJ").code, 0);
  const std::vector<std::string> zeilen = Ini();
  ASSERT_EQ(zeilen.size(), 20u);
  // The same blank type as for the unlisted key x: the arrow was taken as the printer answer, and
  // the F after it reached the monitor question.
  EXPECT_EQ(zeilen[12], "   ");
  EXPECT_EQ(zeilen[13], "Color");
}

struct OrtFall {
  const char* name;
  std::string tasten;               // the eight fields of the places
  std::vector<std::string> zeilen;  // NB4.INI lines 1 to 8
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of OrtFall;
// failures then show the case name.
void PrintTo(const OrtFall& f, std::ostream* os) { *os << f.name; }

class SetupOrte : public Setup, public testing::WithParamInterface<OrtFall> {};

// The expected lines are written in UTF-8 and converted to code page 437 first, where ü and ö are
// one byte each; unconverted, "Köln" would not match.
TEST_P(SetupOrte, NamenUndZahlen) {
  ASSERT_EQ(Starte(GetParam().tasten + "3FJ").code, 0);
  const std::vector<std::string> zeilen = Ini();
  ASSERT_EQ(zeilen.size(), 20u);
  std::vector<std::string> erwartet;
  for (const std::string& z : GetParam().zeilen) erwartet.push_back(plattform::Utf8ZuCp437(z));
  EXPECT_EQ(std::vector<std::string>(zeilen.begin(), zeilen.begin() + 8), erwartet);
}

// Names are cut or padded to 11 characters. A refused number is asked for again, so such cases
// carry an extra entry: -1 is refused as the first place's zone and 2 follows, while the second
// place takes -1. In Laenge180UndBereiche, 180, 90 and 12 are accepted, whereas -181, -91 and 13
// are refused and replaced by -180, -90 and -9. The zone field holds two characters, so -12 ends
// up as -1. A typed 0 is a value of its own and does not bring back the default as a bare Enter
// does.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SetupOrte,
    testing::Values(OrtFall{"NameWirdGekuerzt",
                            "Frankfurt am Main{Enter}{Enter}{Enter}{Enter}Köln{Enter}{Enter}{Enter}{Enter}",
                            {"Frankfurt a", "  -7.36", " 52.00", "  1", "Köln       ", "  61.00", " 14.00", " -4"}},
                    OrtFall{"ZoneMinus1NurFuerOrt2",
                            "{Enter}{Enter}{Enter}-1{Enter}2{Enter}{Enter}{Enter}{Enter}-1{Enter}",
                            {"Münster    ", "  -7.36", " 52.00", "  2", "St. Lucia  ", "  61.00", " 14.00", " -1"}},
                    OrtFall{"Minus12PasstNichtInsFeld",
                            "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}-12{Enter}",
                            {"Münster    ", "  -7.36", " 52.00", "  1", "St. Lucia  ", "  61.00", " 14.00", " -1"}},
                    OrtFall{"Laenge180UndBereiche",
                            "{Enter}180{Enter}90{Enter}12{Enter}{Enter}-181{Enter}-180{Enter}-91{Enter}-90{Enter}13{"
                            "Enter}-9{Enter}",
                            {"Münster    ", " 180.00", " 90.00", " 12", "St. Lucia  ", "-180.00", "-90.00", " -9"}},
                    OrtFall{"Null",
                            "{Enter}0{Enter}0{Enter}0{Enter}{Enter}{Enter}{Enter}{Enter}",
                            {"Münster    ", "   0.00", "  0.00", "  0", "St. Lucia  ", "  61.00", " 14.00", " -4"}}),
    testnamen::NachName);

}  // namespace
