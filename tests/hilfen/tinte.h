#pragma once
// Pixel counts in a picture and texts of the 8 x 8 font, for checking where
// texts and lines landed.
#include <string_view>

#include "platform/bild.h"
#include "platform/grafik.h"
#include "platform/konsole.h"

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

// True when every pixel of `text` in the 8 x 8 font, written with the
// justification (horizontal, vertically centred) at (x, y), has `farbe`.
inline bool TextBei(const plattform::Bild& bild, int x, int y, std::string_view text, int farbe, int horizontal) {
  plattform::Konsole konsole;
  plattform::Grafik g(konsole);
  int treiber = plattform::VGA, modus = plattform::EGAHI;
  g.InitGraph(treiber, modus);
  g.SetColor(15);
  g.SetTextJustify(horizontal, plattform::CENTER_TEXT);
  g.OutTextXY(x, y, text);
  plattform::Bild muster;
  g.Male(muster);
  int glyphen = 0;
  for (int i = 0; i < plattform::BILD_BREITE * plattform::BILD_HOEHE; ++i) {
    if (muster.pixel[i] != 15) continue;
    ++glyphen;
    if (bild.pixel[i] != farbe) return false;
  }
  return glyphen > 0;
}

inline bool TextLinks(const plattform::Bild& bild, int x, int y, std::string_view text, int farbe) {
  return TextBei(bild, x, y, text, farbe, plattform::LEFT_TEXT);
}
inline bool TextMitte(const plattform::Bild& bild, int x, int y, std::string_view text, int farbe) {
  return TextBei(bild, x, y, text, farbe, plattform::CENTER_TEXT);
}

}  // namespace testhilfen
