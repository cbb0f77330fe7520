#include "tests/hilfen/png_lesen.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace testhilfen {
namespace {

uint32_t Wort(const std::vector<uint8_t>& d, std::size_t pos) {
  return uint32_t(d[pos]) << 24 | uint32_t(d[pos + 1]) << 16 | uint32_t(d[pos + 2]) << 8 | d[pos + 3];
}

}  // namespace

std::optional<plattform::Bild> LiesPng(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  const std::vector<uint8_t> d((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  if (d.size() < 8) return std::nullopt;
  plattform::Bild bild;
  std::vector<uint8_t> z;
  for (std::size_t pos = 8; pos + 12 <= d.size();) {
    const uint32_t laenge = Wort(d, pos);
    const std::string art(d.begin() + pos + 4, d.begin() + pos + 8);
    const std::size_t inhalt = pos + 8;
    if (inhalt + laenge > d.size()) return std::nullopt;
    if (art == "IHDR" &&
        (Wort(d, inhalt) != plattform::BILD_BREITE || Wort(d, inhalt + 4) != plattform::BILD_HOEHE))
      return std::nullopt;
    if (art == "PLTE")
      for (std::size_t i = 0; i < 16 && 3 * i + 2 < laenge; ++i)
        bild.palette[i] = {d[inhalt + 3 * i], d[inhalt + 3 * i + 1], d[inhalt + 3 * i + 2]};
    if (art == "IDAT") z.insert(z.end(), d.begin() + inhalt, d.begin() + inhalt + laenge);
    pos = inhalt + laenge + 4;
  }
  std::vector<uint8_t> roh;
  for (std::size_t pos = 2; pos + 5 <= z.size();) {  // stored blocks only
    const bool letzter = z[pos] & 1;
    const std::size_t n = z[pos + 1] | z[pos + 2] << 8;
    roh.insert(roh.end(), z.begin() + pos + 5, z.begin() + pos + 5 + n);
    pos += 5 + n;
    if (letzter) break;
  }
  if (roh.size() != std::size_t(plattform::BILD_BREITE + 1) * plattform::BILD_HOEHE) return std::nullopt;
  for (int y = 0; y < plattform::BILD_HOEHE; ++y)
    for (int x = 0; x < plattform::BILD_BREITE; ++x)
      bild.bei(x, y) = roh[y * (plattform::BILD_BREITE + 1) + 1 + x];
  return bild;
}

}  // namespace testhilfen
