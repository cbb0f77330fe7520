// nb4 headless around the start-up and the questions before the sky views:
// the catalogue check, the star-density question and the precession question.
#include <gtest/gtest.h>

#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

const std::string VORGABEN = "{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";
const std::string DICHTE_FRAGE = " S / 5 / 6      ?  ";

class Nb4Start : public testing::Test {
 protected:
  void SetUp() override { ordner_.Schreibe("NB4.INI", lauf::StandardIni()); }
  lauf::Ergebnis Starte(const std::string& tasten) { return ordner_.Starte(NB4_PROGRAMM, tasten); }
  lauf::Schirm Bild(const std::string& name) const { return ordner_.Bild(name); }

  lauf::Ordner ordner_;
};

TEST_F(Nb4Start, OhneSterndateiRoterSchirmUndQBeendet) {
  std::filesystem::remove(ordner_.pfad() / "STERNE.DAT");
  const lauf::Ergebnis e = Starte("{Bild}q");
  EXPECT_EQ(e.code, 0);
  const lauf::Schirm s = Bild("001");
  EXPECT_EQ(s.Text(10, 6, 42), "Die Datei Sterne.dat wurde nicht gefunden.");
  EXPECT_EQ(s.Attribut(10, 6), 0x4E);  // yellow on red
}

TEST_F(Nb4Start, SterndateiMitAnderenBuchstabenWirdGefunden) {
  std::filesystem::rename(ordner_.pfad() / "STERNE.DAT", ordner_.pfad() / "sterne.dat");
  const lauf::Ergebnis e = Starte("{Bild}");
  EXPECT_EQ(e.code, 3);
  EXPECT_EQ(Bild("001").Text(7, 7, 13), "IHRE EINGABEN");
}

struct FrageFall {
  const char* name;
  std::string jahr;
  std::string taste;
  bool praezession;
};

void PrintTo(const FrageFall& f, std::ostream* os) { *os << f.name; }

class Nb4Fragen : public Nb4Start, public testing::WithParamInterface<FrageFall> {};

// E and P ask for the star density (S, 5 or 6; other keys beep); E asks
// first about precession outside 1900 to 2100. The menu comes back after the
// chart's Esc, or after Esc on the planetarium's option screen.
TEST_P(Nb4Fragen, VorDenHimmelsansichten) {
  const FrageFall& f = GetParam();
  const std::string eingabe = f.jahr + "{Enter}" + VORGABEN.substr(7);
  const std::string praezession = f.praezession ? "J" : "";
  const lauf::Ergebnis e = Starte(eingabe + "{Bild}" + f.taste + "{Bild}" + praezession + "{Bild}x6{Esc}{Bild}");
  EXPECT_EQ(e.code, 3);
  const lauf::Schirm frage = Bild(f.praezession ? "003" : "002");
  const lauf::Schirm vorher = Bild(f.praezession ? "002" : "003");
  if (f.praezession) {
    EXPECT_EQ(vorher.Text(40, 19, 36), "Praezession berücksichtigen  J/N ?  "_cp);
  }
  EXPECT_EQ(frage.Text(20, 15, 19), DICHTE_FRAGE);
  EXPECT_EQ(frage.Text(18, 10, 1), "\xC9");
  EXPECT_EQ(frage.Attribut(45, 15), 0x9C);  // blinking light red on blue
  EXPECT_EQ(ordner_.Toene(), "440 25\n");   // the x
  EXPECT_EQ(Bild("004").Text(6, 7, 16), "Datenblatt f\x81r :");
}

INSTANTIATE_TEST_SUITE_P(Faelle, Nb4Fragen,
                         testing::Values(FrageFall{"E2024", "2024", "E", false}, FrageFall{"E1899", "1899", "e", true},
                                         FrageFall{"E2101", "2101", "E", true}, FrageFall{"E1900", "1900", "E", false},
                                         FrageFall{"P1899", "1899", "P", false}),
                         testnamen::NachName);

}  // namespace
