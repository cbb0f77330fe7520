// nb4 headless from start-up to the end: NB4.INI, the input dialog, the menu
// and the quit box, checked on the snapshots.
#include <gtest/gtest.h>

#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

// The first input dialog with Enter everywhere and the coordinates typed (N).
const std::string VORGABEN = "{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";

// Base fixture of the suites below. Googletest builds a fresh object for each test, so each run
// has its own working folder and snapshots. A test first changes files in that folder if it needs
// to, then calls Starte, and only then reads snapshots through Bild or beeps through
// ordner_.Toene().
class Nb4 : public testing::Test {
 protected:
  // Runs before the test body, so a test that needs another NB4.INI overwrites, renames or removes
  // this one before it calls Starte.
  void SetUp() override { ordner_.Schreibe("NB4.INI", lauf::StandardIni()); }
  // Passes only the keys. The date 14. 3. 2024, 14.05, expected below wherever Enter accepts the
  // proposals, therefore depends on the defaults of Ordner::Starte.
  lauf::Ergebnis Starte(const std::string& tasten) { return ordner_.Starte(NB4_PROGRAMM, tasten); }
  // Snapshots are numbered in the order of the {Bild} marks in the key string, from "001"; "ende"
  // is the screen at the end of the program.
  lauf::Schirm Bild(const std::string& name) const { return ordner_.Bild(name); }

  lauf::Ordner ordner_;
};

// Code 3 with this message means the keys ran out while nb4 was still waiting for one. A test that
// ends on a {Bild} thus also proves that the program neither quit nor wrote anything else to
// stderr.
void ErwarteWartend(const lauf::Ergebnis& e) {
  EXPECT_EQ(e.code, 3);
  EXPECT_EQ(e.fehlerausgabe, "Tastenfolge zu Ende\n");
}

TEST_F(Nb4, OhneNb4IniDieMeldungUndEnde) {
  std::filesystem::remove(ordner_.pfad() / "NB4.INI");
  // No keys at all: if nb4 waited for one here, the run would end with code 3 instead of 0.
  const lauf::Ergebnis e = Starte("");
  EXPECT_EQ(e.code, 0);
  // The message goes to stderr as well, for the script that started nb4.
  EXPECT_EQ(e.fehlerausgabe,
            "Die Datei \"NB4.INI wurde nicht gefunden.\n"
            "Bitte führen Sie zunächst SETUP.EXE aus.   Der NACHTBLICK wurde beendet.\n"
            "Um SETUP zu starten, tippen Sie jetzt bitte \"setup\" ein und drücken\n"
            "danach die Eingabetaste.\n");
  const lauf::Schirm s = Bild("ende");
  EXPECT_EQ(s.Text(1, 3, 42), "  Die Datei \"NB4.INI wurde nicht gefunden.");
  // The screen holds code page 437 with one byte per cell, hence _cp. The length counts cells:
  // this line has 72, though its two umlauts make it 74 bytes in UTF-8.
  EXPECT_EQ(s.Text(3, 5, 72), "Bitte führen Sie zunächst SETUP.EXE aus.   Der NACHTBLICK wurde beendet."_cp);
  EXPECT_EQ(s.Text(3, 8, 67), "Um SETUP zu starten, tippen Sie jetzt bitte \"setup\" ein und drücken"_cp);
  EXPECT_EQ(s.Text(3, 9, 25), "danach die Eingabetaste. ");
  EXPECT_EQ(s.Text(1, 1, 80), std::string(80, ' '));
}

// A faulty catalogue: the message stays until a key, and goes to stderr too.
TEST_F(Nb4, FehlerhafterKatalogMeldetAufStderr) {
  const std::string katalog = ordner_.Lies("STERNE.DAT");
  std::size_t ende = 0;
  // Each pass moves ende to the start of the next line, so after 3344 passes the substr below
  // keeps exactly 3344 lines. The catalogue must have at least that many: a failed find gives
  // npos, and npos + 1 wraps to 0, which would restart the count at the top.
  for (int zeile = 0; zeile < 3344; ++zeile) ende = katalog.find('\n', ende) + 1;
  ordner_.Schreibe("STERNE.DAT", katalog.substr(0, ende));  // the last star is missing
  // The single key answers the message. Code 0 shows that it was enough to end the program.
  const lauf::Ergebnis e = Starte("x");
  EXPECT_EQ(e.code, 0);
  EXPECT_TRUE(e.fehlerausgabe.starts_with("Fehler bei der Datei STERNE.DAT !\nStern-Nummer     =   3343\n"))
      << e.fehlerausgabe;
  EXPECT_TRUE(e.fehlerausgabe.ends_with("Jeder Tastendruck beendet das Programm !\n")) << e.fehlerausgabe;
}

// One damaged line of NB4.INI: zeile counts from 1, and inhalt replaces the text of that line
// without its line end.
struct DefektFall {
  const char* name;
  int zeile;
  std::string inhalt;
};

// Googletest finds this overload by argument type and prints the case name in its messages instead
// of the bytes of the struct.
void PrintTo(const DefektFall& f, std::ostream* os) { *os << f.name; }

// Nb4 already derives from testing::Test, so only WithParamInterface is added; TestWithParam would
// bring in a second Test base.
class Nb4Defekt : public Nb4, public testing::WithParamInterface<DefektFall> {};

TEST_P(Nb4Defekt, ZeigtDieMeldungUndEndet) {
  std::string ini = lauf::StandardIni();
  std::size_t anfang = 0;
  // Finds the start of the line: for zeile 2 one pass leaves anfang just behind the first line
  // end, for zeile 1 there would be none and anfang stays 0.
  for (int n = 1; n < GetParam().zeile; ++n) anfang = ini.find("\r\n", anfang) + 2;
  // Replaces up to but not including the line end, so the lines after it keep their numbers and
  // only this one is faulty.
  ini.replace(anfang, ini.find("\r\n", anfang) - anfang, GetParam().inhalt);
  ordner_.Schreibe("NB4.INI", ini);
  const lauf::Ergebnis e = Starte("");
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.fehlerausgabe,
            "Die Datei NB4.INI ist defekt. Bitte starten Sie SETUP.EXE.\nDas Programm wurde beendet.\n");
  const lauf::Schirm s = Bild("ende");
  EXPECT_EQ(s.Text(1, 10, 65), "     Die Datei NB4.INI ist defekt. Bitte starten Sie SETUP.EXE.  ");
  // On the screen an empty row separates the two sentences, while on stderr they follow each other
  // directly.
  EXPECT_EQ(s.Text(1, 11, 80), std::string(80, ' '));
  EXPECT_EQ(s.Text(1, 12, 40), "         Das Programm wurde beendet.    ");
}

// The names become part of the test names, so they must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, Nb4Defekt,
                         testing::Values(DefektFall{"LaengeMitBlankDahinter", 2, "  -7.36 "},
                                         DefektFall{"BreiteMitBuchstaben", 7, "vierzehn"}),
                         [](const testing::TestParamInfo<DefektFall>& fall) { return std::string(fall.param.name); });

TEST_F(Nb4, DateinameOhneRuecksichtAufGrossUndKlein) {
  // SetUp has written the upper-case name; after the rename only the lower-case one is there on a
  // file system that tells them apart.
  std::filesystem::rename(ordner_.pfad() / "NB4.INI", ordner_.pfad() / "nb4.ini");
  ErwarteWartend(Starte("{Bild}"));
  EXPECT_EQ(Bild("001").Text(7, 7, 13), "IHRE EINGABEN");
}

TEST_F(Nb4, ErsterDialogMitHinweisZweiterMitDenDaten) {
  // The first snapshot is taken before any key is read. The defaults then lead to the menu, where
  // N opens the dialog again, now with the place in row 23 instead of the hint.
  ErwarteWartend(Starte("{Bild}" + VORGABEN + "N{Bild}"));
  EXPECT_EQ(Bild("001").Text(5, 23, 68), "Bitte Ausgangsdaten eingeben oder Vorgaben mit <RETURN> übernehmen !"_cp);
  EXPECT_EQ(Bild("002").Text(5, 23, 24), "Beobachtungs - Ort    : ");
  EXPECT_EQ(Bild("002").Text(7, 7, 13), "IHRE EINGABEN");
}

// Columns and rows count from 1. In the attribute the low half is the text colour and the high
// half the background plus the blink bit: 0x1F is white on blue, 0x9C blinking light red on blue.
struct MenueText {
  int spalte, zeile;
  uint8_t attribut;  // on blue
  std::string text;  // UTF-8
};

TEST_F(Nb4, MenueTextFuerTextUndFarbeFuerFarbe) {
  ErwarteWartend(Starte(VORGABEN + "{Bild}"));
  const lauf::Schirm s = Bild("001");
  ASSERT_TRUE(s.da);
  const std::vector<MenueText> texte = {
      {6, 7, 0x1F, "Datenblatt für :"},
      {6, 9, 0x1E, "Sonne            =       1"},
      {6, 10, 0x1E, "Merkur           =       2"},
      {6, 11, 0x1E, "Venus            =       3"},
      {6, 12, 0x1E, "Mars             =       4"},
      {6, 13, 0x1E, "Jupiter          =       5"},
      {6, 14, 0x1E, "Saturn           =       6"},
      {6, 15, 0x1E, "Uranus           =       7"},
      {6, 16, 0x1E, "Neptun           =       8"},
      {6, 17, 0x1E, "Pluto            =       9"},
      {6, 18, 0x1E, "Mond             =       M"},
      {6, 19, 0x1E, "Ausgewählte Sterne   =   A"},
      {41, 7, 0x1F, "Graphische Darstellungen  :"},
      {41, 9, 0x1E, "Stellung der Planeten     =    S"},
      {41, 10, 0x1E, "Bahn der Jupiter-Monde    =    J"},
      {41, 11, 0x1E, "Grafik der Ekliptik       =    E"},
      {41, 12, 0x1E, "Astronomischer Kalender   =    K"},
      {41, 14, 0x1E, "Planetarium               =    P"},
      {41, 16, 0x1B, "Neues Datum, neuer Ort    =    N"},
      {41, 17, 0x1B, "Ende                      =    Q"},
      {41, 19, 0x1F, "Ihre Auswahl       :         "},
      {70, 19, 0x9C, "[   ]   "},
      {5, 22, 0x1F, "Berechnungs-Zeitpunkt :    14.  3.  2024     14.05 Uhr    13.05 h (UTC)"},
      {5, 23, 0x1F, "Beobachtungs - Ort    :    52.00°  Nord      7.00°  Ost      "},
      {10, 3, 0x1F, "      N A C H T B L I C K   4 . 1       "},
  };
  for (const MenueText& t : texte) {
    // Converted before measuring, because the length must count cells: "Datenblatt für :" has 17
    // bytes in UTF-8 but 16 on the screen.
    const std::string text = plattform::Utf8ZuCp437(t.text);
    const int laenge = static_cast<int>(text.size());
    EXPECT_EQ(s.Text(t.spalte, t.zeile, laenge), text) << t.text;
    EXPECT_TRUE(s.Einfarbig(t.spalte, t.zeile, laenge, t.attribut)) << t.text;
  }
  // The numbers 1 to 9 start in column 2 with the name in 14 columns.
  EXPECT_EQ(s.Text(2, 9, 4), "    ");
  // The frame in yellow, the title band in light cyan.
  EXPECT_EQ(s.Text(1, 5, 80), "\xCC" + std::string(34, '\xCD') + "\xCB" + std::string(42, '\xCD') + "\xB9 ");
  EXPECT_TRUE(s.Einfarbig(1, 5, 79, 0x1E));
  EXPECT_TRUE(s.Einfarbig(3, 2, 75, 0x1B));
  EXPECT_EQ(s.Text(1, 21, 1), "\xCC");
  // Column 36 is where the divider between the two menu halves starts in row 5 (1 + 34 + 1), so it
  // has to end there too.
  EXPECT_EQ(s.Text(36, 21, 1), "\xCA");
  EXPECT_EQ(s.Text(1, 24, 1), "\xC8");
}

TEST_F(Nb4, MonochromMitSchwarzemHintergrund) {
  ordner_.Schreibe("NB4.INI", lauf::StandardIni("Mono "));
  ErwarteWartend(Starte(VORGABEN + "{Bild}"));
  const lauf::Schirm s = Bild("001");
  // Only the blue background goes: 0x1F becomes 0x0F, 0x1E becomes 0x0E, and 0x9C becomes 0x8C,
  // which keeps blinking and light red.
  EXPECT_EQ(s.Attribut(6, 7), 0x0F);
  EXPECT_EQ(s.Attribut(6, 9), 0x0E);
  EXPECT_EQ(s.Attribut(70, 19), 0x8C);
}

// One dialog run with a refused entry: the snapshot right after it shows
// the field asking again; the summary under the menu shows what was accepted.
struct AbweisungsFall {
  const char* name;
  std::string tasten;            // up to the refused entry and its Enter
  int feld_spalte, feld_zeile;   // the "[" of the field that opens again
  std::string zeile15, zeile16;  // messages at column 41 (UTF-8)
  std::string weiter;            // the accepted entry and the rest of the dialog
  int zeile;                     // summary row (22 or 23) and its text from column 5
  std::string zusammenfassung;
};

void PrintTo(const AbweisungsFall& f, std::ostream* os) { *os << f.name; }

class Nb4Dialog : public Nb4, public testing::WithParamInterface<AbweisungsFall> {};

// Plays the keys up to the entry in question, takes a snapshot, then plays the rest of the dialog
// and takes another. The first shows which field is open and which message stands there, the
// second that the menu was reached with the accepted value.
TEST_P(Nb4Dialog, AbweisenUndAnnehmen) {
  const AbweisungsFall& f = GetParam();
  ErwarteWartend(Starte(f.tasten + "{Bild}" + f.weiter + "{Bild}"));
  const lauf::Schirm abgewiesen = Bild("001");
  EXPECT_EQ(abgewiesen.Text(f.feld_spalte, f.feld_zeile, 1), "[");
  EXPECT_EQ(abgewiesen.Attribut(f.feld_spalte, f.feld_zeile), 0x9C);  // open again, blinking
  const auto meldung = [](const std::string& text) {
    std::string cp = plattform::Utf8ZuCp437(text);
    // Padding to the full 33 cells makes the comparison strict: an empty text demands a blank row,
    // and remains of a longer message would fail.
    cp.resize(33, ' ');
    return cp;
  };
  EXPECT_EQ(abgewiesen.Text(41, 15, 33), meldung(f.zeile15));
  EXPECT_EQ(abgewiesen.Text(41, 16, 33), meldung(f.zeile16));
  const lauf::Schirm menue = Bild("002");
  EXPECT_EQ(menue.Text(6, 7, 16), "Datenblatt f\x81r :");
  const std::string erwartet = plattform::Utf8ZuCp437(f.zusammenfassung);
  // Compares only as many cells as the case gives, so a case may stop after the date and leave the
  // time unchecked.
  EXPECT_EQ(menue.Text(5, f.zeile, static_cast<int>(erwartet.size())), erwartet);
}

// The tail of VORGABEN after the date and time: N to type the coordinates, then Enter for
// latitude, longitude and the last question.
const std::string ORT = "N{Enter}{Enter}{Enter}";

// Most cases pair a refused value with its nearest accepted neighbour, such as year 30001 with
// 30000. Februar29ImSchaltjahrGilt is the counter-check: nothing is refused, so the open field is
// already the time at row 14, not the day at row 12. Times and angles are written with minutes
// after the point, so 12.60 and 52.65 fail. East is negative: -180 shows as 180.00° Ost, and
// -33.59 as Süd.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Nb4Dialog,
    testing::Values(
        AbweisungsFall{"Jahr4714vChr", "-4714{Enter}", 20, 9, "Die Eingabe liegt nicht im ", "Berechnungsbereich !",
                       "-4713{Enter}1{Enter}1{Enter}12{Enter}" + ORT, 22,
                       "Berechnungs-Zeitpunkt :     1.  1. -4713     12.00 Uhr    11.00 h (UTC)"},
        AbweisungsFall{"Jahr30001", "30001{Enter}", 20, 9, "Die Eingabe liegt nicht im ", "Berechnungsbereich !",
                       "30000{Enter}{Enter}{Enter}{Enter}" + ORT, 22, "Berechnungs-Zeitpunkt :    14.  3. 30000"},
        AbweisungsFall{"Februar29ImGemeinjahr", "2023{Enter}2{Enter}29{Enter}", 23, 12, "", "",
                       "28{Enter}{Enter}" + ORT, 22, "Berechnungs-Zeitpunkt :    28.  2.  2023"},
        AbweisungsFall{"Februar29ImSchaltjahrGilt", "2024{Enter}2{Enter}29{Enter}", 21, 14, "", "", "{Enter}" + ORT, 22,
                       "Berechnungs-Zeitpunkt :    29.  2.  2024"},
        AbweisungsFall{"Oktober1582", "1582{Enter}10{Enter}5{Enter}", 23, 12, "Die Tage vom 5.10. - 14.10.1582",
                       " gab es nicht!", "4{Enter}{Enter}" + ORT, 22, "Berechnungs-Zeitpunkt :     4. 10.  1582"},
        AbweisungsFall{"Oktober14Und15", "1582{Enter}10{Enter}14{Enter}", 23, 12, "Die Tage vom 5.10. - 14.10.1582",
                       " gab es nicht!", "15{Enter}{Enter}" + ORT, 22, "Berechnungs-Zeitpunkt :    15. 10.  1582"},
        AbweisungsFall{"Zeit1260", "{Enter}{Enter}{Enter}12.60{Enter}", 21, 14, "", "", "12.59{Enter}" + ORT, 22,
                       "Berechnungs-Zeitpunkt :    14.  3.  2024     12.59 Uhr    11.59 h (UTC)"},
        AbweisungsFall{"Laenge180", "{Enter}{Enter}{Enter}{Enter}N{Enter}180{Enter}", 21, 17, "", "",
                       "-180{Enter}{Enter}", 23, "Beobachtungs - Ort    :    52.00°  Nord    180.00°  Ost"},
        AbweisungsFall{"Breite5265", "{Enter}{Enter}{Enter}{Enter}N52.65{Enter}", 21, 16, "", "",
                       "-33.59{Enter}{Enter}{Enter}", 23, "Beobachtungs - Ort    :     33.59°  Süd      7.00°  Ost"}),
    testnamen::NachName);

TEST_F(Nb4, OrtslisteSeiteZweiDann9GibtBerlin) {
  // J opens the list of places, 99 turns to the page with entry 26, and 9 then still selects by
  // list number, although another page is on view.
  ErwarteWartend(Starte("{Enter}{Enter}{Enter}{Enter}J99{Enter}{Bild}9{Enter}{Bild}"));
  EXPECT_EQ(Bild("001").Text(4, 8, 34), "26...Lhasa        +30.00   -092.00");
  EXPECT_EQ(Bild("002").Text(5, 23, 71),
            "Beobachtungs - Ort    :    52.30\xF8  Nord     13.24\xF8  Ost     Berlin     ");
}

TEST_F(Nb4, BeendenFragtNachUndNFuehrtZurEingabe) {
  // Q opens the box, x and Escape are tried on it, and N leaves it for the input dialog, not for
  // the menu.
  ErwarteWartend(Starte(VORGABEN + "Q{Bild}x{Esc}{Bild}N{Bild}"));
  const lauf::Schirm box = Bild("001");
  EXPECT_EQ(box.Text(25, 12, 37), "\xC9" + std::string(35, '\xCD') + "\xBB");
  EXPECT_EQ(box.Text(25, 13, 37), "\xBA    Wirklich beenden  J / N  ?     \xBA");
  EXPECT_EQ(box.Text(25, 14, 37), "\xC8" + std::string(35, '\xCD') + "\xBC");
  EXPECT_TRUE(box.Einfarbig(25, 12, 37, 0x1F));
  EXPECT_EQ(box.Attribut(25, 13), 0x1F);
  // The box covers columns 25 to 61. Its sides keep the frame colour 0x1F, and only the 35 cells
  // between them have the colour of the question.
  EXPECT_TRUE(box.Einfarbig(26, 13, 35, 0x1D));
  EXPECT_EQ(box.Attribut(61, 13), 0x1F);
  EXPECT_EQ(box.Text(70, 19, 5), "[ Q ]");
  EXPECT_EQ(box.Text(6, 9, 5), "Sonne");  // the menu stays around the box
  EXPECT_TRUE(Bild("002") == box);        // other keys change nothing
  EXPECT_EQ(ordner_.Toene(), "");         // and do not beep
  const lauf::Schirm eingabe = Bild("003");
  EXPECT_EQ(eingabe.Text(7, 7, 13), "IHRE EINGABEN");
  EXPECT_EQ(eingabe.Text(5, 22, 23), "Berechnungs-Zeitpunkt :");
}

struct EndeFall {
  const char* name;
  std::string taste;
};

void PrintTo(const EndeFall& f, std::ostream* os) { *os << f.name; }

class Nb4Ende : public Nb4, public testing::WithParamInterface<EndeFall> {};

// Each of the three keys must open the same question, and a small j must count as yes. After that
// the program ends without a message and leaves all 25 rows blank.
TEST_P(Nb4Ende, JBeendetMitCode0) {
  const lauf::Ergebnis e = Starte(VORGABEN + GetParam().taste + "{Bild}j");
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.fehlerausgabe, "");
  EXPECT_EQ(Bild("001").Text(26, 13, 35), "    Wirklich beenden  J / N  ?     ");
  const lauf::Schirm ende = Bild("ende");
  for (int zeile = 1; zeile <= 25; ++zeile) EXPECT_EQ(ende.Text(1, zeile, 80), std::string(80, ' '));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Nb4Ende,
                         testing::Values(EndeFall{"Q", "Q"}, EndeFall{"KleinesQ", "q"}, EndeFall{"Esc", "{Esc}"}),
                         testnamen::NachName);

// Keys outside the menu, and keys of views that are not there, beep once
// and leave the menu as it is; Ctrl+C (3) too: Ctrl-Break checking is off.
class Nb4FalscheTaste : public Nb4, public testing::WithParamInterface<std::string> {};

TEST_P(Nb4FalscheTaste, PiepstUndLaesstDasMenue) {
  ErwarteWartend(Starte(VORGABEN + "{Bild}" + GetParam() + "{Bild}"));
  // The log must hold exactly this one entry, so a second beep fails as well as none.
  EXPECT_EQ(ordner_.Toene(), "440 25\n");
  // Compares whole screens, so not even the answer field may show the wrong key.
  EXPECT_TRUE(Bild("001") == Bild("002"));
}

// The keys contain braces and a control character, which test names may not, so testnamen::Text
// turns them into names.
INSTANTIATE_TEST_SUITE_P(Faelle, Nb4FalscheTaste,
                         testing::Values("X", "0", "{Enter}", "{Runter}", "{Rechts}", "{BildAb}", "{F7}", "\x03"),
                         [](const auto& i) { return testnamen::Text(i.param); });

TEST_F(Nb4, NFuehrtZumDialogMitDenLetztenWerten) {
  // The first dialog takes a typed date and place 5 of the list. N opens the second, where Enter
  // accepts each proposal, but the coordinates are now typed instead of chosen from the list.
  ErwarteWartend(Starte("1999{Enter}12{Enter}31{Enter}23.59{Enter}J5{Enter}N{Bild}" + VORGABEN + "{Bild}"));
  const lauf::Schirm dialog = Bild("001");
  EXPECT_EQ(dialog.Text(5, 22, 71), "Berechnungs-Zeitpunkt :    31. 12.  1999     23.59 Uhr    22.59 h (UTC)");
  EXPECT_EQ(dialog.Text(21, 9, 4), "1999");  // the proposals are the last values
  const lauf::Schirm menue = Bild("002");
  EXPECT_EQ(menue.Text(5, 22, 71), "Berechnungs-Zeitpunkt :    31. 12.  1999     23.59 Uhr    22.59 h (UTC)");
  // The last of the 61 cells is column 65, where the name of a listed place would begin, as Berlin
  // does above. It must be blank, while the coordinates of place 5 remain.
  EXPECT_EQ(menue.Text(5, 23, 61), "Beobachtungs - Ort    :    59.55\xF8  Nord     10.45\xF8  Ost      ");
}

}  // namespace
