/*
 * Types scripted keys into the number fields on a headless console and checks what they accept,
 * refuse, beep at and draw. A test sets cursor, box and proposal first, then calls TEST_AUF_REAL
 * or TEST_AUF_INTEGER, which leaves text and number in common::Zustand once a convertible text is
 * confirmed. Tones and snapshots are read back through lauf::Ordner. The last table tests the text
 * conversion directly, without console or keys.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/felder.h"
#include "common/zahlen.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

enum class Art { Reell, Ganz };

struct FeldFall {
  const char* name;
  Art art;
  std::string kasten, vorschlag, tasten;
  std::string text;  // accepted EINGABE_ZAHL
  // A double serves both kinds: it holds every 16-bit integer exactly, so the integer branch can
  // compare with EXPECT_EQ.
  double wert;
  int pieptoene;
};

// GoogleTest then shows the case name in a failure instead of the bytes of the struct.
void PrintTo(const FeldFall& f, std::ostream* os) { *os << f.name; }

// The tone log has one line per beep, such as "440 15", so counting line ends counts beeps.
int Zeilen(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class Feld : public testing::TestWithParam<FeldFall> {};

// A refused text does not end the call; the field opens again with the proposal. With
// "--5{Enter}{Enter}" and proposal 3, the first Enter is refused and the second accepts the 3, so
// ERROR is 0 at the end even after a refusal.
TEST_P(Feld, NimmtNurUmwandelbareTexte) {
  const FeldFall& f = GetParam();
  lauf::Ordner ordner;
  auto p = lauf::Headless(f.tasten, ordner.ausgabe().string());
  common::Zustand t;
  p->text.GotoXY(30, 10);
  t.EINGABE_KASTEN = f.kasten;
  t.UEBERGABE_ZAHL_STRING = f.vorschlag;
  if (f.art == Art::Reell) {
    common::TEST_AUF_REAL(*p, t);
    EXPECT_DOUBLE_EQ(t.REAL_ZAHL, f.wert);
  } else {
    common::TEST_AUF_INTEGER(*p, t);
    EXPECT_EQ(t.INTEGER_ZAHL, f.wert);
  }
  EXPECT_EQ(t.EINGABE_ZAHL, f.text);
  EXPECT_EQ(t.ERROR, 0);
  EXPECT_EQ(Zeilen(ordner.Toene()), f.pieptoene);
}

// The blanks between the brackets set how many characters can be typed: three, six or seven.
const std::string K3 = "  [   ]   ", K6 = "  [      ]   ", K7 = "  [       ]   ";

// A full field swallows keys silently: "1234{Rück}" in K3 drops the 4, then deletes the 3 and
// leaves "12". While there is room, a refused key beeps once, so "1,.2" in an integer field gives
// "12" and two beeps. A real zero becomes 0.000001, though its text stays as typed. A proposal is
// cut to ten characters, not to the width of the box.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Feld,
    testing::Values(FeldFall{"EnterNimmtDenVorschlag", Art::Reell, K7, "52.0", "{Enter}", "52.0", 52.0, 0},
                    FeldFall{"ErsteTasteErsetztDenVorschlag", Art::Reell, K7, "52.0", "7{Enter}", "7", 7.0, 0},
                    FeldFall{"LeererVorschlagOeffnetNeu", Art::Ganz, K3, "", "{Enter}5{Enter}", "5", 5, 0},
                    FeldFall{"KommaIstPunkt", Art::Reell, K7, "", "1,5{Enter}", "1.5", 1.5, 0},
                    FeldFall{"NullWirdKlein", Art::Reell, K7, "", "0{Enter}", "0", 0.000001, 0},
                    FeldFall{"MinusNullWirdKlein", Art::Reell, K7, "", "-0{Enter}", "-0", 0.000001, 0},
                    FeldFall{"PunktAllein", Art::Reell, K7, "", ".{Enter}", ".", 0.000001, 0},
                    FeldFall{"ZweiMinusOeffnenNeu", Art::Reell, K7, "3", "--5{Enter}{Enter}", "3", 3.0, 0},
                    FeldFall{"MinusHintenOeffnetNeu", Art::Reell, K7, "3", "5-{Enter}{Enter}", "3", 3.0, 0},
                    FeldFall{"ZweiPunkteOeffnenNeu", Art::Reell, K7, "3", "1.2.3{Enter}{Enter}", "3", 3.0, 0},
                    FeldFall{"VolleFeldVerschluckt", Art::Ganz, K3, "", "1234{Enter}", "123", 123, 0},
                    FeldFall{"RueckNachVollemFeld", Art::Ganz, K3, "", "1234{Rück}{Enter}", "12", 12, 0},
                    FeldFall{"RueckZuerstLeertDasFeld", Art::Ganz, K3, "7", "{Rück}{Enter}{Enter}", "7", 7, 0},
                    FeldFall{"AusserhalbVon16BitOeffnetNeu", Art::Ganz, K6, "1", "99999{Enter}{Enter}", "1", 1, 0},
                    FeldFall{"KleinsteGanzeZahl", Art::Ganz, K6, "", "-32768{Enter}", "-32768", -32768, 0},
                    FeldFall{"GanzzahlPiepstBeiKommaUndPunkt", Art::Ganz, K3, "", "1,.2{Enter}", "12", 12, 2},
                    FeldFall{"BuchstabenUndEscPiepsen", Art::Reell, K7, "", "a{Esc}4{Enter}", "4", 4.0, 2},
                    FeldFall{"ErweiterteTastePiepstEinmal", Art::Ganz, K3, "", "{Links}{F1}8{Enter}", "8", 8, 2},
                    FeldFall{"VolleFeldPiepstNicht", Art::Ganz, K3, "", "123x{Links}{Enter}", "123", 123, 0},
                    FeldFall{"VorschlagWirdAuf10Gekuerzt", Art::Reell, K7, "1234567890123", "{Enter}", "1234567890",
                             1234567890.0, 0}),
    testnamen::NachName);

TEST(Feld, KastenBlinktUndEndetInTextfarbe) {
  lauf::Ordner ordner;
  // {Bild} takes snapshot 001 while the field is still open; {Enter} then accepts the proposal.
  auto p = lauf::Headless("{Bild}{Enter}", ordner.ausgabe().string());
  common::Zustand t;
  t.TEXTFARBE = 14;
  p->text.TextBackground(1);
  p->text.ClrScr();
  // The cursor marks the first character of the number, not the box: "  [" goes in the three
  // columns to its left, 21 to 23.
  p->text.GotoXY(24, 11);
  t.EINGABE_KASTEN = K3;
  t.UEBERGABE_ZAHL_STRING = "5";
  common::TEST_AUF_INTEGER(*p, t);
  // While the field is open: the box blinking light red, the text light red.
  const lauf::Schirm offen = ordner.Bild("001");
  EXPECT_EQ(offen.Text(21, 11, 10), "  [5  ]   ");
  // 0x9C is the blink bit 0x80, background 1 and foreground 12; 0x1C is the same without blinking.
  // Columns 21 to 23 and 27 to 30 are the box, 24 to 26 the text.
  EXPECT_TRUE(offen.Einfarbig(21, 11, 3, 0x9C));
  EXPECT_TRUE(offen.Einfarbig(24, 11, 3, 0x1C));
  EXPECT_TRUE(offen.Einfarbig(27, 11, 4, 0x9C));
  // Afterwards box and text in TEXTFARBE, the cursor behind the field.
  EXPECT_EQ(p->text.ZeileText(11).substr(20, 10), "  [5  ]   ");
  // 0x1E is background 1 with foreground 14, the TEXTFARBE set above.
  for (int s = 21; s <= 30; ++s) EXPECT_EQ(p->text.ZelleBei(s, 11).attribut, 0x1E) << s;
  EXPECT_EQ(p->text.WhereX(), 27);
  EXPECT_EQ(p->text.WhereY(), 11);
}

// SETUP_FORM lifts the ten-character limit: all eleven digits are kept. The text is white (0x1F)
// although TEXTFARBE is 14. The exact log proves that only the "x" beeps, not the {Rück} in the
// empty field.
TEST(Feld, SetupFormElfZeichenWeissUndKurzerPiepton) {
  lauf::Ordner ordner;
  auto p = lauf::Headless("x{Rück}12345678901{Enter}", ordner.ausgabe().string());
  common::Zustand t;
  t.SETUP_FORM = true;
  t.TEXTFARBE = 14;
  p->text.TextBackground(1);
  p->text.GotoXY(20, 5);
  t.EINGABE_KASTEN = "  [           ]   ";  // 11 wide
  common::TEST_AUF_REAL(*p, t);
  EXPECT_EQ(t.EINGABE_ZAHL, "12345678901");
  EXPECT_EQ(p->text.ZelleBei(20, 5).attribut, 0x1F);
  EXPECT_EQ(ordner.Toene(), "440 15\n");
}

struct UmwandlungsFall {
  std::string text;
  bool reell;
  double wert;
  // 0 on success, otherwise the position, counted from 1, of the first character that cannot be
  // used: "-7,36" fails at 3, the comma. A text that ends too early gives its length plus one, so
  // "-" gives 2 and three blanks give 4.
  int fehler;
};

class Umwandlung : public testing::TestWithParam<UmwandlungsFall> {};

TEST_P(Umwandlung, WieDieZahlenfelderUndNb4Ini) {
  const UmwandlungsFall& f = GetParam();
  const common::Umwandlung u = f.reell ? common::ReelleZahl(f.text) : common::GanzeZahl(f.text);
  EXPECT_EQ(u.fehler, f.fehler) << '"' << f.text << '"';
  // After an error the value has no meaning for this test, so the 0 in those rows is only a
  // filler.
  if (f.fehler == 0) {
    EXPECT_DOUBLE_EQ(u.wert, f.wert) << '"' << f.text << '"';
  }
}

// Leading blanks are allowed, trailing ones are not. "32768" fails at 5, the digit that leaves the
// 16-bit range. A lone "." is a plain 0.0 here; the small substitute for zero appears only in the
// field.
INSTANTIATE_TEST_SUITE_P(Faelle, Umwandlung,
                         testing::Values(UmwandlungsFall{"  -7.36", true, -7.36, 0},
                                         UmwandlungsFall{"+022.00", true, 22.0, 0}, UmwandlungsFall{".5", true, 0.5, 0},
                                         UmwandlungsFall{"5.", true, 5.0, 0}, UmwandlungsFall{".", true, 0.0, 0},
                                         UmwandlungsFall{"  -7.36 ", true, 0, 8}, UmwandlungsFall{"-7,36", true, 0, 3},
                                         UmwandlungsFall{"", true, 0, 1}, UmwandlungsFall{"   ", true, 0, 4},
                                         UmwandlungsFall{"-", true, 0, 2}, UmwandlungsFall{"--5", true, 0, 2},
                                         UmwandlungsFall{"1.2.3", true, 0, 4}, UmwandlungsFall{"abc", true, 0, 1},
                                         UmwandlungsFall{"1e5", true, 0, 2}, UmwandlungsFall{"  1", false, 1, 0},
                                         UmwandlungsFall{" -4", false, -4, 0}, UmwandlungsFall{"+10", false, 10, 0},
                                         UmwandlungsFall{"32767", false, 32767, 0},
                                         UmwandlungsFall{"-32768", false, -32768, 0},
                                         UmwandlungsFall{"32768", false, 0, 5}, UmwandlungsFall{"1.5", false, 0, 2},
                                         UmwandlungsFall{"-", false, 0, 2}, UmwandlungsFall{"1 ", false, 0, 2}),
                         [](const auto& i) {
                           // The kind must be part of the name, since "-" occurs in both the real
                           // and the integer rows.
                           return testnamen::Aus(i.param.reell ? "Reell" : "Ganz", testnamen::Text(i.param.text));
                         });

}  // namespace
