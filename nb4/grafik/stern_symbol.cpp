/*
 * Turns a brightness code into a small figure around (x, y), from three rings for the lowest codes
 * down to a single pixel for the highest. Codes ending in 0 and 1 share a figure, so the figure
 * line that an odd code stands for is not drawn here. Nothing is stored.
 */
#include "nb4/grafik/stern_symbol.h"

namespace nb4::grafik {
namespace {

// Codes -20/-21 and -10/-11 (brighter than magnitude 1): rings of 2, 4 (and 6) pixels.
void Ringe(plattform::Grafik& g, int x, int y, int ringe) {
  for (int r = 1; r <= ringe; ++r) g.Circle(x, y, 2 * r);
}

// Codes 10 to 41: a cross of two diagonals and a bar (10, 20) or three bars (30, 40).
void Kreuz(plattform::Grafik& g, int x, int y, int d) {
  // The bar reaches one pixel further than the diagonals: d = 2 gives 7 pixels, d = 3 gives 9.
  g.Line(x - d, y + d, x + d, y - d);
  g.Line(x + d, y + d, x - d, y - d);
  g.Line(x - d - 1, y, x + d + 1, y);
}
void Balken(plattform::Grafik& g, int x, int y, int d) {
  // The middle row is the longest: d = 1 gives rows of 3, 5 and 3 pixels.
  g.Line(x + d, y + 1, x - d, y + 1);
  g.Line(x + d + 1, y, x - d - 1, y);
  g.Line(x + d, y - 1, x - d, y - 1);
}

}  // namespace

void PUT_STAR(plattform::Grafik& g, const Zustand& s, int x, int y, int magn) {
  const bool weiteste_polarsicht = s.POLARFAKTOR_X == 2.5;
  switch (magn) {
    case 0:
    case 1:
      if (!weiteste_polarsicht) {
        g.Line(x + 1, y, x - 1, y);
        g.Line(x, y - 1, x, y + 1);
      } else if (s.K_P == 'P') {
        g.PutPixel(x, y, s.PIXELFARBE);
      }
      return;
    case 40:
    case 41:
      Balken(g, x, y, 1);
      return;
    case 30:
    case 31:
      Balken(g, x, y, 2);
      return;
    case 20:
    case 21:
      Kreuz(g, x, y, 2);
      return;
    case 10:
    case 11:
      Kreuz(g, x, y, 3);
      return;
    case -10:
    case -11:
      Ringe(g, x, y, 2);
      return;
    case -20:
    case -21:
      Ringe(g, x, y, 3);
      return;
    default:
      break;
  }
  // Reached only by codes without a case above; those from 42 to 49, for example, draw nothing in
  // any view.
  if (weiteste_polarsicht) return;
  if (magn >= 50 && magn <= 59) {
    g.PutPixel(x, y, s.PIXELFARBE);
    g.PutPixel(x - 1, y, s.PIXELFARBE);
  } else if (magn >= 60) {
    g.PutPixel(x, y, s.PIXELFARBE);
  }
}

}  // namespace nb4::grafik
