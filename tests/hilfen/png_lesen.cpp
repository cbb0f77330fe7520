#include "tests/hilfen/png_lesen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace testhilfen {
namespace {

uint32_t Wort(const std::vector<uint8_t>& d, std::size_t pos) {
  return uint32_t(d[pos]) << 24 | uint32_t(d[pos + 1]) << 16 | uint32_t(d[pos + 2]) << 8 | d[pos + 3];
}

}  // namespace

std::optional<IndexBild> LiesIndexPng(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  const std::vector<uint8_t> d((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  if (d.size() < 8) return std::nullopt;
  IndexBild bild;
  std::vector<uint8_t> z;
  for (std::size_t pos = 8; pos + 12 <= d.size();) {
    const uint32_t laenge = Wort(d, pos);
    const std::string art(d.begin() + pos + 4, d.begin() + pos + 8);
    const std::size_t inhalt = pos + 8;
    if (inhalt + laenge > d.size()) return std::nullopt;
    if (art == "IHDR") {
      bild.breite = static_cast<int>(Wort(d, inhalt));
      bild.hoehe = static_cast<int>(Wort(d, inhalt + 4));
      bild.bits = d[inhalt + 8];
      if (d[inhalt + 9] != 3 || (bild.bits != 1 && bild.bits != 8)) return std::nullopt;
    }
    if (art == "PLTE")
      for (std::size_t i = 0; 3 * i + 2 < laenge; ++i)
        bild.palette.push_back({d[inhalt + 3 * i], d[inhalt + 3 * i + 1], d[inhalt + 3 * i + 2]});
    if (art == "pHYs" && d[inhalt + 8] == 1) bild.dpi = static_cast<int>(std::lround(Wort(d, inhalt) * 0.0254));
    if (art == "IDAT") z.insert(z.end(), d.begin() + inhalt, d.begin() + inhalt + laenge);
    pos = inhalt + laenge + 4;
  }
  std::vector<uint8_t> roh;
  for (std::size_t pos = 2; pos + 5 <= z.size();) {  // stored blocks only
    const bool letzter = z[pos] & 1;
    const std::size_t n = z[pos + 1] | z[pos + 2] << 8;
    if (pos + 5 + n > z.size()) return std::nullopt;
    roh.insert(roh.end(), z.begin() + pos + 5, z.begin() + pos + 5 + n);
    pos += 5 + n;
    if (letzter) break;
  }
  const std::size_t zeile = (static_cast<std::size_t>(bild.breite) * bild.bits + 7) / 8 + 1;
  if (bild.breite <= 0 || roh.size() != zeile * bild.hoehe) return std::nullopt;
  bild.pixel.reserve(static_cast<std::size_t>(bild.breite) * bild.hoehe);
  for (int y = 0; y < bild.hoehe; ++y)
    for (int x = 0; x < bild.breite; ++x) {
      const uint8_t byte = roh[y * zeile + 1 + (bild.bits == 8 ? x : x / 8)];
      bild.pixel.push_back(bild.bits == 8 ? byte : (byte >> (7 - x % 8)) & 1);
    }
  return bild;
}

std::optional<plattform::Bild> LiesPng(const std::string& pfad) {
  const auto gelesen = LiesIndexPng(pfad);
  if (!gelesen || gelesen->breite != plattform::BILD_BREITE || gelesen->hoehe != plattform::BILD_HOEHE ||
      gelesen->bits != 8)
    return std::nullopt;
  plattform::Bild bild;
  std::copy_n(gelesen->palette.begin(), std::min<std::size_t>(16, gelesen->palette.size()), bild.palette.begin());
  std::copy(gelesen->pixel.begin(), gelesen->pixel.end(), bild.pixel.begin());
  return bild;
}

}  // namespace testhilfen
