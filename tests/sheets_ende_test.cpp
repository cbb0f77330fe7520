// The data sheets end to end: nb4 headless from the input dialog through the
// menu keys 1 to 9, M and A, checked on the snapshots of the sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

// Enter in the date and time fields (the clock proposes 14.3. of the year,
// 14.05), then Berlin from the place list.
std::string Beobachtung(const std::string& jahr = "") {
  // A given year is typed ahead of the first Enter, so it lands in the first field; an empty one
  // leaves that field to its proposed value.
  return (jahr.empty() ? "" : jahr) + "{Enter}{Enter}{Enter}{Enter}J9{Enter}";
}
constexpr const char* ENDE = "QJ";  // quit the menu, confirmed

// Runs nb4 with the keys in a fresh folder and returns the first snapshot.
lauf::Schirm Blatt(lauf::Ordner& o, const std::string& tasten) {
  o.Schreibe("NB4.INI", lauf::StandardIni());
  // The fixed clock makes the proposed date and time, and with them the sheet, the same on every
  // run.
  const lauf::Ergebnis e = o.Starte(NB4_PROGRAMM, tasten, "1992-03-14 14:05");
  // A wrong exit code does not stop the run here: the snapshot is still returned, and the callers
  // check its da before they look at the text.
  EXPECT_EQ(e.code, 0) << e.fehlerausgabe;
  return o.Bild("001");
}

// A text expected at (spalte, zeile) of the sheet, or expected not to be there.
struct Stelle {
  int spalte, zeile;
  std::string text;  // UTF-8
  // With false the case passes as soon as one cell differs from text.
  bool da = true;
};

// The keys are a complete session, since the program has to end by itself: input dialog, sheet,
// way back to the menu, ENDE.
struct Fall {
  const char* name;
  std::string tasten;
  std::vector<Stelle> stellen;
};

class Datenblatt : public testing::TestWithParam<Fall> {};

TEST_P(Datenblatt, ZeigtAnDerStelle) {
  lauf::Ordner o;
  const lauf::Schirm s = Blatt(o, GetParam().tasten);
  ASSERT_TRUE(s.da);
  for (const Stelle& st : GetParam().stellen) {
    // One byte of code page 437 is one screen cell, so the converted size is the number of columns
    // to read. In UTF-8 the degree sign alone would count as two.
    const std::string text = plattform::Utf8ZuCp437(st.text);
    EXPECT_EQ(s.Text(st.spalte, st.zeile, static_cast<int>(text.size())) == text, st.da)
        << "Spalte " << st.spalte << ", Zeile " << st.zeile << ": "
        << plattform::Cp437ZuUtf8(s.Text(st.spalte, st.zeile, static_cast<int>(text.size())));
  }
}

const Stelle UNGENAU = {28, 25, "  Koordinaten vor 1900 und nach 2040 ungenau !   "};
// The absent texts are only the beginnings of the present ones. A sheet that shows the notice with
// a changed ending would therefore still fail here.
const Stelle KEIN_UNGENAU = {28, 25, "  Koordinaten vor 1900", false};
const Stelle PRAEZESSION = {40, 19, "Die Praezession im Vergleich zum"};
const Stelle KEINE_PRAEZESSION = {40, 19, "Die Praezession", false};
const Stelle MENUE = {6, 7, "Datenblatt für :"};

// tasten has to leave the program in the menu, because the Q of ENDE is meant for the menu.
std::string Mit(const std::string& jahr, const std::string& tasten) { return Beobachtung(jahr) + tasten + ENDE; }

INSTANTIATE_TEST_SUITE_P(
    Faelle, Datenblatt,
    testing::Values(
        Fall{"Pluto1850", Mit("1850", "9{Bild}N"), {{4, 2, "   P L U T O"}, UNGENAU}},
        Fall{"Pluto2041", Mit("2041", "9{Bild}N"), {UNGENAU}},
        Fall{"Pluto1900", Mit("1900", "9{Bild}N"), {KEIN_UNGENAU}},
        Fall{"Pluto2040", Mit("2040", "9{Bild}N"), {KEIN_UNGENAU}},
        Fall{"Saturn1850", Mit("1850", "6{Bild}N"), {{4, 2, "   S A T U R N"}, KEIN_UNGENAU}},
        Fall{"EscBeiZeigenFuehrtInsMenue", Mit("", "3{Esc}{Bild}"), {MENUE}},
        Fall{"JBeiZeigenUndTasteFuehrtInsMenue", Mit("", "3Jx{Bild}"), {MENUE}},
        Fall{"TasteNachDemMondFuehrtInsMenue", Mit("", "M{Links}{Bild}"), {MENUE}},
        Fall{"KleinBuchstabenOeffnenDieBlaetter",
             Mit("", "m{Bild}xa99{Enter}5{Enter}N"),
             {{4, 2, "  D E R   M O N D  "}}},
        Fall{"Sirius2000",
             Mit("2000", "A99{Enter}44{Enter}{Bild}N"),
             {{40, 13, " Rektaszension     6 H 43.00 Min "},
              {40, 14, " Deklination     -16 ° 39.00 Min "},
              KEINE_PRAEZESSION}},
        Fall{"Sirius1990",
             Mit("1990", "A99{Enter}44{Enter}{Bild}N"),
             {PRAEZESSION,
              {40, 20, "Äquinoktium 2000 wurde berücksichtigt"},
              {40, 22, "2000  = Rektaszension =   6 H  43.00"},
              {40, 23, "        Deklination   = -16 °  39.00"},
              {40, 14, " Deklination     -16 ° 39.00", false}}},
        Fall{"Sirius2005",
             Mit("2005", "A99{Enter}44{Enter}{Bild}N"),
             {PRAEZESSION, {40, 23, "        Deklination   = -16 °  39.00"}}},
        Fall{"Menkar", Mit("2000", "A99{Enter}31{Enter}{Bild}N"), {{40, 14, " Deklination       3 ° 54.00 Min "}}},
        Fall{"SeiteZweiFuenfIstAldebaran",
             Mit("2000", "A99{Enter}5{Enter}{Bild}N"),
             {{4, 2, "    A L D E B A R A N"},
              {40, 16, "  Sternbild  = "},
              {40, 17, "    α   S T I E R"},
              {40, 13, " Rektaszension     4 H 33.00 Min "}}},
        Fall{"EigeneKoordinaten",
             Mit("", "A0{Enter}6.45{Enter}-16.43{Enter}{Bild}N"),
             {{4, 2, "    S T E R N    "},
              {40, 16, "  Sternbild", false},
              {40, 22, "2000  = Rektaszension =   6 H  45.00"},
              {40, 23, "        Deklination   = -16 °  43.00"}}},
        Fall{"Rektaszension24Angenommen",
             Mit("", "A0{Enter}24{Enter}{Bild}-16{Enter}N"),
             {{12, 15, "Deklination      "}}},
        Fall{"Rektaszension24_01Abgewiesen",
             Mit("", "A0{Enter}24.01{Enter}{Bild}24{Enter}-16{Enter}N"),
             {{12, 15, "Deklination", false}, {12, 13, "Rektaszension    "}}},
        Fall{"SuedlichUnterEinemGrad",
             Mit("", "A99{Enter}41{Enter}{Bild}N"),
             {{40, 14, " Deklination      -0 ° 36.27 Min "}, {40, 23, "        Deklination   =  -0 °  34.00"}}},
        Fall{"SeiteEinsWeistNummernAb",
             Mit("", "A26{Enter}{Bild}99{Enter}44{Enter}N"),
             {{3, 7, "01 .. Acrux          K. d. Suedens"}, {43, 15, "25 .. Gemma          αNoerdl.Krone"}}}),
    testnamen::NachName);

// One complete sheet of each kind for 14 March 1992, 14.05, Berlin, cell by
// cell (text and attributes) against the committed snapshot.
struct Vorlage {
  const char* name;  // tests/daten/datenblaetter/NAME.txt and .attr
  // Holds only the keys for the sheet itself; Mit puts the input dialog before them and the
  // quitting after them.
  std::string tasten;
};

class GanzesBlatt : public testing::TestWithParam<Vorlage> {};

TEST_P(GanzesBlatt, GleichtDerVorlageZelleFuerZelle) {
  lauf::Ordner o;
  // The empty year keeps the proposed date, the one the stored sheets were made for.
  const lauf::Schirm s = Blatt(o, Mit("", GetParam().tasten));
  const lauf::Schirm vorlage = lauf::SchirmLesen(std::string(NB_TESTDATEN) + "/datenblaetter", GetParam().name);
  ASSERT_TRUE(s.da);
  // Both screens must exist before the loop below indexes their rows.
  ASSERT_TRUE(vorlage.da);
  for (int zeile = 1; zeile <= 25; ++zeile) {
    // The screen counts rows from 1, the vector from 0. Both sides are converted to UTF-8, so a
    // failure prints readable text.
    EXPECT_EQ(plattform::Cp437ZuUtf8(s.zeilen[zeile - 1]), plattform::Cp437ZuUtf8(vorlage.zeilen[zeile - 1]))
        << "Zeile " << zeile;
    // Equal text says nothing about colours, so the attribute of each of the 80 columns is
    // compared as well.
    for (int spalte = 1; spalte <= 80; ++spalte)
      EXPECT_EQ(s.Attribut(spalte, zeile), vorlage.Attribut(spalte, zeile))
          << "Spalte " << spalte << ", Zeile " << zeile;
  }
}

// The planet and star sheets are left with N at their question, the moon sheet with a plain key.
INSTANTIATE_TEST_SUITE_P(Blaetter, GanzesBlatt,
                         testing::Values(Vorlage{"venus", "3{Bild}N"}, Vorlage{"mond", "M{Bild}x"},
                                         Vorlage{"sirius", "A99{Enter}44{Enter}{Bild}N"}),
                         testnamen::NachName);

}  // namespace
