/*
 * Runs the title screen and the question for the star magnitude on a headless backend and checks
 * what they leave behind. The tests build a fresh Lauf, call one view on its context, then read
 * pixels, text cells, the program clock or the log of tones. Expected star positions come from a
 * second generator with the same seed, and expected lettering from the same text drawn alone. Lauf
 * takes its keystrokes at construction, so the answers are fixed before the view asks.
 */
#include "nb4/views/titel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "nb4/grafik/graphikmodus.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"
#include "platform/headless.h"
#include "tests/hilfen/testnamen.h"

namespace {

using namespace plattform;

struct Lauf {
  explicit Lauf(std::string tasten = "", std::string ausgabe = "")
      : p(std::make_unique<HeadlessBackend>(HeadlessOptionen{std::move(tasten), std::move(ausgabe), {}, false})), k(p) {
    k.text.HINTERGRUNDFARBE = 1;
  }
  Bild Gezeigt() {
    Bild bild;
    p.MaleBild(bild, true);
    return bild;
  }
  // Must stay ahead of k: members are initialised in the order of declaration, and k is built from
  // p.
  Plattform p;
  nb4::Kontext k;
};

TEST(Titel, ZweiLaeufeZeigenDasselbeSternfeld) {
  Lauf eins, zwei;
  nb4::views::TITEL_2(eins.k);
  // Puts the second generator in a different state from the first, so equal pictures show that
  // TITEL_2 does not depend on the state it finds.
  zwei.p.RandSeed(4711);  // whatever the generator did before
  nb4::views::TITEL_2(zwei.k);
  EXPECT_EQ(eins.Gezeigt().pixel, zwei.Gezeigt().pixel);
  EXPECT_TRUE(eins.k.grafik.GRAPHIK_AN) << "graphics stays up for the catalogue";
  EXPECT_EQ(eins.Gezeigt().palette[0].b, STANDARD_PALETTE[1].b);
}

TEST(Titel, SterneAufZehnerspaltenBekommenVierPixelDazu) {
  Lauf l;
  nb4::views::TITEL_2(l.k);
  const Bild bild = l.Gezeigt();
  // The same generator, seeded alike, gives the positions independently of the picture.
  Lauf zaehler;
  zaehler.p.RandSeed(1991);
  int geprueft = 0;
  for (int i = 0; i < 2000; ++i) {
    // Two draws per star, x before y. Both must happen before any continue, or the later positions
    // would no longer match those of the title.
    const int x = zaehler.p.Random(639), y = zaehler.p.Random(349);
    if (x % 10 != 0) continue;
    // Only stars in the open sky: away from the border, boxes and texts.
    const bool frei =
        x >= 4 && x <= 635 && y >= 4 && y <= 345 && !(y >= 20 && y <= 93) && !(y >= 212 && y <= 287) && !(y >= 316);
    if (!frei) continue;
    // The star itself and its four extra pixels: a star at (120,150) also lights (122,151),
    // (119,148), (118,151) and (120,148).
    for (const auto& [dx, dy] : {std::pair{0, 0}, {2, 1}, {-1, -2}, {-2, 1}, {0, -2}})
      EXPECT_EQ(bild.bei(x + dx, y + dy), 15) << x << "," << y;
    ++geprueft;
  }
  // Keeps the test from passing on an empty loop. About a tenth of the 2000 stars have a column
  // divisible by ten, and somewhat under half of those lie in the open sky, so roughly 90 are
  // expected.
  EXPECT_GT(geprueft, 50);
}

TEST(Titel, RahmenUndKastenInFarbeElf) {
  Lauf l;
  nb4::views::TITEL_2(l.k);
  const Bild bild = l.Gezeigt();
  // Opposite corners of nested lines one pixel apart, such as (38,26) with (602,87) outside and
  // (39,27) with (601,86) inside.
  for (const auto& [x, y] : {std::pair{0, 0},
                             {639, 349},
                             {1, 100},
                             {638, 100},
                             {38, 26},
                             {602, 87},
                             {39, 27},
                             {601, 86},
                             {161, 218},
                             {480, 282},
                             {162, 219},
                             {479, 281}})
    EXPECT_EQ(bild.bei(x, y), 11) << x << "," << y;
  EXPECT_EQ(bild.bei(191, 321), 15);  // the status box in white
  EXPECT_EQ(bild.bei(450, 335), 15);
  EXPECT_EQ(bild.bei(190, 320), 0) << "the box's first row and column stay cleared";
}

// The box of ink in colour `farbe` between (x1, y1) and (x2, y2).
struct Kasten {
  // Starts inside out, so the first pixel found sets all four edges. Without any ink x2 stays -1,
  // which callers can test.
  int x1 = 10000, y1 = 10000, x2 = -1, y2 = -1;
};
// Both corners of the search area are inclusive.
Kasten Tinte(const Bild& bild, int farbe, int x1, int y1, int x2, int y2) {
  Kasten k;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (bild.bei(x, y) == farbe) k = {std::min(k.x1, x), std::min(k.y1, y), std::max(k.x2, x), std::max(k.y2, y)};
  return k;
}

// Each text of the title alone, as the title draws it, relative to the
// column it is centred on. The boxes of both layouts (640 and 720 columns)
// must hold it.
struct TextFall {
  const char* text;
  int schrift, groesse, zeile, versatz;  // centred on (C + versatz, zeile)
  int links, oben, rechts, unten;        // cleared area inside the box on a 640 screen
};

class TitelText : public ::testing::TestWithParam<TextFall> {};

TEST_P(TitelText, LiegtImKastenAufBeidenBreiten) {
  const TextFall f = GetParam();
  Lauf l;
  // Only graphics mode is switched on, without TITEL_2, so white stars and boxes cannot widen the
  // measured ink.
  nb4::grafik::GRAPHIK_EIN(l.k);
  Grafik& g = l.p.grafik;
  g.SetTextStyle(f.schrift, HORIZ_DIR, f.groesse);
  g.SetTextJustify(CENTER_TEXT, CENTER_TEXT);
  g.OutTextXY(320 + f.versatz, f.zeile, f.text);
  const Kasten k = Tinte(l.Gezeigt(), 15, 0, 0, 639, 349);
  // Has to abort: with no ink the edges 10000 and -1 would satisfy all the limits of the box
  // below.
  ASSERT_GE(k.x2, 0);
  for (const int breite : {640, 720}) {
    const int verschub = (breite - 640) / 2;  // C is 320 or 360; the boxes move with it
    EXPECT_GE(k.x1 + verschub, f.links + verschub) << breite;
    EXPECT_LE(k.x2 + verschub, f.rechts + verschub) << breite;
  }
  EXPECT_GE(k.y1, f.oben);
  EXPECT_LE(k.y2, f.unten);
  // Wide enough to read: more than half the box's width is text.
  EXPECT_GT(k.x2 - k.x1, (f.rechts - f.links) / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Titel, TitelText,
    ::testing::Values(TextFall{"NACHTBLICK  4.1", SANS_SERIF_FONT, 6, 47, 2, 40, 28, 600, 85},
                      TextFall{"Astronomische Datenbank", SANS_SERIF_FONT, 2, 230, 3, 163, 220, 478, 245},
                      TextFall{"+  Planetariumsprogramm", SANS_SERIF_FONT, 2, 260, 3, 163, 246, 478, 280},
                      TextFall{"Die Daten werden gelesen ..", DEFAULT_FONT, 1, 329, 0, 192, 322, 449, 334}),
    [](const auto& i) { return testnamen::Text(i.param.text); });

TEST(Titel, FetteUeberschrift) {
  Lauf l;
  nb4::views::TITEL_2(l.k);
  const Bild titel = l.Gezeigt();
  Lauf einfach;
  nb4::grafik::GRAPHIK_EIN(einfach.k);
  Grafik& g = einfach.p.grafik;
  g.SetTextStyle(SANS_SERIF_FONT, HORIZ_DIR, 6);
  g.SetTextJustify(CENTER_TEXT, CENTER_TEXT);
  g.OutTextXY(320, 47, "NACHTBLICK  4.1");
  const Bild eins = einfach.Gezeigt();
  // The title is searched only inside its cleared box, since stars and other texts are white too.
  // The heading must be two pixels wider than the plain text, as copies shifted by one and two
  // columns make it.
  const Kasten k1 = Tinte(eins, 15, 0, 0, 639, 349), k3 = Tinte(titel, 15, 40, 28, 600, 85);
  EXPECT_EQ(k3.x2 - k3.x1, k1.x2 - k1.x1 + 2);
  int fett = 0;
  for (int y = k1.y1; y <= k1.y2; ++y)
    for (int x = k1.x1; x <= k1.x2; ++x)
      if (eins.bei(x, y) == 15) {
        EXPECT_EQ(titel.bei(x + 1, y), 15);
        EXPECT_EQ(titel.bei(x + 2, y), 15);
        ++fett;
      }
  // Makes sure that a real amount of lettering was compared.
  EXPECT_GT(fett, 200);
}

TEST(Titel, BleibtZweiSekundenProgrammzeit) {
  Lauf l;
  const uint64_t vorher = l.p.Millisekunden();
  nb4::views::TITEL_2(l.k);
  EXPECT_GE(l.p.Millisekunden() - vorher, 2000u);
  EXPECT_LT(l.p.Millisekunden() - vorher, 2100u);
}

// A file that cannot be opened yields an empty string, which is also what a case without tones
// expects.
std::string Lies(const std::string& pfad) {
  std::ifstream datei(pfad);
  std::stringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

struct AntwortFall {
  const char* tasten;
  char magnitudo;
  int16_t sterne;
  // Number of tones expected before a valid key is accepted.
  int pieptoene;
};

class Groesse : public ::testing::TestWithParam<AntwortFall> {};

TEST_P(Groesse, AntwortSetztSterneUndMagnitudo) {
  const AntwortFall f = GetParam();
  const std::string ordner =
      ::testing::TempDir() + "/groesse_" + std::to_string(f.sterne) + "_" + std::to_string(f.pieptoene);
  // Must precede Lauf, so that tones of an earlier run are not counted; the cases "s" and "S" both
  // use groesse_450_0.
  std::filesystem::remove_all(ordner);
  Lauf l(f.tasten, ordner);
  l.k.text.TEXTFARBE = 14;
  l.p.text.TextBackground(1);
  nb4::views::GROESSE_ERFRAGEN(l.k);
  EXPECT_EQ(l.k.views.MAGNITUDO, f.magnitudo);
  EXPECT_EQ(l.k.text.CH, f.magnitudo);
  EXPECT_EQ(l.k.grafik.STERNE, f.sterne);
  // The mask keeps the blink bit and the foreground and drops the background: 0x1E becomes 14,
  // while a leftover blinking light red would give 140.
  EXPECT_EQ(l.p.text.TextAttr() & 0x8F, 14) << "back to TEXTFARBE, not 140 or 15";
  std::string erwartet;
  // One line per tone, compared with the whole file, so a tone too many fails as well as one too
  // few.
  for (int i = 0; i < f.pieptoene; ++i) erwartet += "440 25\n";
  EXPECT_EQ(Lies(ordner + "/toene.txt"), erwartet);
}

// Lower and upper case s give the same result. Each rejected key costs one tone, so x, Esc and
// Enter make three, but F1 makes two, in keeping with a function key arriving as two characters.
INSTANTIATE_TEST_SUITE_P(Titel, Groesse,
                         ::testing::Values(AntwortFall{"s", 'S', 450, 0}, AntwortFall{"S", 'S', 450, 0},
                                           AntwortFall{"5", '5', 1545, 0}, AntwortFall{"6", '6', 3340, 0},
                                           AntwortFall{"x{Esc}{Enter}5", '5', 1545, 3},
                                           AntwortFall{"{F1}6", '6', 3340, 2}),
                         [](const auto& i) { return testnamen::Text(i.param.tasten); });

TEST(Titel, FrageImDoppelrahmen) {
  Lauf l("6");
  l.p.text.TextBackground(1);
  nb4::views::GROESSE_ERFRAGEN(l.k);
  const Konsole& t = l.p.text;
  // The codes are the double-line characters of code page 437; the frame spans columns 18 to 54
  // and rows 10 to 16.
  EXPECT_EQ(t.ZelleBei(18, 10).zeichen, 201);
  EXPECT_EQ(t.ZelleBei(19, 10).zeichen, 205);
  EXPECT_EQ(t.ZelleBei(54, 10).zeichen, 187);
  EXPECT_EQ(t.ZelleBei(18, 13).zeichen, 186);
  EXPECT_EQ(t.ZelleBei(54, 13).zeichen, 186);
  EXPECT_EQ(t.ZelleBei(18, 16).zeichen, 200);
  EXPECT_EQ(t.ZelleBei(54, 16).zeichen, 188);
  EXPECT_EQ(t.ZelleBei(55, 16).zeichen, ' ');
  // Background 1 with foreground 13.
  EXPECT_EQ(t.ZelleBei(18, 10).attribut, 0x1D);
  EXPECT_EQ(t.ZeileText(11).substr(19, 31), " Abbildung der Sternbilder oder");
  EXPECT_EQ(t.ZeileText(12).substr(19, 33), " Darstellung aller Sterne bis zur");
  // Converted to code page 437, where ö and ß take one byte each, so the text has the 28 bytes
  // that substr cuts out; in UTF-8 it would have 30.
  EXPECT_EQ(t.ZeileText(13).substr(19, 28), " 5. oder 6. Größenklasse  ? "_cp);
  EXPECT_EQ(t.ZeileText(15).substr(19, 19), " S / 5 / 6      ?  ");
  EXPECT_EQ(t.ZeileText(15).substr(44, 5), "[   ]");
  EXPECT_EQ(t.ZelleBei(45, 15).attribut, 0x80 | 0x10 | 12) << "blinking light red";
  EXPECT_EQ(t.ZelleBei(21, 11).attribut, 0x1F);
}

}  // namespace
