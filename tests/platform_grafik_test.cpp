#include "platform/grafik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/cp437.h"
#include "platform/konsole.h"
#include "tests/hilfen/testnamen.h"

namespace {

using namespace plattform;

class GrafikTest : public ::testing::Test {
 protected:
  GrafikTest() : g(text) {
    int treiber = DETECT, modus = 0;
    g.InitGraph(treiber, modus);
    g.CloseGraph();
    g.InitGraph(treiber, modus);
  }

  // Columns of row y (absolute) in colour `farbe` between x1 and x2.
  std::vector<int> Spalten(int y, int x1, int x2, int farbe = 15) {
    std::vector<int> spalten;
    for (int x = x1; x <= x2; ++x)
      if (g.GetPixel(x, y) == farbe) spalten.push_back(x);
    return spalten;
  }

  struct Kasten {
    int x1 = 10000, y1 = 10000, x2 = -1, y2 = -1;
  };
  // The box around every pixel that is not 0.
  Kasten Tinte() {
    Kasten k;
    for (int y = 0; y <= g.GetMaxY(); ++y)
      for (int x = 0; x <= g.GetMaxX(); ++x)
        if (g.GetPixel(x, y) != 0) {
          k.x1 = std::min(k.x1, x), k.y1 = std::min(k.y1, y);
          k.x2 = std::max(k.x2, x), k.y2 = std::max(k.y2, y);
        }
    return k;
  }

  Konsole text;
  Grafik g;
};

TEST_F(GrafikTest, ErkennungUndModus) {
  int treiber = DETECT, modus = 0;
  g.InitGraph(treiber, modus);
  EXPECT_EQ(treiber, EGA);
  EXPECT_EQ(modus, EGAHI);
  EXPECT_EQ(g.GraphResult(), grOk);
  EXPECT_EQ(g.GetMaxX(), 639);
  EXPECT_EQ(g.GetMaxY(), 349);
  int falsch = EGA, modus0 = 0;
  g.InitGraph(falsch, modus0);
  EXPECT_EQ(g.GraphResult(), grInvalidMode);
  EXPECT_EQ(g.GraphResult(), grOk);  // reading resets it
}

struct MusterFall {
  int stil;
  uint16_t muster;
  std::vector<int> spalten;  // lit columns of Line(0, 5, 31, 5)
};

constexpr const char* STIL_NAMEN[] = {"Voll", "Punkte", "Strichpunkt", "Striche", "Eigen"};
std::string MusterHex(uint16_t muster) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", muster);
  return text;
}

class LinienMuster : public GrafikTest, public ::testing::WithParamInterface<MusterFall> {};

TEST_P(LinienMuster, BitFuenfzehnZuerstUndNeuJeLinie) {
  g.SetLineStyle(GetParam().stil, GetParam().muster, 1);
  g.Line(0, 5, 31, 5);
  EXPECT_EQ(Spalten(5, 0, 40), GetParam().spalten);
  g.Line(40, 6, 47, 6);  // the pattern starts again at the first point
  std::vector<int> erwartet;
  for (int x : GetParam().spalten)
    if (x < 8) erwartet.push_back(40 + x);
  EXPECT_EQ(Spalten(6, 40, 47), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Grafik, LinienMuster,
    ::testing::Values(MusterFall{USERBIT_LINE, 0x1010, {3, 11, 19, 27}},  // one pixel in eight
                      MusterFall{USERBIT_LINE, 0x1111, {3, 7, 11, 15, 19, 23, 27, 31}},
                      MusterFall{USERBIT_LINE, 0x1000, {3, 19}},
                      MusterFall{DOTTED_LINE, 0, {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24, 25, 28, 29}},
                      MusterFall{
                          CENTER_LINE, 0, {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 25, 26, 27, 28}},
                      MusterFall{SOLID_LINE, 0x1010, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                      16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}}),
    [](const auto& i) { return testnamen::Aus(STIL_NAMEN[i.param.stil], MusterHex(i.param.muster)); });

TEST_F(GrafikTest, ViewportVerschiebtUndSchneidetAb) {
  g.SetViewPort(100, 50, 109, 59, true);
  g.PutPixel(0, 0, 14);
  g.Line(-5, 3, 30, 3);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
  EXPECT_EQ(g.GetPixel(100, 50), 14);
  EXPECT_EQ(Spalten(53, 90, 140), (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));

  g.ClearDevice();
  g.SetViewPort(100, 50, 109, 59, false);  // relative, but not clipped
  g.Line(-5, 3, 30, 3);
  EXPECT_EQ(g.GetPixel(-5, 3), 15);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), false);
  EXPECT_EQ(Spalten(53, 90, 140).size(), 36u);
  EXPECT_EQ(Spalten(53, 90, 140).front(), 95);
}

TEST_F(GrafikTest, ClearViewPortLoeschtNurDasFenster) {
  g.SetFillStyle(SOLID_FILL, 4);
  g.FloodFill(5, 5, 15);  // the whole screen in red
  g.SetViewPort(10, 20, 29, 39, false);
  g.ClearViewPort();
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
  EXPECT_EQ(g.GetPixel(9, 20), 4);
  EXPECT_EQ(g.GetPixel(10, 20), 0);
  EXPECT_EQ(g.GetPixel(29, 39), 0);
  EXPECT_EQ(g.GetPixel(30, 39), 4);
  EXPECT_EQ(g.GetPixel(29, 40), 4);
}

TEST_F(GrafikTest, FuellenHaeltAmRand) {
  g.SetColor(11);
  g.Rectangle(10, 10, 20, 20);
  g.Line(30, 10, 40, 20);  // a diagonal on the way does not leak
  g.SetFillStyle(SOLID_FILL, 14);
  g.FloodFill(15, 15, 11);
  EXPECT_EQ(g.GetPixel(11, 11), 14);
  EXPECT_EQ(g.GetPixel(19, 19), 14);
  EXPECT_EQ(g.GetPixel(10, 15), 11);
  EXPECT_EQ(g.GetPixel(21, 15), 0);
  EXPECT_EQ(g.GetPixel(9, 9), 0);

  g.Rectangle(50, 10, 70, 30);
  g.Line(50, 10, 70, 30);  // cuts the square along its diagonal
  g.FloodFill(65, 15, 11);
  EXPECT_EQ(g.GetPixel(65, 15), 14);
  EXPECT_EQ(g.GetPixel(55, 25), 0);  // the other half stays empty
}

TEST_F(GrafikTest, FuellenInEinemKreisUndMitMuster) {
  g.SetColor(11);
  g.Circle(100, 100, 4);
  g.FloodFill(100, 100, 11);  // default fill: solid white
  EXPECT_EQ(g.GetPixel(100, 100), 15);
  EXPECT_EQ(g.GetPixel(103, 100), 15);
  EXPECT_EQ(g.GetPixel(104, 100), 11);
  EXPECT_EQ(g.GetPixel(105, 100), 0);
  EXPECT_EQ(g.GetPixel(100, 97), 11);  // radius 4 is 3 rows high
  EXPECT_EQ(g.GetPixel(100, 96), 0);

  g.Rectangle(200, 200, 217, 217);
  g.SetFillStyle(2, 12);  // lines: two rows of eight set, two clear
  g.FloodFill(210, 210, 11);
  EXPECT_EQ(g.GetPixel(205, 201), 12);  // rows 0, 1, 4, 5 of every eight
  EXPECT_EQ(g.GetPixel(205, 202), 0);
  EXPECT_EQ(g.GetPixel(205, 204), 12);
  EXPECT_EQ(g.GetPixel(205, 206), 0);
}

// A border pixel left of the start cuts the start's row short: the rows
// above and below, which reach further left, are filled all the same (a
// background star inside a planet's disc).
TEST_F(GrafikTest, FuellenUmEinenPunktLinksVomStart) {
  g.SetColor(11);
  g.Circle(300, 50, 5);
  g.PutPixel(297, 50, 11);
  g.FloodFill(300, 50, 11);
  for (const auto& [x, y] : {std::pair{300, 49}, {300, 51}, {297, 49}, {297, 51}, {298, 50}, {303, 52}})
    EXPECT_EQ(g.GetPixel(x, y), 15) << x << " " << y;
  EXPECT_EQ(g.GetPixel(297, 50), 11);
  EXPECT_EQ(g.GetPixel(296, 50), 15) << "left of the star, reached from above";
}

TEST_F(GrafikTest, FuellenBleibtImClipFenster) {
  g.SetViewPort(100, 100, 149, 149, true);
  g.FloodFill(10, 10, 15);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
  EXPECT_EQ(g.GetPixel(100, 100), 15);
  EXPECT_EQ(g.GetPixel(149, 149), 15);
  EXPECT_EQ(g.GetPixel(99, 120), 0);
  EXPECT_EQ(g.GetPixel(150, 120), 0);
}

TEST_F(GrafikTest, KreisIstAufDemMonitorRund) {
  g.Circle(100, 100, 40);  // 40 columns are 29 rows at 640 x 350 on 4:3
  EXPECT_EQ(g.GetPixel(140, 100), 15);
  EXPECT_EQ(g.GetPixel(60, 100), 15);
  EXPECT_EQ(g.GetPixel(100, 71), 15);
  EXPECT_EQ(g.GetPixel(100, 129), 15);
  EXPECT_EQ(g.GetPixel(100, 70), 0);
  EXPECT_EQ(g.GetPixel(141, 100), 0);
  EXPECT_EQ(Tinte().y2 - Tinte().y1, 58);
}

TEST_F(GrafikTest, BogenUndSeineEndpunkte) {
  g.Arc(100, 100, 0, 90, 40);
  const ArcCoordsType b = g.GetArcCoords();
  EXPECT_EQ(b.x, 100);
  EXPECT_EQ(b.y, 100);
  EXPECT_EQ(b.xstart, 140);
  EXPECT_EQ(b.ystart, 100);
  EXPECT_EQ(b.xend, 100);
  EXPECT_EQ(b.yend, 71);
  const Kasten k = Tinte();  // only the upper right quarter
  EXPECT_EQ(k.x1, 100);
  EXPECT_EQ(k.x2, 140);
  EXPECT_EQ(k.y1, 71);
  EXPECT_EQ(k.y2, 100);
  g.Circle(b.xend, b.yend, 4);  // circles around the point leave it reported
  EXPECT_EQ(g.GetArcCoords().xend, 100);
  EXPECT_EQ(g.GetArcCoords().yend, 71);

  // 270 to 10 degrees runs through 0: bottom and right; the end point is
  // 40 cos 10° = 39.4 right and 29 sin 10° = 5.04 up.
  g.ClearDevice();
  g.Arc(300, 200, 270, 10, 40);
  EXPECT_EQ(g.GetArcCoords().xstart, 300);
  EXPECT_EQ(g.GetArcCoords().ystart, 229);
  EXPECT_EQ(g.GetArcCoords().xend, 339);
  EXPECT_EQ(g.GetArcCoords().yend, 195);
  EXPECT_EQ(g.GetPixel(300, 229), 15);
  EXPECT_EQ(g.GetPixel(340, 200), 15);
  EXPECT_EQ(g.GetPixel(300, 171), 0);
  EXPECT_EQ(g.GetPixel(260, 200), 0);
}

TEST_F(GrafikTest, NegativerRadiusLiegtJenseitsDerMitte) {
  // Radius -30 (22 rows): the point of angle 90 lies below the centre, and
  // the arc from 270 through 0 to 90 is the left half of the circle.
  g.Arc(300, 200, 270, 90, -30);
  const ArcCoordsType b = g.GetArcCoords();
  EXPECT_EQ(b.xstart, 300);
  EXPECT_EQ(b.ystart, 178);
  EXPECT_EQ(b.xend, 300);
  EXPECT_EQ(b.yend, 222);
  EXPECT_EQ(g.GetPixel(270, 200), 15);
  EXPECT_EQ(g.GetPixel(330, 200), 0);
  const Kasten k = Tinte();
  EXPECT_EQ(k.x1, 270);
  EXPECT_EQ(k.x2, 300);

  // A point placed 30 columns past the centre: 40 cos 30° = 34.6 to the
  // right and 29 sin 30° = 14.5 up with radius 40; the mirror image with -40.
  g.Arc(100, 100, 270, 30, 40);
  const ArcCoordsType vorn = g.GetArcCoords();
  g.Arc(100, 100, 270, 30, -40);
  const ArcCoordsType hinten = g.GetArcCoords();
  EXPECT_EQ(vorn.xend, 135);
  EXPECT_EQ(vorn.yend, 86);
  EXPECT_EQ(hinten.xend, 65);
  EXPECT_EQ(hinten.yend, 114);
}

// Every circle the views fill (planet discs, the Sun and Moon images) holds
// the fill: the 4-connected fill cannot leave through the outline.
TEST_F(GrafikTest, KreiseHaltenDieFuellung) {
  g.SetFillStyle(SOLID_FILL, 14);
  for (int r = 1; r <= 17; ++r) {
    g.ClearDevice();
    g.SetColor(11);
    g.Circle(100, 100, r);
    g.FloodFill(100, 100, 11);
    const Kasten k = Tinte();
    const int hoehe = static_cast<int>(std::nearbyint(r * ASPEKT));
    EXPECT_EQ(g.GetPixel(100, 100), 14) << r;
    EXPECT_EQ(k.x1, 100 - r) << r;
    EXPECT_EQ(k.x2, 100 + r) << r;
    EXPECT_EQ(k.y1, 100 - hoehe) << r;
    EXPECT_EQ(k.y2, 100 + hoehe) << r;
  }
}

TEST_F(GrafikTest, EllipseMitLuecke) {
  // Saturn's ring: from 120 round to 70 degrees, the top between is left open.
  g.Ellipse(100, 100, 120, 70, 16, 2);
  EXPECT_EQ(g.GetPixel(100, 102), 15);
  EXPECT_EQ(g.GetPixel(116, 100), 15);
  EXPECT_EQ(g.GetPixel(84, 100), 15);
  EXPECT_EQ(g.GetPixel(100, 98), 0);
  g.Ellipse(100, 100, 0, 20, 16, 2);
  EXPECT_EQ(g.GetPixel(116, 100), 15);
  EXPECT_EQ(g.GetArcCoords().xend, 115);
  EXPECT_EQ(g.GetArcCoords().yend, 99);
}

TEST_F(GrafikTest, BildGroesseUndXorZweimalStelltWiederHer) {
  EXPECT_EQ(g.ImageSize(0, 0, 39, 39), 4u + 40 * 40);
  g.SetColor(14);
  g.Circle(20, 20, 12);
  g.FloodFill(20, 20, 14);
  std::vector<uint8_t> bild(g.ImageSize(0, 0, 39, 39));
  g.GetImage(0, 0, 39, 39, bild);

  for (int i = 0; i < 60; ++i) {  // a busy background
    g.SetColor(i % 16);
    g.Line(100, 100 + i, 200, 160 - i);
  }
  std::vector<uint8_t> vorher(g.ImageSize(90, 90, 210, 170)), nachher(vorher.size());
  g.GetImage(90, 90, 210, 170, vorher);
  g.PutImage(130, 110, bild, XOR_PUT);
  g.GetImage(90, 90, 210, 170, nachher);
  EXPECT_NE(vorher, nachher);
  g.PutImage(130, 110, bild, XOR_PUT);
  g.GetImage(90, 90, 210, 170, nachher);
  EXPECT_EQ(vorher, nachher);
}

TEST_F(GrafikTest, PutImageArten) {
  g.PutPixel(0, 0, 0b1010);
  g.PutPixel(1, 0, 0b0000);
  std::vector<uint8_t> bild(g.ImageSize(0, 0, 1, 0));
  g.GetImage(0, 0, 1, 0, bild);
  struct Fall {
    int art;
    int ziel0, ziel1;
  };
  for (const Fall f : {Fall{COPY_PUT, 0b1010, 0}, Fall{XOR_PUT, 0b0110, 0b1100}, Fall{OR_PUT, 0b1110, 0b1100},
                       Fall{AND_PUT, 0b1000, 0}, Fall{NOT_PUT, 0b0101, 0b1111}}) {
    g.PutPixel(100, 0, 0b1100);
    g.PutPixel(101, 0, 0b1100);
    g.PutImage(100, 0, bild, f.art);
    EXPECT_EQ(g.GetPixel(100, 0), f.ziel0) << f.art;
    EXPECT_EQ(g.GetPixel(101, 0), f.ziel1) << f.art;
  }
}

TEST_F(GrafikTest, PutImageWirdAbgeschnittenUndKleinePufferAbgelehnt) {
  g.SetFillStyle(SOLID_FILL, 9);
  g.FloodFill(0, 0, 15);
  std::vector<uint8_t> bild(g.ImageSize(0, 0, 9, 9));
  g.GetImage(0, 0, 9, 9, bild);
  g.ClearDevice();
  g.PutImage(g.GetMaxX() - 4, g.GetMaxY() - 4, bild, COPY_PUT);
  EXPECT_EQ(g.GetPixel(g.GetMaxX(), g.GetMaxY()), 9);
  EXPECT_EQ(g.GetPixel(g.GetMaxX() - 5, g.GetMaxY()), 0);

  std::vector<uint8_t> klein(10);
  g.GetImage(0, 0, 9, 9, klein);
  EXPECT_EQ(g.GraphResult(), grError);
  g.PutImage(0, 0, std::span<const uint8_t>(bild).first(50), COPY_PUT);
  EXPECT_EQ(g.GraphResult(), grError);
  EXPECT_EQ(g.GetPixel(0, 0), 0);
}

TEST_F(GrafikTest, VersteckteSeiteErscheintErstWennSichtbar) {
  g.SetActivePage(1);
  g.PutPixel(5, 5, 12);
  Bild bild;
  g.Male(bild);
  EXPECT_EQ(bild.bei(5, 5), 0);
  g.SetVisualPage(1);
  g.Male(bild);
  EXPECT_EQ(bild.bei(5, 5), 12);
  g.SetActivePage(0);
  EXPECT_EQ(g.GetPixel(5, 5), 0);
}

TEST_F(GrafikTest, HintergrundfarbeFaerbtFarbeNull) {
  g.SetBkColor(1);
  Bild bild;
  g.Male(bild);
  EXPECT_EQ(bild.bei(0, 0), 0);
  EXPECT_EQ(bild.palette[0].b, STANDARD_PALETTE[1].b);
  EXPECT_EQ(bild.palette[0].r, STANDARD_PALETTE[1].r);
  EXPECT_EQ(bild.palette[1].b, STANDARD_PALETTE[1].b);
  EXPECT_EQ(bild.palette[15].r, STANDARD_PALETTE[15].r);
}

TEST_F(GrafikTest, BitmapTextAusrichtung) {
  EXPECT_EQ(g.TextWidth("AB"), 16);
  EXPECT_EQ(g.TextHeight("AB"), 8);
  // "||": the bar of the 8 x 8 font fills columns 3 and 4, rows 0 to 6 of its cell.
  struct Fall {
    int h, v;
    int x1, y1;  // top left corner of the 16 x 8 box
  };
  for (const Fall f : {Fall{LEFT_TEXT, TOP_TEXT, 100, 50}, Fall{CENTER_TEXT, CENTER_TEXT, 92, 46},
                       Fall{RIGHT_TEXT, BOTTOM_TEXT, 85, 43}, Fall{CENTER_TEXT, TOP_TEXT, 92, 50}}) {
    g.ClearDevice();
    g.SetTextJustify(f.h, f.v);
    g.OutTextXY(100, 50, "||");
    const Kasten k = Tinte();
    EXPECT_GE(k.x1, f.x1) << f.h << f.v;
    EXPECT_LE(k.x2, f.x1 + 15) << f.h << f.v;
    EXPECT_GE(k.y1, f.y1) << f.h << f.v;
    EXPECT_LE(k.y2, f.y1 + 7) << f.h << f.v;
    EXPECT_EQ(k.x1, f.x1 + 3) << f.h << f.v;
    EXPECT_EQ(k.x2, f.x1 + 12) << f.h << f.v;
    EXPECT_EQ(k.y1, f.y1) << f.h << f.v;
    EXPECT_EQ(k.y2, f.y1 + 6) << f.h << f.v;
  }
}

TEST_F(GrafikTest, BitmapTextGroesseVervielfachtJedenPunkt) {
  g.OutTextXY(0, 0, "|");
  const Kasten eins = Tinte();
  g.ClearDevice();
  g.SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 3);
  EXPECT_EQ(g.TextHeight("|"), 24);
  g.OutTextXY(0, 0, "|");
  const Kasten drei = Tinte();
  EXPECT_EQ(drei.x1, 3 * eins.x1);
  EXPECT_EQ(drei.x2, 3 * eins.x2 + 2);
  EXPECT_EQ(drei.y2, 3 * eins.y2 + 2);
}

TEST_F(GrafikTest, SenkrechterTextLiestVonUntenNachOben) {
  // "L" of the 8 x 8 font: stem in column 1, rows 0 to 6; foot in row 6,
  // columns 0 to 6. Turned a quarter to the left in the cell at (100, 100):
  // glyph column c goes to row 107 - c, glyph row r to column 100 + r.
  g.SetTextStyle(DEFAULT_FONT, VERT_DIR, 1);
  g.OutTextXY(100, 100, "L");
  for (int r = 0; r <= 6; ++r) EXPECT_EQ(g.GetPixel(100 + r, 106), 15) << r;
  for (int c = 0; c <= 6; ++c) EXPECT_EQ(g.GetPixel(106, 107 - c), 15) << c;
  EXPECT_EQ(g.GetPixel(101, 101), 0);

  // The first character lies at the bottom: "-L" puts the bar (row 3,
  // columns 1 to 6) below the "L", in column 103, rows 109 to 114.
  g.ClearDevice();
  g.OutTextXY(100, 100, "-L");
  for (int y = 109; y <= 114; ++y) EXPECT_EQ(g.GetPixel(103, y), 15) << y;
  EXPECT_EQ(g.GetPixel(103, 108), 0);
  EXPECT_EQ(g.GetPixel(100, 106), 15);

  g.ClearDevice();
  g.SetTextJustify(CENTER_TEXT, CENTER_TEXT);
  g.OutTextXY(200, 200, "--");  // box 8 wide, 16 high from (196, 192)
  const Kasten mitte = Tinte();
  EXPECT_EQ(mitte.x1, 199);
  EXPECT_EQ(mitte.x2, 199);
  EXPECT_EQ(mitte.y1, 193);
  EXPECT_EQ(mitte.y2, 206);
}

TEST_F(GrafikTest, StrichschriftGroessenUndBenutzergroesse) {
  g.SetTextStyle(SANS_SERIF_FONT, HORIZ_DIR, 4);
  const int breite4 = g.TextWidth("NACHTBLICK"), hoehe4 = g.TextHeight("NACHTBLICK");
  g.SetTextStyle(SANS_SERIF_FONT, HORIZ_DIR, 6);
  EXPECT_GT(g.TextWidth("NACHTBLICK"), breite4);
  g.SetTextStyle(SANS_SERIF_FONT, HORIZ_DIR, 0);
  g.SetUserCharSize(1, 2, 1, 4);
  EXPECT_NEAR(g.TextWidth("NACHTBLICK"), breite4 / 2.0, 1);
  EXPECT_NEAR(g.TextHeight("NACHTBLICK"), (hoehe4 - 1) / 4.0 + 1, 1);
}

TEST_F(GrafikTest, BenutzergroesseGiltSofortFuerDieStrichschrift) {
  g.SetTextStyle(SANS_SERIF_FONT, HORIZ_DIR, 4);
  const int breite4 = g.TextWidth("PgDn");
  g.SetUserCharSize(1, 2, 1, 4);
  EXPECT_NEAR(g.TextWidth("PgDn"), breite4 / 2.0, 1);
  g.SetTextStyle(SANS_SERIF_FONT, HORIZ_DIR, 4);  // a size again ends the user size
  EXPECT_EQ(g.TextWidth("PgDn"), breite4);
  g.SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  g.SetUserCharSize(3, 1, 3, 1);  // the bitmap font keeps its size
  EXPECT_EQ(g.TextWidth("PgDn"), 32);
}

TEST_F(GrafikTest, StrichschriftLiegtImKasten) {
  // Top-left justified, the capitals start at the given row and the text
  // stays inside its width; the baseline closes TextHeight.
  g.SetTextStyle(SANS_SERIF_FONT, HORIZ_DIR, 4);
  g.SetTextJustify(LEFT_TEXT, TOP_TEXT);
  g.OutTextXY(50, 60, "NACHTBLICK");
  const Kasten k = Tinte();
  EXPECT_EQ(k.y1, 60);
  EXPECT_EQ(k.y2, 60 + g.TextHeight("NACHTBLICK") - 1);
  EXPECT_GE(k.x1, 50);
  EXPECT_LE(k.x2, 50 + g.TextWidth("NACHTBLICK"));

  // Umlauts have their dots above the letters.
  g.ClearDevice();
  g.OutTextXY(50, 60, "A");
  const Kasten a = Tinte();
  g.ClearDevice();
  g.OutTextXY(50, 60, "Ä"_cp);
  const Kasten ae = Tinte();
  EXPECT_LT(ae.y1, a.y1);
  EXPECT_EQ(ae.y2, a.y2);
}

TEST_F(GrafikTest, SenkrechteStrichschriftDrehtDenKasten) {
  g.SetTextStyle(SANS_SERIF_FONT, VERT_DIR, 4);
  g.SetTextJustify(CENTER_TEXT, CENTER_TEXT);
  const int laenge = g.TextWidth("NACHTBLICK 4.1"), dicke = g.TextHeight("NACHTBLICK 4.1");
  g.OutTextXY(17, 155, "NACHTBLICK 4.1");
  const Kasten k = Tinte();
  EXPECT_GT(k.y2 - k.y1, k.x2 - k.x1);
  EXPECT_GE(k.x1, 17 - dicke / 2);
  EXPECT_LE(k.x2, 17 + dicke / 2);
  EXPECT_GE(k.y1, 155 - laenge / 2);
  EXPECT_LE(k.y2, 155 + laenge / 2);
}

TEST_F(GrafikTest, TextWirdAmClipFensterAbgeschnitten) {
  g.SetViewPort(0, 0, 103, 20, true);
  g.OutTextXY(100, 0, "||");
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
  EXPECT_EQ(Tinte().x2, 103);
}

TEST_F(GrafikTest, VerlassenZeigtEinenFrischenTextschirm) {
  text.TextColor(14);
  text.TextBackground(1);
  text.GotoXY(5, 5);
  text.Write("x");
  text.SetCursorForm(0x20, 0);
  g.CloseGraph();
  EXPECT_FALSE(g.Aktiv());
  EXPECT_EQ(text.ZelleBei(5, 5).zeichen, ' ');
  EXPECT_EQ(text.ZelleBei(5, 5).attribut, 0x07);
  EXPECT_TRUE(text.CursorSichtbar());
  EXPECT_EQ(text.TextAttr(), 0x1E);  // the program's colours stay chosen

  text.Write("y");  // a second CloseGraph leaves the text alone
  g.CloseGraph();
  EXPECT_EQ(text.ZelleBei(1, 1).zeichen, 'y');
}

}  // namespace
