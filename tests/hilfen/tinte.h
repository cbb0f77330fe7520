#pragma once
// Pixels of a picture against what is drawn alone on an empty screen: texts,
// circles, and counts of a colour, for checking where things landed.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bild.h"
#include "platform/grafik.h"
#include "platform/konsole.h"

namespace testhilfen {

// Pixels of `farbe` in the rectangle from (x1, y1) to (x2, y2), both included.
inline int Tinte(const plattform::Bild& bild, int x1, int y1, int x2, int y2, int farbe) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (x >= 0 && y >= 0 && x < plattform::BILD_BREITE && y < plattform::BILD_HOEHE && bild.bei(x, y) == farbe) ++n;
  return n;
}

// What `zeichnen` draws on an empty screen in the program's mode, colour 15.
template <typename Zeichnen>
plattform::Bild Allein(Zeichnen zeichnen) {
  plattform::Konsole text;
  plattform::Grafik g(text);
  int treiber = plattform::VGA, modus = plattform::EGAHI;
  g.InitGraph(treiber, modus);
  g.SetColor(15);
  zeichnen(g);
  plattform::Bild bild;
  g.Male(bild);
  return bild;
}

// The pixels that `zeichnen` sets on an empty screen.
template <typename Zeichnen>
std::vector<std::pair<int, int>> Punkte(Zeichnen zeichnen) {
  const plattform::Bild bild = Allein(zeichnen);
  std::vector<std::pair<int, int>> punkte;
  for (int y = 0; y < plattform::BILD_HOEHE; ++y)
    for (int x = 0; x < plattform::BILD_BREITE; ++x)
      if (bild.bei(x, y) == 15) punkte.emplace_back(x, y);
  return punkte;
}

// Share of the pixels of `punkte` that have colour `farbe` in `bild`; 0 for none.
inline double Anteil(const plattform::Bild& bild, const std::vector<std::pair<int, int>>& punkte, int farbe) {
  if (punkte.empty()) return 0;
  int treffer = 0;
  for (const auto& [x, y] : punkte) treffer += bild.bei(x, y) == farbe;
  return double(treffer) / double(punkte.size());
}

// True when `text` has pixels and all of them are `farbe`: written at (x, y)
// vertically centred, with the horizontal justification, font, size and direction.
inline bool TextDa(const plattform::Bild& bild, int x, int y, std::string_view text, int farbe,
                   int schrift = plattform::DEFAULT_FONT, int groesse = 1, int richtung = plattform::HORIZ_DIR,
                   int horizontal = plattform::CENTER_TEXT) {
  const auto punkte = Punkte([&](plattform::Grafik& g) {
    g.SetTextStyle(schrift, richtung, groesse);
    g.SetTextJustify(horizontal, plattform::CENTER_TEXT);
    g.OutTextXY(x, y, text);
  });
  return Anteil(bild, punkte, farbe) == 1.0;
}
// The same in the 8 x 8 font, left-justified or centred.
inline bool TextLinks(const plattform::Bild& bild, int x, int y, std::string_view text, int farbe) {
  return TextDa(bild, x, y, text, farbe, plattform::DEFAULT_FONT, 1, plattform::HORIZ_DIR, plattform::LEFT_TEXT);
}
inline bool TextMitte(const plattform::Bild& bild, int x, int y, std::string_view text, int farbe) {
  return TextDa(bild, x, y, text, farbe);
}

// Share of a circle of radius `r` around (x, y) drawn in colour `farbe`.
inline double KreisAnteil(const plattform::Bild& bild, int x, int y, int r, int farbe) {
  return Anteil(bild, Punkte([&](plattform::Grafik& g) { g.Circle(x, y, r); }), farbe);
}

}  // namespace testhilfen
