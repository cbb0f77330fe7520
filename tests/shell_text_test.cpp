/*
 * Checks the text routines, from string helpers, error tone, key waiting and cursor to the frames
 * and the header of the data sheets. Most tests run them on a headless console and read its cells
 * or state back. KETTEN_DEFINITIONEN fills the line strings in the text state, so the Rahmen
 * fixture calls it before a test draws a frame. Screen text is compared as single cp437 bytes,
 * hence the hex escapes for frame characters.
 */
#include <gtest/gtest.h>

#include "common/rahmen.h"
#include "common/text.h"
#include "nb4/astro/kalender.h"
#include "nb4/kontext.h"
#include "nb4/sheets/rahmen_ausgabe.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

using common::GROSS_SCHRIFT;
using common::UNISTR;

TEST(Unistr, WiederholtBisHoechstens90) {
  EXPECT_EQ(UNISTR(3, 'x'), "xxx");
  EXPECT_EQ(UNISTR(100, '='), std::string(90, '='));
  EXPECT_EQ(UNISTR(90, '='), std::string(90, '='));
  EXPECT_EQ(UNISTR(0, 'x'), "");
  EXPECT_EQ(UNISTR(-5, 'x'), "");
}

struct GrossFall {
  std::string eingabe, ergebnis;  // UTF-8
};

class GrossSchrift : public testing::TestWithParam<GrossFall> {};

TEST_P(GrossSchrift, SperrtUndSchreibtGross) {
  std::string text = plattform::Utf8ZuCp437(GetParam().eingabe);
  GROSS_SCHRIFT(text);
  EXPECT_EQ(plattform::Cp437ZuUtf8(text), GetParam().ergebnis);
}

// Each character gets a blank before it and one blank closes the text, so n characters give 2n +
// 1: the 5 of Mäuse become 11. Cut at 40, the long case ends with T, the 20th letter, without the
// closing blank.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GrossSchrift,
    testing::Values(GrossFall{"Sonne     ", " S O N N E           "}, GrossFall{"Mäuse", " M Ä U S E "},
                    GrossFall{"öl über", " Ö L   Ü B E R "}, GrossFall{"ß-1", " ß - 1 "},
                    // 30 characters give 61; 40 are kept.
                    GrossFall{"abcdefghijklmnopqrstuvwxyzabcd", " A B C D E F G H I J K L M N O P Q R S T"}),
    [](const auto& i) { return testnamen::Text(i.param.eingabe); });

TEST(Ketten, LaengenUndVerbindungen) {
  common::Zustand t;
  common::KETTEN_DEFINITIONEN(t);
  for (int n : {2, 3, 8, 9, 10, 11, 13, 14, 15, 16, 17}) EXPECT_EQ(t.KETTE[n].size(), 79u) << "KETTE " << n;
  EXPECT_EQ(t.KETTE[12], std::string(68, ' '));
  for (int n = 4; n <= 7; ++n) EXPECT_TRUE(t.KETTE[n].empty());
  // The joints of the two columns stand in the same column on every row.
  EXPECT_EQ(t.KETTE[11][35], '\xCB');  // ╦
  // Index 35 is screen column 36, where RAHMEN_XY has its divider; index 39 is column 40, the
  // divider of RAHMEN_STERNE.
  EXPECT_EQ(t.KETTE[13][35], '\xBA');  // ║
  EXPECT_EQ(t.KETTE[3][35], '\xCA');   // ╩
  EXPECT_EQ(t.KETTE[14][35], '\xCA');
  EXPECT_EQ(t.KETTE[15][39], '\xCB');
  EXPECT_EQ(t.KETTE[16][39], '\xBA');
  EXPECT_EQ(t.KETTE[17][39], '\xCA');
  EXPECT_EQ(t.KETTE[1].substr(0, 25), "      NACHTBLICK   V 4.1 ");
  EXPECT_LT(t.KETTE[1].size(), 80u);  // row 25 must not scroll
}

TEST(FehlerKlick, Hauptprogramm25MsSetup15Ms) {
  lauf::Ordner ordner;
  auto p = lauf::Headless("", ordner.ausgabe().string());
  common::Zustand t;
  common::FEHLER_KLICK(*p, t);
  t.SETUP_FORM = true;
  common::FEHLER_KLICK(*p, t);
  EXPECT_EQ(ordner.Toene(), "440 25\n440 15\n");
}

TEST(WarteAufTaste, UebergehtGeschweifteKlammerUndLiestErweiterteTasteGanz) {
  // The five braces are two doubled ones, each a literal brace, and the start of {Runter}. An
  // arrow key takes two ReadKey calls, a zero and then its code, so stopping after the first would
  // leave the code in front of x.
  auto p = lauf::Headless("{{{{{Runter}x");
  common::Zustand t;
  common::CURSOR_ERMITTELN(*p, t);
  common::WARTE_AUF_TASTE(*p, t);
  EXPECT_EQ(p->ReadKey(), 'x');  // nothing of the arrow key is left
  EXPECT_EQ(p->text.WhereX(), 79);
  EXPECT_EQ(p->text.WhereY(), 24);
  EXPECT_TRUE(p->text.CursorSichtbar());
}

TEST(Cursor, AusUndWiederInDerGespeichertenForm) {
  auto p = lauf::Headless("");
  common::Zustand t;
  p->text.SetCursorForm(6, 7);
  // Has to come before CURSOR_AUS: the form that CURSOR_EIN brings back is the one stored in t
  // here.
  common::CURSOR_ERMITTELN(*p, t);
  common::CURSOR_AUS(*p);
  EXPECT_FALSE(p->text.CursorSichtbar());
  common::CURSOR_EIN(*p, t);
  EXPECT_EQ(p->text.CursorAnfang(), 6);
  EXPECT_EQ(p->text.CursorEnde(), 7);
}

std::string Minuten(double m) {
  plattform::Konsole k;
  k.ClrScr();
  common::MinutenSchreiben(k, m);
  // WhereX is the 1-based column after the last character written, so WhereX - 1 is the length: 5
  // for " : 05", with the cursor in column 6.
  return k.ZeileText(1).substr(0, static_cast<std::size_t>(k.WhereX() - 1));
}

TEST(MinutenRegel, ZweiStellenNachBlankDoppelpunktBlank) {
  EXPECT_EQ(Minuten(5), " : 05");
  EXPECT_EQ(Minuten(0), " : 00");
  EXPECT_EQ(Minuten(35), " : 35");
  EXPECT_EQ(Minuten(common::MinutenVon(14.05)), " : 05");
  // 13.35 has no exact binary form, so the minutes may come out a hair below 35; they must be
  // rounded, not cut to 34.
  EXPECT_EQ(Minuten(common::MinutenVon(13.35)), " : 35");
  EXPECT_EQ(Minuten(common::MinutenVon(0.000001)), " : 00");
}

class Rahmen : public testing::Test {
 protected:
  Rahmen() : p_(lauf::Headless("")), k_(*p_) {
    common::KETTEN_DEFINITIONEN(k_.text);
    k_.text.HINTERGRUNDFARBE = 1;
    p_->text.TextColor(14);
    p_->text.TextBackground(1);
  }
  std::string Text(int spalte, int zeile, int laenge) const {
    return p_->text.ZeileText(zeile).substr(static_cast<std::size_t>(spalte - 1), static_cast<std::size_t>(laenge));
  }
  uint8_t Attribut(int spalte, int zeile) const { return p_->text.ZelleBei(spalte, zeile).attribut; }

  // Must stay declared before k_: members are built in declaration order, and k_ is constructed
  // from *p_.
  std::unique_ptr<plattform::Plattform> p_;
  nb4::Kontext k_;
};

TEST_F(Rahmen, MenueUndEingabeRahmen) {
  common::RAHMEN_XY(*p_, k_.text);
  EXPECT_EQ(Text(1, 1, 1), "\xC9");
  EXPECT_EQ(Text(1, 5, 1), "\xCC");
  EXPECT_EQ(Text(36, 5, 1), "\xCB");
  EXPECT_EQ(Text(36, 20, 1), "\xBA");
  EXPECT_EQ(Text(36, 21, 1), "\xCA");
  EXPECT_EQ(Text(80, 24, 1), " ");
  EXPECT_EQ(Text(79, 24, 1), "\xBC");
  EXPECT_EQ(Text(3, 2, 75), std::string(75, '\xB2'));
  EXPECT_EQ(Attribut(3, 4), 0x1B);
  EXPECT_EQ(Text(10, 3, 40), "      N A C H T B L I C K   4 . 1       ");
  // The title text starts in column 10 with six blanks, so column 16 holds its N, white on blue.
  EXPECT_EQ(Attribut(16, 3), 0x1F);
  EXPECT_EQ(Attribut(1, 1), 0x1E);
  EXPECT_EQ(k_.text.TEXTFARBE, 14);
  EXPECT_EQ(p_->text.TextAttr(), 0x1E);
}

TEST_F(Rahmen, ListenRahmenMitFusszeile) {
  common::RAHMEN_STERNE(*p_, k_.text);
  EXPECT_EQ(Text(40, 5, 1), "\xCB");
  EXPECT_EQ(Text(40, 23, 1), "\xBA");
  EXPECT_EQ(Text(40, 24, 1), "\xCA");
  EXPECT_EQ(Text(1, 25, 25), "      NACHTBLICK   V 4.1 ");
  EXPECT_EQ(Text(20, 3, 39), "      N A C H T B L I C K   4 . 1      ");
  EXPECT_EQ(Text(1, 1, 1), "\xC9");  // nothing scrolled
  EXPECT_EQ(k_.text.TEXTFARBE, 14);
}

// The header block of the data sheets for 1 January 2000, 12.05 local time,
// zone difference 0 at Greenwich.
TEST_F(Rahmen, DatenblattKopf) {
  nb4::astro::Zustand& a = k_.astro;
  a.JJ = 2000;
  a.EINGABE_MONAT = 1;
  a.TAG = 1;
  a.EINGABE_ZEIT = 12.05;
  a.UTC_ST_MIN = 12.05;
  a.JULIANISCHES_DATUM = 2451545.0014467;
  a.ORTS_STUNDE = 12;
  a.ORTS_MINUTE = 5;
  a.STERN_STUNDE = 18;
  a.STERN_MINUTE = 47;
  a.SUMME = 0;  // the date line takes the entered date
  nb4::sheets::RAHMEN_AUSGABE(k_);
  // The test sets no weekday, so the routine has to find Samstag itself. The 32 characters
  // compared end inside "Chr.".
  EXPECT_EQ(Text(5, 6, 32), "Samstag, der  1. 1. 2000  nach C");
  EXPECT_EQ(Text(50, 6, 24), "Uhrzeit     12 : 05  Uhr");
  EXPECT_EQ(Text(5, 8, 24), "Orts - Zeit   =  12 : 05");
  EXPECT_EQ(Text(50, 8, 25), "Stern - Zeit   =  18 : 47");
  EXPECT_EQ(Text(5, 10, 30), "Julianisches Datum  2451545.00");
  EXPECT_EQ(Text(50, 10, 24), "UTC =       12 : 05  Uhr");
  EXPECT_EQ(Text(1, 11, 1), "\xCC");
  EXPECT_EQ(Text(36, 11, 1), "\xCB");
  EXPECT_EQ(Text(1, 25, 10), "      NACH");
  EXPECT_EQ(Attribut(1, 1), 0x1F);  // the frame in white
  EXPECT_EQ(Attribut(5, 6), 0x1E);  // the texts in yellow
  EXPECT_EQ(p_->text.WhereX(), 4);
  EXPECT_EQ(p_->text.WhereY(), 2);
}

TEST_F(Rahmen, DatenblattKopfVorChristusOhneMinus) {
  nb4::astro::Zustand& a = k_.astro;
  // Astronomical years count a year 0, so year y before Christ is 1 - y: 1 + 499 = 500.
  a.JJ = -499;  // 500 BC
  a.EINGABE_MONAT = 3;
  a.TAG = 15;
  nb4::sheets::RAHMEN_AUSGABE(k_);
  EXPECT_EQ(a.JZ, 1);
  // The date follows directly on the WOCHE entry, whose length varies with the weekday, so its
  // column is computed from WTAG after the call.
  EXPECT_EQ(Text(5 + static_cast<int>(nb4::astro::WOCHE[a.WTAG].size()), 6, 22), "15. 3.  500   vor Chr.");
}

}  // namespace
