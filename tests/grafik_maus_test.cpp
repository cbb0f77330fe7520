/*
 * Runs the mouse routines against a headless platform and checks the pointer's position, its
 * release counts, its visibility and the pixels it adds to the screen. A key script given at
 * construction supplies the clicks and keys, which take effect as the program reads its input. The
 * drawing tests start from a yellow screen, so that pixels kept, cleared or flipped by a pointer
 * mask end up in different colours. How the pointer looks is read from the composed picture,
 * because the drawing surface does not contain it.
 */
#include "nb4/grafik/maus.h"

#include <gtest/gtest.h>

#include <vector>

#include "nb4/grafik/graphikmodus.h"
#include "nb4/kontext.h"
#include "platform/headless.h"

namespace {

using namespace plattform;
using namespace nb4::grafik;

// The platform has to stay declared before the context: members are initialised in declaration
// order, and the context is built from the platform.
struct Lauf {
  explicit Lauf(bool maus, std::string tasten = "")
      : p(std::make_unique<HeadlessBackend>(HeadlessOptionen{std::move(tasten), "", {}, maus})), k(p) {}
  Plattform p;
  nb4::Kontext k;
};

// A graphics screen in yellow with the mouse detected.
struct GelberSchirm : Lauf {
  explicit GelberSchirm(std::string tasten = "") : Lauf(true, std::move(tasten)) {
    GRAPHIK_EIN(k);
    p.grafik.SetFillStyle(SOLID_FILL, 14);
    p.grafik.FloodFill(1, 1, 15);
    INIT_MAUS(k, k.maus.MAUSDA, k.maus.MAXBUTTONS, true);
  }
  Bild Gezeigt() {
    Bild bild;
    p.MaleBild(bild, true);
    return bild;
  }
};

TEST(Maus, NurMitMausDa) {
  Lauf ohne(false), mit(true);
  MAUS_START(ohne.k);
  MAUS_START(mit.k);
  EXPECT_FALSE(ohne.k.maus.MAUSDA);
  EXPECT_TRUE(mit.k.maus.MAUSDA);
  EXPECT_EQ(mit.k.maus.MAXBUTTONS, 2);
  EXPECT_FALSE(ohne.p.laufzeit.ExitProc) << "no mouse: nothing to reset at the end";
}

TEST(Maus, BereichMitVertauschtenGrenzen) {
  GelberSchirm s;
  // Both ranges come with the larger bound first, so they only work if the bounds are sorted: 700
  // is then held at 600, and 0 is raised to 10.
  DEF_SPALTEN(s.k, 600, 10);
  DEF_ZEILEN(s.k, 340, 1);
  SET_MAUS(s.k, 700, 400);
  EXPECT_EQ(s.p.maus.X(), 600);
  EXPECT_EQ(s.p.maus.Y(), 340);
  SET_MAUS(s.k, 0, 0);
  EXPECT_EQ(s.p.maus.X(), 10);
  EXPECT_EQ(s.p.maus.Y(), 1);
  DEF_SPALTEN(s.k, 10, 600);  // the same range the right way round
  SET_MAUS(s.k, 700, 200);
  EXPECT_EQ(s.p.maus.X(), 600);
}

TEST(Maus, FreigabenSeitDemLetztenAufruf) {
  GelberSchirm s("{Maus 100 50}{Maus 630 345}x");
  // The ranges are set before ReadKey plays the clicks, so the second one at (630, 345) is held at
  // (600, 340).
  DEF_SPALTEN(s.k, 10, 600);
  DEF_ZEILEN(s.k, 1, 340);
  EXPECT_EQ(s.p.ReadKey(), 'x');  // the clicks come before the key
  uint16_t status = 9, anzahl = 0, x = 0, y = 0;
  MAUS_FREI(s.k, 0, status, anzahl, x, y);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(anzahl, 2);
  EXPECT_EQ(x, 600);  // the pointer stays within its range
  EXPECT_EQ(y, 340);
  // Reading the count also clears it, so the same button now reports 0.
  MAUS_FREI(s.k, 0, status, anzahl, x, y);
  EXPECT_EQ(anzahl, 0);
  MAUS_FREI(s.k, 1, status, anzahl, x, y);
  EXPECT_EQ(anzahl, 0) << "no right-button release";
}

// Only exactly one release is a click: two that the driver counted while
// the program read a key are none, and the wait goes on to the next key.
TEST(Maus, KlickOderTasteNimmtNurGenauEinLoslassen) {
  GelberSchirm s("{Maus 5 5}{Maus 6 6}x{Warte 50}y{Maus 7 8}");
  EXPECT_EQ(s.p.ReadKey(), 'x');
  uint16_t x = 0, y = 0;
  EXPECT_FALSE(KlickOderTaste(s.k, x, y));
  EXPECT_EQ(s.p.ReadKey(), 'y') << "the key stays to be read";
  EXPECT_EQ(x, 6) << "the pointer where the wait last looked";
  EXPECT_TRUE(KlickOderTaste(s.k, x, y));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
}

TEST(Maus, ZeigerNachResetVerborgenUndVerbergenZaehlt) {
  GelberSchirm s;
  EXPECT_FALSE(s.p.maus.Sichtbar());
  SHOW_MAUS(s.k);
  EXPECT_TRUE(s.p.maus.Sichtbar());
  // Seen as a level where 0 is visible and shows stop at 0: two hides give -2, one show gives -1,
  // still hidden, and the next gives 0. The further show stays at 0, so a single hide is enough
  // afterwards.
  HIDE_MAUS(s.k);
  HIDE_MAUS(s.k);
  SHOW_MAUS(s.k);
  EXPECT_FALSE(s.p.maus.Sichtbar()) << "two hides need two shows";
  SHOW_MAUS(s.k);
  SHOW_MAUS(s.k);
  EXPECT_TRUE(s.p.maus.Sichtbar());
  HIDE_MAUS(s.k);
  EXPECT_FALSE(s.p.maus.Sichtbar()) << "extra shows do not pile up";
}

TEST(Maus, PlusMitUndUndXorMaskeUmDenHeissenPunkt) {
  GelberSchirm s;
  SELECT_MAUS(s.k, M_PLUS);  // hot spot (7, 4): the shape's corner is at (93, 96)
  SET_MAUS(s.k, 100, 100);
  SHOW_MAUS(s.k);
  const Bild bild = s.Gezeigt();
  // Each pixel is (screen AND screen mask) XOR cursor mask: kept yellow stays 14, a cleared pixel
  // is 0, cleared and flipped is 15. This is column 7, inside 3FF8, whose set bits cover columns 2
  // to 12.
  EXPECT_EQ(bild.bei(100, 100), 15);  // centre of the plus
  EXPECT_EQ(bild.bei(95, 100), 15);   // row 4: cursor 3FF8 from column 2
  EXPECT_EQ(bild.bei(93, 100), 14);   // screen 8003 keeps column 0
  EXPECT_EQ(bild.bei(94, 100), 0);    // column 1: cleared, not inverted
  EXPECT_EQ(bild.bei(93, 99), 0);     // row 3: screen 0000 clears the row
  EXPECT_EQ(bild.bei(100, 99), 15);
  EXPECT_EQ(bild.bei(93, 96), 14);  // row 0: FC3F keeps the edges
  EXPECT_EQ(bild.bei(99, 96), 0);
  EXPECT_EQ(bild.bei(93, 105), 14);  // rows 9 to 15 untouched
  EXPECT_EQ(bild.bei(92, 100), 14);
}

TEST(Maus, KleinerPfeilInvertiert) {
  GelberSchirm s;
  SELECT_MAUS(s.k, M_KLEIN);  // hot spot (-1, -1): the shape starts below right
  SET_MAUS(s.k, 200, 100);
  SHOW_MAUS(s.k);
  const Bild bild = s.Gezeigt();
  // A pixel kept by the screen mask and flipped by the cursor mask turns 14 into 1; a cleared one
  // could only give 0 or 15.
  EXPECT_EQ(bild.bei(201, 101), 14 ^ 15);
  EXPECT_EQ(bild.bei(200, 100), 14);
  EXPECT_EQ(bild.bei(202, 101), 14);
}

TEST(Maus, UnbekannteNummerGibtDenStandardpfeil) {
  std::vector<Bild> bilder;
  for (const uint16_t n : {M_STANDARD, uint16_t{0}, uint16_t{12}, M_HAND}) {
    // A fresh screen for each number keeps one pointer from influencing the next picture.
    GelberSchirm s;
    SELECT_MAUS(s.k, n);
    SET_MAUS(s.k, 300, 200);
    SHOW_MAUS(s.k);
    bilder.push_back(s.Gezeigt());
  }
  EXPECT_EQ(bilder[0].pixel, bilder[1].pixel);
  EXPECT_EQ(bilder[0].pixel, bilder[2].pixel);
  EXPECT_NE(bilder[0].pixel, bilder[3].pixel);
  EXPECT_EQ(bilder[0].bei(301, 201), 0) << "arrow tip, one below and right of the position";
}

TEST(Maus, ZeigerGehoertNichtZumBild) {
  GelberSchirm s;
  SELECT_MAUS(s.k, M_GLAS);
  SET_MAUS(s.k, 50, 50);
  SHOW_MAUS(s.k);
  std::vector<uint8_t> bild(s.p.grafik.ImageSize(40, 40, 60, 60));
  s.p.grafik.GetImage(40, 40, 60, 60, bild);
  // The first four bytes are the image's size header, not pixels.
  for (std::size_t i = 4; i < bild.size(); ++i) ASSERT_EQ(bild[i], 14) << i;
  EXPECT_NE(s.Gezeigt().bei(50, 44), 14);
  EXPECT_EQ(s.p.grafik.GetPixel(50, 44), 14);
}

TEST(Maus, MausEndeSetztZurueckUndGibtDieKetteWeiter) {
  Lauf l(true);
  bool vorige_lief = false;
  l.p.laufzeit.ExitProc = [&] { vorige_lief = true; };
  MAUS_START(l.k);
  SHOW_MAUS(l.k);
  DEF_SPALTEN(l.k, 100, 200);
  ASSERT_TRUE(l.p.laufzeit.ExitProc);
  const auto ende = l.p.laufzeit.ExitProc;
  // Emptied before the call, so that a handler found there afterwards can only have been put back
  // by the exit routine itself.
  l.p.laufzeit.ExitProc = nullptr;
  ende();  // MAUS_ENDE
  EXPECT_FALSE(l.p.maus.Sichtbar());
  // With the range of 100 to 200 still in force, X would stop at 200.
  SET_MAUS(l.k, 500, 10);
  EXPECT_EQ(l.p.maus.X(), 500) << "the reset forgets the range";
  ASSERT_TRUE(l.p.laufzeit.ExitProc);
  l.p.laufzeit.ExitProc();
  EXPECT_TRUE(vorige_lief);
}

}  // namespace
