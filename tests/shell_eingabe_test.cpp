/*
 * Drives the observation input dialog with scripted keys and checks the astronomical state, the
 * screen text, the colours and the beeps it leaves behind. The fixture's Eingabe builds a headless
 * console and a program context on it and runs the dialog; the accessors then read that console
 * and context, so they are valid only after Eingabe. Key scripts answer the fields in the order
 * year, month, day, time, place question, latitude, longitude, zone. A result of -1 means the
 * script filled the whole dialog, while 3 freezes the screen at the field still waiting, which is
 * how messages and lists are inspected.
 */
#include <gtest/gtest.h>

#include "common/rahmen.h"
#include "common/text.h"
#include "nb4/astro/beobachtung.h"
#include "nb4/kontext.h"
#include "nb4/shell/eingabe.h"
#include "nb4/shell/konfiguration.h"
#include "nb4/shell/nb_2.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

// Enter in every field after the year, coordinates typed by hand.
const std::string REST = "{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";

// The input dialog in this process on the frame of the menu screen, with the
// configuration of the standard NB4.INI and the clock at 14 March 2024, 14.05.
class Dialog : public testing::Test {
 protected:
  // Runs EINGABE `laeufe` times with `tasten`; returns -1 when it returned,
  // else the exit code (3: the keys ran out while a field waited).
  int Eingabe(const std::string& tasten, int laeufe = 1) {
    // The context is built on the console, so the console has to be created first.
    p_ = lauf::Headless(tasten, ordner_.ausgabe().string());
    k_ = std::make_unique<nb4::Kontext>(*p_);
    nb4::Kontext& k = *k_;
    common::KETTEN_DEFINITIONEN(k.text);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function returning int.
    EXPECT_TRUE(nb4::shell::KundenDatenAuswerten(k.shell, lauf::StandardIni()));
    // Background 1 is blue; it is the 1 in the high digit of the attributes 0x1F and 0x1E expected
    // further down.
    k.text.HINTERGRUNDFARBE = 1;
    // Supplies the date and time proposals that a bare Enter accepts. It stands before the loop,
    // so a second run starts from what the first run left and not from the clock again.
    nb4::shell::ZEIT_UND_DATUM_EINLESEN(k);
    return lauf::BisZumEnde([&] {
      for (int n = 0; n < laeufe; ++n) {
        common::RAHMEN_XY(*p_, k.text);
        nb4::shell::EINGABE(k);
      }
    });
  }
  // Columns count from 1, so Text(21, 9, 4) takes the string positions 20 to 23. The result stays
  // in code page 437, one byte per character, which is why expected umlauts are written as \x81 or
  // \x84.
  std::string Text(int spalte, int zeile, int laenge) const {
    return p_->text.ZeileText(zeile).substr(static_cast<std::size_t>(spalte - 1), static_cast<std::size_t>(laenge));
  }
  // Counts the lines of the tone log, one per tone, whatever its pitch or length.
  int Pieptoene() const {
    const std::string t = ordner_.Toene();
    return static_cast<int>(std::count(t.begin(), t.end(), '\n'));
  }
  const nb4::astro::Zustand& a() const { return k_->astro; }

  // Members are destroyed in reverse order: first the context, then the console it refers to, and
  // last the folder the console was given for its output. Keep this order.
  lauf::Ordner ordner_;
  std::unique_ptr<plattform::Plattform> p_;
  std::unique_ptr<nb4::Kontext> k_;
};

// 14.05 in zone 1 gives 13.05 UT. As a day fraction 13 h 5 min is 0.545139, added to 2460383.5 for
// midnight; the tolerance of 1e-6 day is about 0.09 seconds.
TEST_F(Dialog, EnterUebernimmtDieVorgaben) {
  ASSERT_EQ(Eingabe("{Enter}" + REST), -1);
  EXPECT_EQ(a().AKTUELLES_JAHR, 2024);
  EXPECT_EQ(a().JJ, 2024);
  EXPECT_EQ(a().EINGABE_MONAT, 3);
  EXPECT_EQ(a().INTEGER_TAG, 14);
  EXPECT_DOUBLE_EQ(a().EINGABE_ZEIT, 14.05);
  EXPECT_DOUBLE_EQ(a().EINGABE_BREITE, 52.0);
  EXPECT_DOUBLE_EQ(a().GEOGR_LAENGE, -7.0);
  EXPECT_DOUBLE_EQ(a().DIFF_ZU_UTC, 1.0);
  EXPECT_EQ(a().STADT_NAME, " ");
  EXPECT_DOUBLE_EQ(a().UTC_ST_MIN, 13.05);
  EXPECT_NEAR(a().SUMME, 2460384.045139, 1e-6);  // 14 March 2024, 13.05 UT
  EXPECT_TRUE(k_->text.UEBERGABE_ZAHL_STRING.empty());
}

// What the dialog leaves is what the observation entered in one call leaves.
TEST_F(Dialog, WieDieEingetrageneBeobachtung) {
  // 3.45 in zone 10 is 17.45 UT on the day before, so the case also crosses a date line in UT. The
  // one-call form takes the zone before the coordinates, whereas the dialog asks for it last.
  // Values are compared for exact equality, so both ways must compute them identically.
  ASSERT_EQ(Eingabe("-1{Enter}2{Enter}29{Enter}3.45{Enter}N-33.52{Enter}-151.13{Enter}10{Enter}"), -1);
  nb4::astro::Zustand b;
  nb4::astro::BeobachtungEintragen(b, {-1, 2, 29, 3.45, 10, -33.52, -151.13, " "});
  EXPECT_EQ(a().AKTUELLES_JAHR, b.AKTUELLES_JAHR);
  EXPECT_EQ(a().JJ, b.JJ);
  EXPECT_EQ(a().EINGABE_MONAT, b.EINGABE_MONAT);
  EXPECT_EQ(a().MONAT, b.MONAT);
  EXPECT_EQ(a().LIMIT, b.LIMIT);
  EXPECT_EQ(a().INTEGER_TAG, b.INTEGER_TAG);
  EXPECT_EQ(a().TAG, b.TAG);
  EXPECT_EQ(a().WELTZEIT_JD, b.WELTZEIT_JD);
  EXPECT_EQ(a().UTC, b.UTC);
  EXPECT_EQ(a().UTC_ST_MIN, b.UTC_ST_MIN);
  EXPECT_EQ(a().STADT_NAME, b.STADT_NAME);
  EXPECT_EQ(a().JULIANISCHES_DATUM, b.JULIANISCHES_DATUM);
  EXPECT_EQ(a().SUMME, b.SUMME);
  EXPECT_EQ(a().T, b.T);
  EXPECT_EQ(a().DT, b.DT);
  EXPECT_EQ(a().EP, b.EP);
  EXPECT_EQ(a().ORTSZEIT, b.ORTSZEIT);
  EXPECT_EQ(a().STERN_ZEIT, b.STERN_ZEIT);
  EXPECT_EQ(b.LIMIT, 29);  // 1 BC is a leap year
}

// The second run accepts the proposed year with Enter. It has to propose the historical -500;
// proposing the astronomical -499 instead would shift the year by one with each dialog.
TEST_F(Dialog, JahrVorChristusBleibtBeimZweitenDialog) {
  ASSERT_EQ(Eingabe("-500{Enter}" + REST + "{Enter}" + REST, 2), -1);
  EXPECT_EQ(a().AKTUELLES_JAHR, -500);
  EXPECT_EQ(a().JJ, -499);
}

// aktuelles_jahr is the year as typed, jj the astronomical one: negative years gain 1, so -1
// becomes 0 and -4713 becomes -4712. A typed 0 stays 0 and thus shares its jj with -1.
struct JahrFall {
  std::string eingabe;
  int16_t aktuelles_jahr, jj;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one Dialog already has.
class Jahr : public Dialog, public testing::WithParamInterface<JahrFall> {};

TEST_P(Jahr, WirdAngenommen) {
  ASSERT_EQ(Eingabe(GetParam().eingabe + REST), -1);
  EXPECT_EQ(a().AKTUELLES_JAHR, GetParam().aktuelles_jahr);
  EXPECT_EQ(a().JJ, GetParam().jj);
}

// Both limits, -4713 and 30000, are accepted, and the next year beyond either is refused. Test
// names may hold only letters, digits and underscores, so the key script is converted for them.
INSTANTIATE_TEST_SUITE_P(Faelle, Jahr,
                         testing::Values(JahrFall{"-4713{Enter}", -4713, -4712}, JahrFall{"30000{Enter}", 30000, 30000},
                                         JahrFall{"0{Enter}", 0, 0}, JahrFall{"-1{Enter}", -1, 0},
                                         // Refused years announce it and ask again.
                                         JahrFall{"-4714{Enter}1990{Enter}", 1990, 1990},
                                         JahrFall{"30001{Enter}1990{Enter}", 1990, 1990}),
                         [](const auto& i) { return testnamen::Text(i.param.eingabe); });

// The keys run out at the repeated year field, so the message is still on the screen.
TEST_F(Dialog, JahrAusserhalbZeigtDieMeldung) {
  EXPECT_EQ(Eingabe("-4714{Enter}"), 3);
  EXPECT_EQ(Text(41, 15, 27), "Die Eingabe liegt nicht im ");
  EXPECT_EQ(Text(41, 16, 20), "Berechnungsbereich !");
  EXPECT_EQ(a().AKTUELLES_JAHR, 2024);  // the proposal stays
  EXPECT_EQ(Text(21, 9, 4), "2024");
}

struct DatumFall {
  const char* name;
  std::string tasten;  // year, month and day fields
  int16_t tag;
};

// GoogleTest picks this up to print the parameter; without it the raw bytes of the struct would be
// shown, pointer included.
void PrintTo(const DatumFall& f, std::ostream* os) { *os << f.name; }

class Datum : public Dialog, public testing::WithParamInterface<DatumFall> {};

// A refused day asks again: the next number lands in the day field.
TEST_P(Datum, TageDesMonats) {
  // The unchanged time proves that the repeated number went to the day field: in the case
  // 14Oktober1582 a stray 4 would otherwise turn 14.05 into 4.
  ASSERT_EQ(Eingabe(GetParam().tasten + "{Enter}N{Enter}{Enter}{Enter}"), -1);
  EXPECT_EQ(a().INTEGER_TAG, GetParam().tag);
  EXPECT_DOUBLE_EQ(a().EINGABE_ZEIT, 14.05);
}

// Up to the reform every fourth year is a leap year, so 1500 has a 29 February and 1900 has none;
// -5 counts as -4 and is one too. Monat13 has both 13 and 0 refused as months before 12 is taken.
// In October 1582 the 4th and 15th are the accepted neighbours of the gap.
INSTANTIATE_TEST_SUITE_P(Faelle, Datum,
                         testing::Values(DatumFall{"29FebruarImGemeinjahr", "2023{Enter}2{Enter}29{Enter}28{Enter}",
                                                   28},
                                         DatumFall{"29FebruarImSchaltjahr", "2024{Enter}2{Enter}29{Enter}", 29},
                                         DatumFall{"29Februar2000", "2000{Enter}2{Enter}29{Enter}", 29},
                                         DatumFall{"29Februar1900", "1900{Enter}2{Enter}29{Enter}1{Enter}", 1},
                                         DatumFall{"29Februar1500", "1500{Enter}2{Enter}29{Enter}", 29},
                                         DatumFall{"29Februar5vChr", "-5{Enter}2{Enter}29{Enter}", 29},
                                         DatumFall{"31April", "2024{Enter}4{Enter}31{Enter}30{Enter}", 30},
                                         DatumFall{"Tag0", "2024{Enter}4{Enter}0{Enter}1{Enter}", 1},
                                         DatumFall{"Monat13", "2024{Enter}13{Enter}0{Enter}12{Enter}31{Enter}", 31},
                                         DatumFall{"4Oktober1582", "1582{Enter}10{Enter}4{Enter}", 4},
                                         DatumFall{"15Oktober1582", "1582{Enter}10{Enter}15{Enter}", 15},
                                         DatumFall{"5Oktober1582", "1582{Enter}10{Enter}5{Enter}15{Enter}", 15},
                                         DatumFall{"14Oktober1582", "1582{Enter}10{Enter}14{Enter}4{Enter}", 4}),
                         testnamen::NachName);

TEST_F(Dialog, KalenderreformMeldung) {
  EXPECT_EQ(Eingabe("1582{Enter}10{Enter}10{Enter}"), 3);
  EXPECT_EQ(Text(41, 15, 31), "Die Tage vom 5.10. - 14.10.1582");
  EXPECT_EQ(Text(41, 16, 14), " gab es nicht!");
}

// Exit code 3 shows that the day is asked again, though both message rows stay blank.
TEST_F(Dialog, UnbekannterTagOhneMeldung) {
  EXPECT_EQ(Eingabe("2023{Enter}2{Enter}29{Enter}"), 3);
  EXPECT_EQ(Text(41, 15, 33), std::string(33, ' '));
  EXPECT_EQ(Text(41, 16, 33), std::string(33, ' '));
}

struct ZeitFall {
  std::string tasten;
  double zeit;
};

class Zeit : public Dialog, public testing::WithParamInterface<ZeitFall> {};

TEST_P(Zeit, StundenUndMinuten) {
  ASSERT_EQ(Eingabe("{Enter}{Enter}{Enter}" + GetParam().tasten + "N{Enter}{Enter}{Enter}"), -1);
  EXPECT_DOUBLE_EQ(a().EINGABE_ZEIT, GetParam().zeit);
}

// Values are hh.mm, so 12.60 is refused for its minutes and 8.3 means 8:30. A comma works as the
// decimal point. Midnight is stored as 0.000001 instead of zero.
INSTANTIATE_TEST_SUITE_P(Faelle, Zeit,
                         testing::Values(ZeitFall{"23.59{Enter}", 23.59}, ZeitFall{"12.60{Enter}9{Enter}", 9},
                                         ZeitFall{"24{Enter}8.3{Enter}", 8.3}, ZeitFall{"-1{Enter}1{Enter}", 1},
                                         ZeitFall{"0{Enter}", 0.000001}, ZeitFall{"12,5{Enter}", 12.5}),
                         [](const auto& i) { return testnamen::Text(i.param.tasten); });

// Coordinates are dd.mm with east and south negative. Places from the list carry names padded to
// 11 characters; coordinates typed after N leave a single space.
struct OrtFall {
  const char* name;
  std::string tasten;  // after the time
  double breite, laenge, zone;
  std::string stadt;
};

void PrintTo(const OrtFall& f, std::ostream* os) { *os << f.name; }

class Ort : public Dialog, public testing::WithParamInterface<OrtFall> {};

TEST_P(Ort, KoordinatenUndOrtsliste) {
  const OrtFall& f = GetParam();
  ASSERT_EQ(Eingabe("{Enter}{Enter}{Enter}{Enter}" + f.tasten), -1);
  EXPECT_DOUBLE_EQ(a().EINGABE_BREITE, f.breite);
  EXPECT_DOUBLE_EQ(a().GEOGR_LAENGE, f.laenge);
  EXPECT_DOUBLE_EQ(a().DIFF_ZU_UTC, f.zone);
  // The state holds the name in code page 437, the table in UTF-8.
  EXPECT_EQ(a().STADT_NAME, plattform::Utf8ZuCp437(f.stadt));
}

// The longitude range is half open: -180 is accepted, 180 is not, while both poles are valid
// latitudes. Page 1 refuses 26, but page 2 still takes numbers of page 1, such as 9 for Berlin.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Ort,
    testing::Values(OrtFall{"BreiteMitZuVielenMinuten", "N52.65{Enter}52.36{Enter}{Enter}{Enter}", 52.36, -7, 1, " "},
                    OrtFall{"NegativeMinutenUnterSechzig",
                            "N-33.75{Enter}-33.59{Enter}-151.75{Enter}-151.59{Enter}{Enter}", -33.59, -151.59, 1, " "},
                    OrtFall{"Breite90", "N90{Enter}{Enter}{Enter}", 90, -7, 1, " "},
                    OrtFall{"Breite91", "N91{Enter}-90{Enter}{Enter}{Enter}", -90, -7, 1, " "},
                    OrtFall{"Laenge180", "N{Enter}180{Enter}179.59{Enter}{Enter}", 52, 179.59, 1, " "},
                    OrtFall{"LaengeMinus180", "N{Enter}-180{Enter}{Enter}", 52, -180, 1, " "},
                    OrtFall{"Zone13", "N{Enter}{Enter}13{Enter}-12{Enter}", 52, -7, -12, " "},
                    OrtFall{"EnterIstJ", "{Enter}5{Enter}", 59.55, -10.45, 1, "Oslo       "},
                    OrtFall{"FalscheTasteUndKleinbuchstabe", "xj3{Enter}", 64.05, 22.0, 0, "Reykjavik  "},
                    OrtFall{"ErsterEigenerOrt", "J1{Enter}", 52.0, -7.36, 1, "Münster    "},
                    OrtFall{"ZweiterEigenerOrt", "J2{Enter}", 14.0, 61.0, -4, "St. Lucia  "},
                    OrtFall{"Seite1Nur0Bis25", "J26{Enter}10{Enter}", 51.30, 0.05, 0, "London     "},
                    OrtFall{"BerlinUeberSeite2", "J99{Enter}9{Enter}", 52.30, -13.24, 1, "Berlin     "},
                    OrtFall{"Feuerland", "J99{Enter}48{Enter}", -54.0, 67.0, -3, "Feuerland  "},
                    OrtFall{"Seite2Vorschlag10", "J99{Enter}{Enter}", 51.30, 0.05, 0, "London     "},
                    OrtFall{"EigeneDatenAusSeite1", "J0{Enter}10{Enter}20{Enter}3{Enter}", 10, 20, 3, ""},
                    OrtFall{"EigeneDatenAusSeite2", "J99{Enter}0{Enter}{Enter}{Enter}{Enter}", 52, -7, 1, ""}),
    testnamen::NachName);

// The Down key arrives as two bytes, 0 and a scan code. Two beeps, one for x and one for Down,
// show that it counts as a single wrong key.
TEST_F(Dialog, FalscheTasteBeiDerOrtsfragePiepst) {
  ASSERT_EQ(Eingabe("{Enter}{Enter}{Enter}{Enter}x{Runter}N{Enter}{Enter}{Enter}"), -1);
  EXPECT_EQ(Pieptoene(), 2);
}

TEST_F(Dialog, KoordinatenkastenInUmgekehrtenFarben) {
  EXPECT_EQ(Eingabe("{Enter}{Enter}{Enter}{Enter}J0{Enter}"), 3);
  EXPECT_EQ(Text(7, 10, 40), "\xBA  Geographische Koordinaten :         \xBA");
  EXPECT_EQ(Text(7, 21, 1), "\xC8");
  EXPECT_EQ(Text(46, 21, 1), "\xBC");
  EXPECT_EQ(Text(10, 12, 6), "Breite");
  // The literal is split because a hex escape takes in all hex digits that follow, and the d of
  // the word is one.
  EXPECT_EQ(Text(10, 19, 31),
            "S\x81"
            "dliche Breite =  NEGATIV !   ");
  EXPECT_EQ(p_->text.ZelleBei(8, 11).attribut, 0x71);   // blue on light grey
  // 0xFC is the blink bit 0x80, background 7 and foreground 12, light red.
  EXPECT_EQ(p_->text.ZelleBei(25, 12).attribut, 0xFC);  // the open field blinks
}

// Entries 1 to 15 fill rows 8 to 22 on the left, 16 to 25 rows 8 to 17 on the right: Berlin,
// number 9, stands in row 16.
TEST_F(Dialog, OrtslisteSeite1) {
  EXPECT_EQ(Eingabe("{Enter}{Enter}{Enter}{Enter}J"), 3);
  EXPECT_EQ(Text(4, 8, 34), "01...M\x81nster       52.00     -7.36");
  EXPECT_EQ(Text(4, 16, 34), "09...Berlin       +52.30   -013.24");
  EXPECT_EQ(Text(4, 22, 34), "15...Montreal     +45.30   +073.36");
  EXPECT_EQ(Text(43, 8, 34), "16...Istanbul     +41.00   -029.00");
  EXPECT_EQ(Text(43, 17, 34), "25...Jerusalem    +31.40   -035.13");
  EXPECT_EQ(Text(46, 19, 31), "\"0\"  =>   Eigene Eingaben      ");
  EXPECT_EQ(Text(46, 20, 31), "99   =>   Weitere Auswahl      ");
  EXPECT_EQ(Text(22, 6, 16), "Breite     L\x84nge");
  EXPECT_EQ(Text(1, 25, 79), "Bei Auswahl aus der Liste alle Angaben in  Zonenzeit ! ( nicht Sommerzeit o.\x84.)");
  EXPECT_EQ(p_->text.ZelleBei(44, 25).attribut, 0x9F);  // "Zonenzeit" blinking white
  EXPECT_EQ(p_->text.ZelleBei(56, 25).attribut, 0x1E);
  EXPECT_EQ(Text(66, 22, 10), "  [1  ]   ");
}

// The left half runs from 26 to 40 and the right from 41 to 48, so 48 lands in row 15 and the row
// below it must be empty. The proposed number here is 10, not 1.
TEST_F(Dialog, OrtslisteSeite2) {
  EXPECT_EQ(Eingabe("{Enter}{Enter}{Enter}{Enter}J99{Enter}"), 3);
  EXPECT_EQ(Text(4, 8, 34), "26...Lhasa        +30.00   -092.00");
  EXPECT_EQ(Text(4, 22, 34), "40...Mogadischu   +01.50   -045.00");
  EXPECT_EQ(Text(43, 15, 34), "48...Feuerland    -54.00   +067.00");
  EXPECT_EQ(Text(43, 16, 34), std::string(34, ' '));
  EXPECT_EQ(Text(43, 20, 28), "\"0\" => eigene Daten eingeben");
  EXPECT_EQ(Text(63, 22, 10), "  [10 ]   ");
}

// 0.30 in zone 1 is 23.30 UT of the previous day, yet the date shown stays the local 14 March.
// Signs turn into words: -33.52 appears as 33.52 south and -151.12 as 151.12 east.
TEST_F(Dialog, ZusammenfassungOrtszeitNachMitternacht) {
  ASSERT_EQ(Eingabe("{Enter}{Enter}{Enter}0.30{Enter}N-33.52{Enter}-151.12{Enter}1{Enter}"), -1);
  nb4::shell::EINGABEDATEN(*k_);
  EXPECT_EQ(Text(5, 22, 71), "Berechnungs-Zeitpunkt :    14.  3.  2024      0.30 Uhr    23.30 h (UTC)");
  EXPECT_EQ(Text(5, 23, 61),
            "Beobachtungs - Ort    :     33.52\xF8  S\x81"
            "d    151.12\xF8  Ost      ");
  EXPECT_EQ(p_->text.ZelleBei(5, 22).attribut, 0x1F);
  EXPECT_EQ(k_->text.TEXTFARBE, 14);
}

// The stored 0.000001 must round to 0.00 on the screen.
TEST_F(Dialog, ZeitNullWirdAls000Gezeigt) {
  ASSERT_EQ(Eingabe("{Enter}{Enter}{Enter}0{Enter}J9{Enter}"), -1);
  nb4::shell::EINGABEDATEN(*k_);
  EXPECT_EQ(Text(48, 22, 7), "   0.00");
  EXPECT_EQ(Text(5, 23, 71), "Beobachtungs - Ort    :    52.30\xF8  Nord     13.24\xF8  Ost     Berlin     ");
}

// A place named by the page's address becomes the first proposal of the
// coordinates: a city of the list or a place of NB4.INI, any case; an unknown
// or empty name leaves the proposal as it was.
struct VorschlagFall {
  std::string name;
  bool gefunden;
  double breite, laenge, zone;
};

class OrtsVorschlag : public Dialog, public testing::WithParamInterface<VorschlagFall> {};

// The proposals live in the same state fields the dialog fills, so the first run gives the refused
// names known values to leave untouched.
TEST_P(OrtsVorschlag, WirdVorgeschlagen) {
  ASSERT_EQ(Eingabe("{Enter}" + REST), -1);  // the proposals of the first dialog: 52.00, -7.00, 1
  EXPECT_EQ(nb4::shell::OrtVorschlagen(*k_, GetParam().name), GetParam().gefunden);
  EXPECT_DOUBLE_EQ(a().EINGABE_BREITE, GetParam().breite);
  EXPECT_DOUBLE_EQ(a().GEOGR_LAENGE, GetParam().laenge);
  EXPECT_DOUBLE_EQ(a().DIFF_ZU_UTC, GetParam().zone);
}

// Names must match in full, so Berl finds nothing, but without the padding the list names carry.
INSTANTIATE_TEST_SUITE_P(
    Faelle, OrtsVorschlag,
    testing::Values(VorschlagFall{"Berlin", true, 52.30, -13.24, 1}, VorschlagFall{"new york", true, 40.45, 73.55, -5},
                    VorschlagFall{"St. Lucia", true, 14.0, 61.0, -4}, VorschlagFall{"Münster", true, 52.0, -7.36, 1},
                    VorschlagFall{"Atlantis", false, 52.0, -7.0, 1}, VorschlagFall{"Berl", false, 52.0, -7.0, 1},
                    VorschlagFall{"", false, 52.0, -7.0, 1}),
    [](const auto& i) { return testnamen::Text(i.param.name); });

}  // namespace
