/*
 * Plays scripted keys and clicks into one input step of the ecliptic chart or the planetarium and
 * checks what the step leaves behind. The fixture draws the chart, a test then places stars or
 * sets the crosshair and the mode, and a single call runs the step until it returns. The outcome
 * is read from the shared input state: CH holds the command, or a blank after pointing at the sky,
 * and ENDE tells whether the picture is to be left. Picture, box text and beeps are checked after
 * that. State set by a test must come after the construction, which draws the chart, and before
 * the step.
 */
#include "nb4/grafik/identifizierung.h"

#include <gtest/gtest.h>

#include "nb4/ecliptic/befehle.h"
#include "nb4/ecliptic/ekliptik.h"
#include "tests/hilfen/ekliptik_umgebung.h"
#include "tests/hilfen/testnamen.h"
#include "tests/hilfen/tinte.h"

namespace {

using ekliptik_test::Karte;
using testhilfen::TextMitte;
using testhilfen::Tinte;

// The chart drawn (images built), then stars placed by hand.
struct Identifizierung : Karte {
  explicit Identifizierung(const std::string& tasten, bool maus = false) : Karte(tasten, maus) {
    nb4::ecliptic::EKLIPTIK(k);
  }
  // A reference into the context, not a copy: what a test writes here steers the next step, and
  // what the step writes is read back here.
  nb4::grafik::Identifizierung& e() { return k.ekliptik.EINGABE; }
  // The chart's step, or the shared step alone when a test plays the planetarium.
  void Einmal() {
    // Decided at each call, so PLANETARIUM has to be set before Einmal; otherwise the chart's step
    // runs.
    if (e().PLANETARIUM)
      nb4::grafik::GRAFIK_IDENTIFIZIERUNG(k, e());
    else
      nb4::ecliptic::EKLIPTIK_EINGABE(k);
  }
  // X1 and Y1 are read at the call, so ask only after the step. With the box at (1, 1) the text is
  // looked for centred on (63, 8).
  bool ImKasten(const std::string& text) { return TextMitte(Gezeigt(), e().X1 + 62, e().Y1 + 7, text, 15); }
};

struct SuchFall {
  const char* name;
  int x, y;
  const char* erwartet;  // the name in the box, or "Nicht gefunden"
  int piepser;
};
// GoogleTest finds this by argument-dependent lookup and names the case in its messages instead of
// dumping the struct's bytes; it must stay in the namespace of the type.
void PrintTo(const SuchFall& f, std::ostream* os) { *os << f.name; }

class Sternsuche : public testing::TestWithParam<SuchFall> {};

// Stars at (300, 200) and, both within the tolerance of (331, 100), at
// (330, 100) and (332, 101).
TEST_P(Sternsuche, KlickNenntDenErstenStern) {
  const SuchFall& f = GetParam();
  Identifizierung t("{Maus " + std::to_string(f.x) + " " + std::to_string(f.y) + "}", true);
  t.Stern("Dreihundert", 300, 200);
  t.Stern("Erster", 330, 100);
  t.Stern("ZweiterStern", 332, 101);
  t.Einmal();
  // Holds for a hit and a miss alike: pointing at the sky is not a command and does not leave the
  // chart.
  EXPECT_FALSE(t.e().ENDE);
  EXPECT_EQ(t.e().CH, ' ');
  EXPECT_TRUE(t.ImKasten(f.erwartet));
  EXPECT_EQ(t.Piepser(), f.piepser);
}

// The tolerance is pinned from both sides: (302, 198) is two pixels off the star at (300, 200) on
// both axes and still finds it, while (303, 200) is three off on one axis and misses. A miss costs
// one beep, a hit none.
INSTANTIATE_TEST_SUITE_P(Faelle, Sternsuche,
                         testing::Values(SuchFall{"Gefunden302_198", 302, 198, "Dreihundert", 0},
                                         SuchFall{"Nicht303_200", 303, 200, "Nicht gefunden", 1},
                                         SuchFall{"ZweiNahDerFruehere", 331, 100, "Erster", 0},
                                         SuchFall{"LeererHimmel", 500, 150, "Nicht gefunden", 1}),
                         testnamen::NachName);

struct KreuzFall {
  const char* name;
  uint16_t xx, yy;
  const char* tasten;
  uint16_t erwartet_x, erwartet_y;
};
void PrintTo(const KreuzFall& f, std::ostream* os) { *os << f.name; }

class Fadenkreuz : public testing::TestWithParam<KreuzFall> {};

// Without a mouse: the cursor keys move the crosshair, Return points.
TEST_P(Fadenkreuz, BewegtUndUmgebrochen) {
  const KreuzFall& f = GetParam();
  // Return comes last so that the step ends with the crosshair where the cursor keys left it.
  Identifizierung t(std::string(f.tasten) + "{Enter}");
  t.e().XX = f.xx, t.e().YY = f.yy;
  t.Einmal();
  EXPECT_EQ(t.e().XX, f.erwartet_x);
  EXPECT_EQ(t.e().YY, f.erwartet_y);
  EXPECT_EQ(t.e().CH, ' ');
  EXPECT_FALSE(t.e().ENDE);
}

// A plain step is 1 pixel across and 3 down, as (200, 100) to (199, 103) shows; Ctrl or Del makes
// it 8 across. Leaving the field enters at the opposite side: 630 + 1 gives 9, and 340 + 3 = 343
// gives 8.
INSTANTIATE_TEST_SUITE_P(Faelle, Fadenkreuz,
                         testing::Values(KreuzFall{"LinksAmRand", 9, 100, "{Links}", 630, 100},
                                         KreuzFall{"RechtsUeberDenRand", 630, 100, "{Rechts}", 9, 100},
                                         KreuzFall{"HochAmRand", 100, 8, "{Hoch}", 100, 341},
                                         KreuzFall{"RunterUeberDenRand", 200, 340, "{Runter}", 200, 8},
                                         KreuzFall{"EntfAchtLinks", 200, 100, "{Entf}", 192, 100},
                                         KreuzFall{"StrgLinksAchtLinks", 200, 100, "{Strg+Links}", 192, 100},
                                         KreuzFall{"StrgRechtsAchtRechts", 200, 100, "{Strg+Rechts}", 208, 100},
                                         KreuzFall{"ZweiSchritte", 200, 100, "{Links}{Runter}", 199, 103}),
                         testnamen::NachName);

TEST(Fadenkreuz, WirdGezeigtUndDanachEntfernt) {
  Identifizierung t("{Bild}{Esc}");
  // Taken before the step, as the reference for the restored background; {Bild} then catches the
  // crosshair while it is up, and Esc ends the step.
  const plattform::Bild vorher = t.Gezeigt();
  t.Einmal();
  const plattform::Bild mit = t.Bild(1);
  EXPECT_EQ(mit.bei(400, 280 - 7), 11) << "vertical line of the crosshair";
  EXPECT_EQ(mit.bei(400 - 9, 280), 11) << "horizontal line";
  EXPECT_EQ(t.Gezeigt().pixel, vorher.pixel) << "the picture as it was";
}

struct BefehlsFall {
  const char* name;
  const char* tasten;
  bool maus;
  char ch;
  bool ende;
};
void PrintTo(const BefehlsFall& f, std::ostream* os) { *os << f.name; }

class EkliptikBefehle : public testing::TestWithParam<BefehlsFall> {};

// Keys and clicks of the chart: every key goes to its button first.
TEST_P(EkliptikBefehle, KommenAlsBefehl) {
  const BefehlsFall& f = GetParam();
  Identifizierung t(f.tasten, f.maus);
  t.Einmal();
  EXPECT_EQ(t.e().CH, f.ch);
  EXPECT_EQ(t.e().ENDE, f.ende);
}

// With a mouse the cursor keys move nothing: {Hoch} is passed over and the Esc after it gives '7'.
// Here P reports its letter but leaves ENDE false, so the chart stays.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EkliptikBefehle,
    testing::Values(BefehlsFall{"Eins", "1", false, '1', true}, BefehlsFall{"Fuenf", "5", false, '5', true},
                    BefehlsFall{"Null", "0", false, '0', true}, BefehlsFall{"Fragezeichen", "?", false, '?', true},
                    BefehlsFall{"F1OhneMaus", "{F1}", false, '?', true},
                    BefehlsFall{"F1MitMaus", "{F1}", true, '?', true}, BefehlsFall{"M", "m", false, '7', true},
                    BefehlsFall{"Esc", "{Esc}", false, '7', true}, BefehlsFall{"F3", "{F3}", false, '7', true},
                    BefehlsFall{"HochMitMausNichts", "{Hoch}{Esc}", true, '7', true},
                    BefehlsFall{"EndeMitMaus", "{Ende}", true, '7', true},
                    BefehlsFall{"EntfMitMaus", "{Entf}", true, '7', true},
                    BefehlsFall{"UnbekanntesWirdUebergangen", "xyz1", false, '1', true},
                    BefehlsFall{"KlickAufDrei", "{Maus 158 340}", true, '3', true},
                    BefehlsFall{"KlickAufMenue", "{Maus 270 340}", true, '7', true},
                    BefehlsFall{"KlickAufHilfe", "{Maus 610 8}", true, '?', true},
                    BefehlsFall{"DruckerNichtBereit", "p", false, 'P', false}),
    testnamen::NachName);

TEST(EkliptikBefehle, KlickNachEinemBefehlIdentifiziert) {
  Identifizierung t("0{Warte 50}{Maus 300 200}", true);
  t.Stern("Dreihundert", 300, 200);
  t.Einmal();
  EXPECT_TRUE(t.e().ENDE);
  // ENDE is still true from the command before, so this step has to reset it itself.
  t.Einmal();
  EXPECT_FALSE(t.e().ENDE) << "a click is no command";
  EXPECT_EQ(t.e().CH, ' ');
}

TEST(EkliptikBefehle, ADieZiffernTasteUnterDemFadenkreuz) {
  Identifizierung t("a");
  // This point lies on the button that a click at (158, 340) also hits, hence '3' in both tests.
  t.e().XX = 155, t.e().YY = 335;
  t.Einmal();
  EXPECT_EQ(t.e().CH, '3');
  EXPECT_TRUE(t.e().ENDE);
}

TEST(EkliptikBefehle, DruckknopfOhneDruckerPieptUndIdentifiziert) {
  Identifizierung t("{Maus 230 340}", true);
  t.DruckerSperren();
  t.Einmal();
  EXPECT_FALSE(t.e().ENDE);
  EXPECT_EQ(t.e().CH, ' ');
  EXPECT_EQ(t.Piepser(), 2) << "the button, then nothing found";
  EXPECT_TRUE(t.ImKasten("Nicht gefunden"));
}

TEST(EkliptikBefehle, NachDerAnimationEinLeererSchirm) {
  Identifizierung t("aQ");
  t.Einmal();
  EXPECT_EQ(t.e().CH, 'A');
  EXPECT_TRUE(t.e().ENDE);
  // Every pixel must have colour 0; a background patch put back after the animation would lower
  // the count.
  EXPECT_EQ(Tinte(t.Gezeigt(), 0, 0, 639, 349, 0), 640 * 350) << "no patch of the crosshair's background";
}

TEST(EkliptikBefehle, EndeGibtAlleBilderFrei) {
  Identifizierung t("1");
  // Shows that there is an image to free, so the check below does not pass on images that were
  // never built.
  EXPECT_FALSE(t.k.ekliptik.SONNE_BILD.empty());
  t.Einmal();
  const auto& e = t.k.ekliptik;
  for (const auto* bild : {&e.EINGABE.P2_BILD, &e.EINGABE.FADENKREUZ, &e.EINGABE.ORIGINAL, &e.SONNE_BILD, &e.MOND_BILD,
                           &e.LINIEN_BILD_KURZ, &e.LINIEN_BILD_MITTEL, &e.LINIEN_BILD_LANG, &e.VE_TEXT, &e.ME_TEXT,
                           &e.MA_TEXT, &e.JU_TEXT, &e.SA_TEXT, &e.PLANETEN_BILD, &e.INFO_BILD})
    EXPECT_EQ(bild->capacity(), 0u);
}

class PlanetariumBefehle : public testing::TestWithParam<BefehlsFall> {};

// The planetarium's panel; the name says the picture type K or P.
TEST_P(PlanetariumBefehle, KommenAlsBefehl) {
  const BefehlsFall& f = GetParam();
  Identifizierung t(f.tasten, f.maus);
  t.e().PLANETARIUM = true;
  t.e().INFOS_ZEIGEN = true;
  // The case name is input here, not just a label: renaming a case can change its picture type.
  // "PKKnopfFehlt" runs as P because only the first letter counts.
  t.k.grafik.K_P = std::string(f.name).starts_with("K") ? 'K' : 'P';
  t.Einmal();
  EXPECT_EQ(t.e().CH, f.ch);
  EXPECT_EQ(t.e().ENDE, f.ende);
  EXPECT_FALSE(t.k.ekliptik.SONNE_BILD.empty()) << "the planetarium keeps every image";
}

// The K and P cases differ on purpose: "l" gives 'L' in K but is skipped in P, where the '+' after
// it counts. A click where P has no button is pointing at the sky, so CH stays blank and the Esc
// behind it is not reached.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PlanetariumBefehle,
    testing::Values(BefehlsFall{"KPlus", "+", false, '+', true}, BefehlsFall{"KStern", "*", false, '*', true},
                    BefehlsFall{"KMinus", "-", false, '-', true}, BefehlsFall{"KGeteilt", "/", false, '/', true},
                    BefehlsFall{"KLinks", "l", false, 'L', true}, BefehlsFall{"KOben", "o", false, 'O', true},
                    BefehlsFall{"KNaeher", "{BildAuf}", false, 'N', true},
                    BefehlsFall{"KFerner", "{BildAb}", false, 'F', true},
                    BefehlsFall{"KKoordinaten", "k", false, 'K', true},
                    BefehlsFall{"KSternbilder", "s", false, 'S', true}, BefehlsFall{"KSpiegeln", "x", false, 'X', true},
                    BefehlsFall{"KInfo", "i", false, 'I', true}, BefehlsFall{"KDruck", "p", false, 'P', true},
                    BefehlsFall{"KHilfe", "{F1}", false, '?', true}, BefehlsFall{"KMenue", "{Esc}", false, '7', true},
                    BefehlsFall{"KRechtsMitMaus", "{Rechts}", true, 'R', true},
                    BefehlsFall{"KKlickMenue", "{Maus 620 340}", true, '7', true},
                    BefehlsFall{"PLinksNichtsDannPlus", "l+", false, '+', true},
                    BefehlsFall{"PKKnopfFehlt", "{Maus 600 328}{Warte 50}{Esc}", true, ' ', false},
                    BefehlsFall{"PZiffernNichts", "3{Esc}", false, '7', true}),
    testnamen::NachName);

TEST(PlanetariumBefehle, KoordinatenDesGefundenenSterns) {
  Identifizierung t("{Maus 300 200}", true);
  t.e().PLANETARIUM = true;
  t.k.grafik.K_P = 'K';
  t.e().P10 = t.e().P2_BILD;
  t.e().X1 = 1, t.e().Y1 = 1;
  // The coordinates are whole hundredths: 1223 is shown as 12.23 and -6249 as -62.49.
  t.Stern("Acrux", 300, 200, 1223, -6249);
  t.Einmal();
  const plattform::Bild b = t.Gezeigt();
  EXPECT_TRUE(TextMitte(b, 63, 8, "Acrux", 15));
  EXPECT_TRUE(TextMitte(b, 93, 21, "RA 12.23  Dekl -62.49", 15)) << "21 characters, not cut";
}

}  // namespace
