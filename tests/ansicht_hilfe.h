#pragma once
// Checks of a view's snapshots: pixels against texts and circles drawn alone.
// The view itself runs in testhilfen::Ansicht (hilfen/ansicht.h).
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/bild.h"
#include "platform/grafik.h"
#include "platform/konsole.h"
#include "tests/hilfen/ansicht.h"

namespace ansicht_test {

// The pixels that `zeichnen` sets on an empty screen, in colour 15.
template <typename Zeichnen>
std::vector<std::pair<int, int>> Tinte(Zeichnen zeichnen) {
  plattform::Konsole text;
  plattform::Grafik g(text);
  int treiber = plattform::DETECT, modus = 0;
  g.InitGraph(treiber, modus);
  zeichnen(g);
  plattform::Bild bild;
  g.Male(bild);
  std::vector<std::pair<int, int>> punkte;
  for (int y = 0; y < plattform::BILD_HOEHE; ++y)
    for (int x = 0; x < plattform::BILD_BREITE; ++x)
      if (bild.bei(x, y) == 15) punkte.emplace_back(x, y);
  return punkte;
}

// Share of the pixels of `punkte` that have colour `farbe` in `bild`.
inline double Anteil(const plattform::Bild& bild, const std::vector<std::pair<int, int>>& punkte, int farbe) {
  if (punkte.empty()) return 0;
  int treffer = 0;
  for (const auto& [x, y] : punkte) treffer += bild.bei(x, y) == farbe;
  return double(treffer) / double(punkte.size());
}

// `text` centred on (x, y) in font `schrift`: all its pixels are `farbe`.
inline bool TextDa(const plattform::Bild& bild, int x, int y, std::string_view text, int farbe,
                   int schrift = plattform::DEFAULT_FONT, int groesse = 1,
                   int richtung = plattform::HORIZ_DIR) {
  const auto punkte = Tinte([&](plattform::Grafik& g) {
    g.SetTextStyle(schrift, richtung, groesse);
    g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
    g.OutTextXY(x, y, text);
  });
  return Anteil(bild, punkte, farbe) == 1.0;
}

// Share of a circle of radius `r` around (x, y) drawn in colour `farbe`.
inline double KreisAnteil(const plattform::Bild& bild, int x, int y, int r, int farbe) {
  return Anteil(bild, Tinte([&](plattform::Grafik& g) { g.Circle(x, y, r); }), farbe);
}

}  // namespace ansicht_test
