#pragma once
// Reads back the indexed PNGs the program writes (stored deflate blocks):
// the headless snapshots and prints (640 x 350, 8 bits) and the pages for
// paper (any size, 1 bit), so tests can check palette indices and colours.
#include <optional>
#include <string>
#include <vector>

#include "platform/bild.h"

namespace testhilfen {

struct IndexBild {
  int breite = 0, hoehe = 0, bits = 0;
  int dpi = 0;  // from the pHYs block; 0 without one
  std::vector<plattform::Rgb> palette;
  std::vector<uint8_t> pixel;  // one index per pixel, row by row

  uint8_t bei(int x, int y) const { return pixel[static_cast<std::size_t>(y) * breite + x]; }
};

std::optional<IndexBild> LiesIndexPng(const std::string& pfad);
// A 640 x 350 picture with up to 16 colours.
std::optional<plattform::Bild> LiesPng(const std::string& pfad);

}  // namespace testhilfen
