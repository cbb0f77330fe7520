// The texts of the graphical views stay inside the boxes and bands laid out
// for them on the 640 x 350 screen: title and panel texts in the stroked
// font at their sizes, and the tightest button and info texts of the 8 x 8
// font with their justification.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "platform/grafik.h"
#include "platform/konsole.h"
#include "tests/hilfen/testnamen.h"

namespace {

using namespace plattform;

struct Platz {
  int schrift, richtung, groesse;  // groesse 0: user size, width 1/2, height 1/4
  int horizontal, vertikal;
  int x, y;
  std::string text;
  int x1, y1, x2, y2;  // where the ink may lie
};

std::ostream& operator<<(std::ostream& aus, const Platz& p) { return aus << p.text; }

class TextPlatz : public ::testing::TestWithParam<Platz> {};

TEST_P(TextPlatz, TintePasstInDenKasten) {
  const Platz& p = GetParam();
  Konsole text;
  Grafik g(text);
  int treiber = DETECT, modus = 0;
  g.InitGraph(treiber, modus);
  g.SetTextStyle(p.schrift, p.richtung, p.groesse);
  if (p.groesse == 0) g.SetUserCharSize(1, 2, 1, 4);
  g.SetTextJustify(p.horizontal, p.vertikal);
  g.OutTextXY(p.x, p.y, p.text);
  int x1 = g.GetMaxX() + 1, y1 = g.GetMaxY() + 1, x2 = -1, y2 = -1;
  for (int y = 0; y <= g.GetMaxY(); ++y)
    for (int x = 0; x <= g.GetMaxX(); ++x)
      if (g.GetPixel(x, y) != 0) {
        x1 = std::min(x1, x), y1 = std::min(y1, y);
        x2 = std::max(x2, x), y2 = std::max(y2, y);
      }
  ASSERT_GE(x2, 0) << "no ink";
  EXPECT_GE(x1, p.x1);
  EXPECT_GE(y1, p.y1);
  EXPECT_LE(x2, p.x2);
  EXPECT_LE(y2, p.y2);
}

constexpr int S = SANS_SERIF_FONT, D = DEFAULT_FONT, H = HORIZ_DIR, V = VERT_DIR;
constexpr int L = LEFT_TEXT, M = CENTER_TEXT, O = TOP_TEXT;

INSTANTIATE_TEST_SUITE_P(
    Ansichten, TextPlatz,
    ::testing::Values(
        // Solar system: title box (2, 2)-(183, 62), the two lines one above the
        // other; the waiting note from its top-left corner.
        Platz{S, H, 4, M, M, 95, 16, "NACHTBLICK", 3, 3, 182, 30},
        Platz{S, H, 3, M, M, 95, 45, "Planetenbahnen", 3, 31, 182, 61},
        Platz{S, H, 4, L, O, 100, 250, "Einen Moment, bitte !", 100, 248, 638, 348},
        // Jupiter's moons: the panel right of column 342, above the line at 94.
        Platz{S, H, 4, M, M, 490, 20, "NACHTBLICK  4.1", 343, 3, 638, 35},
        Platz{S, H, 2, M, M, 490, 50, "Jupiter - Monde", 343, 36, 638, 62},
        Platz{S, H, 2, M, M, 490, 75, "im September -4713", 343, 63, 638, 93},
        Platz{S, H, 2, M, M, 490, 75, "im September 30000", 343, 63, 638, 93},
        Platz{D, H, 1, M, M, 490, 126, "Dist.421500 km  Spez.Dichte 3.5g/cm3", 343, 95, 637, 151},
        // Calendar: the upright title left of the chart (column 49), between
        // "RA" and "Ende:"; the two small words in the cleared corner.
        Platz{S, V, 4, M, M, 17, 155, "NACHTBLICK 4.1", 1, 14, 48, 318},
        Platz{S, H, 0, M, M, 26, 340, "PgDn", 5, 333, 47, 345}, Platz{S, H, 0, M, M, 24, 325, "Cont.", 5, 315, 47, 332},
        // Planetarium: inside the frames of the buttons and info boxes.
        Platz{D, H, 1, M, M, 614, 342, "Menue", 594, 337, 635, 345},
        Platz{D, H, 1, M, M, 33, 330, "Drucken", 3, 325, 64, 333},
        Platz{D, H, 1, M, M, 576, 8, "31.12.30000", 515, 3, 635, 11},
        Platz{D, H, 1, M, M, 573, 20, " 90.0 S 180.0 E", 515, 15, 635, 23},
        // From 20 h on the first digit reaches the frame's left line (514).
        Platz{D, H, 1, M, M, 574, 32, "24.00h 23.59 SZ", 514, 27, 635, 35},
        Platz{D, H, 1, M, M, 63, 8, "Neu-Berechnung", 3, 3, 123, 11},
        Platz{D, H, 1, M, M, 190, 8, "Links   Rechts", 130, 3, 250, 11},
        Platz{D, H, 1, M, M, 93, 21, "RA 12.23  Dekl -62.49", 3, 16, 188, 24},
        Platz{D, H, 1, M, M, 220, 8, "RA 12.23  Dekl -62.49", 128, 3, 313, 11},
        // Help screens: the longest rows of the right-hand columns.
        Platz{D, H, 1, L, M, 355, 126, "HYI  Hydrus ......Kl.Wasserschlange", 355, 121, 638, 130},
        Platz{D, H, 1, L, M, 320, 124, "b) Kartesische Koordinaten zusaetzlich", 320, 119, 638, 128}),
    [](const auto& i) { return testnamen::Aus(testnamen::Text(i.param.text), i.param.x, i.param.y); });

}  // namespace
