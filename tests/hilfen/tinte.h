#pragma once
// Pixel counts in a picture, for checking where texts and lines landed.
#include <string_view>

#include "platform/bild.h"

namespace testhilfen {

// Pixels of `farbe` in the rectangle from (x1, y1) to (x2, y2), both included.
inline int Tinte(const plattform::Bild& bild, int x1, int y1, int x2, int y2, int farbe) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (x >= 0 && y >= 0 && x < plattform::BILD_BREITE && y < plattform::BILD_HOEHE && bild.bei(x, y) == farbe)
        ++n;
  return n;
}

// A text of the 8 x 8 font written left-aligned and vertically centred on
// (x, y): ink of `farbe` in its cells and none in the cell before it.
inline bool TextLinks(const plattform::Bild& bild, int x, int y, std::string_view text, int farbe) {
  const int breite = 8 * static_cast<int>(text.size());
  int zeichen = 0;
  for (char c : text) zeichen += c != ' ';
  return Tinte(bild, x, y - 4, x + breite - 1, y + 3, farbe) >= zeichen &&
         Tinte(bild, x - 8, y - 4, x - 1, y + 3, farbe) == 0;
}

// The same text centred both ways on (x, y).
inline bool TextMitte(const plattform::Bild& bild, int x, int y, std::string_view text, int farbe) {
  return TextLinks(bild, x - 4 * static_cast<int>(text.size()), y, text, farbe);
}

}  // namespace testhilfen
