#pragma once
// Reads back the indexed PNGs the program writes, inflated by zlib and with
// the check sum of every chunk tested: the headless snapshots and prints
// (640 x 350, 4 bits) and the pages for paper (any size, 1 bit), so tests can
// check palette indices and colours.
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

  uint8_t bei(int x, int y) const {
    return pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)];
  }
};

// Nothing when a chunk's CRC or the zlib stream is wrong.
std::optional<IndexBild> LiesIndexPng(const std::string& pfad);
// A zlib stream inflated by zlib; nothing when it is not a complete, valid one.
std::optional<std::vector<uint8_t>> ZlibEntpackt(const std::vector<uint8_t>& z);
// A 640 x 350 picture with up to 16 colours.
std::optional<plattform::Bild> LiesPng(const std::string& pfad);

}  // namespace testhilfen
