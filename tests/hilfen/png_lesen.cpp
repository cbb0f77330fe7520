/*
 * Walks a PNG chunk by chunk, gathers header, palette, resolution and compressed data, then
 * inflates the data and unpacks it to one palette index per byte. LiesPng builds on LiesIndexPng
 * and accepts only the program's fixed picture format. Failure at any stage comes back as an empty
 * optional, so a caller gets a whole picture or none.
 */
#include "tests/hilfen/png_lesen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include <zlib.h>

#include "platform/png.h"

namespace testhilfen {
namespace {

// Big-endian, as PNG stores its numbers: 00 00 02 80 gives 640. The caller makes sure that four
// bytes remain from `pos`.
uint32_t Wort(const std::vector<uint8_t>& d, std::size_t pos) {
  return uint32_t(d[pos]) << 24 | uint32_t(d[pos + 1]) << 16 | uint32_t(d[pos + 2]) << 8 | d[pos + 3];
}

}  // namespace

std::optional<std::vector<uint8_t>> ZlibEntpackt(const std::vector<uint8_t>& z) {
  std::vector<uint8_t> roh(1 << 16);
  z_stream strom{};
  if (inflateInit(&strom) != Z_OK) return std::nullopt;
  strom.next_in = const_cast<Bytef*>(z.data());
  strom.avail_in = static_cast<uInt>(z.size());
  int ergebnis = Z_OK;
  while (ergebnis == Z_OK) {
    // Doubling may move the buffer, so the output pointer is set anew from total_out on each pass.
    // Truncated input ends the loop too, since inflate then reports no progress instead of Z_OK.
    if (strom.total_out == roh.size()) roh.resize(2 * roh.size());
    strom.next_out = roh.data() + strom.total_out;
    strom.avail_out = static_cast<uInt>(roh.size() - strom.total_out);
    ergebnis = inflate(&strom, Z_NO_FLUSH);
  }
  // Bytes left over behind the end of the stream count as an error as well.
  const bool ganz = ergebnis == Z_STREAM_END && strom.avail_in == 0;
  roh.resize(strom.total_out);
  inflateEnd(&strom);
  if (!ganz) return std::nullopt;
  return roh;
}

std::optional<IndexBild> LiesIndexPng(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  const std::vector<uint8_t> d((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  if (d.size() < 8) return std::nullopt;
  IndexBild bild;
  std::vector<uint8_t> z;
  // 12 bytes are the smallest chunk: length, type and check sum around empty contents.
  for (std::size_t pos = 8; pos + 12 <= d.size();) {
    const uint32_t laenge = Wort(d, pos);
    const std::string art(d.data() + pos + 4, d.data() + pos + 8);
    const std::size_t inhalt = pos + 8;
    if (inhalt + laenge + 4 > d.size()) return std::nullopt;
    // The check sum covers type and contents, but not the length field.
    const std::vector<uint8_t> geprueft(d.data() + pos + 4, d.data() + inhalt + laenge);
    if (crc32(0, geprueft.data(), static_cast<uInt>(geprueft.size())) != Wort(d, inhalt + laenge)) return std::nullopt;
    if (art == "IHDR") {
      bild.breite = static_cast<int>(Wort(d, inhalt));
      bild.hoehe = static_cast<int>(Wort(d, inhalt + 4));
      bild.bits = d[inhalt + 8];
      // Colour type 3 means palette indices; the depth must divide a byte evenly, so no pixel
      // straddles two bytes.
      if (d[inhalt + 9] != 3 || bild.bits <= 0 || 8 % bild.bits != 0) return std::nullopt;
    }
    if (art == "PLTE")
      for (std::size_t i = 0; 3 * i + 2 < laenge; ++i)
        bild.palette.push_back({d[inhalt + 3 * i], d[inhalt + 3 * i + 1], d[inhalt + 3 * i + 2]});
    // Unit 1 is pixels per metre: 11811 * 0.0254 rounds to 300 dpi.
    if (art == "pHYs" && d[inhalt + 8] == 1) bild.dpi = static_cast<int>(std::lround(Wort(d, inhalt) * 0.0254));
    // The stream may be split over several IDAT chunks, so they are joined before inflating.
    if (art == "IDAT") z.insert(z.end(), d.data() + inhalt, d.data() + inhalt + laenge);
    pos = inhalt + laenge + 4;
  }
  const auto entpackt = ZlibEntpackt(z);
  if (!entpackt) return std::nullopt;
  const std::vector<uint8_t>& roh = *entpackt;
  if (bild.breite <= 0 || bild.hoehe < 0 || bild.bits <= 0) return std::nullopt;
  const auto breite = static_cast<std::size_t>(bild.breite), hoehe = static_cast<std::size_t>(bild.hoehe);
  const auto bits = static_cast<std::size_t>(bild.bits);
  // Rows are padded to whole bytes and led by a filter byte: 640 pixels of 4 bits take 321 bytes.
  const std::size_t zeile = (breite * bits + 7) / 8 + 1;
  if (roh.size() != zeile * hoehe) return std::nullopt;
  bild.pixel.reserve(breite * hoehe);
  const std::size_t je_byte = 8 / bits;
  for (std::size_t y = 0; y < hoehe; ++y)
    for (std::size_t x = 0; x < breite; ++x) {
      const uint8_t byte = roh[y * zeile + 1 + x / je_byte];
      // The leftmost pixel sits in the highest bits: at 4 bits, even x shifts by 4 and odd x by 0.
      bild.pixel.push_back(static_cast<uint8_t>((byte >> (8 - bits * (x % je_byte + 1))) & ((1u << bits) - 1)));
    }
  return bild;
}

std::optional<plattform::Bild> LiesPng(const std::string& pfad) {
  const auto gelesen = LiesIndexPng(pfad);
  if (!gelesen || gelesen->breite != plattform::BILD_BREITE || gelesen->hoehe != plattform::BILD_HOEHE ||
      gelesen->bits != plattform::BILD_BITS)
    return std::nullopt;
  plattform::Bild bild;
  // A shorter palette leaves the remaining entries as Bild initialises them.
  std::copy_n(gelesen->palette.begin(), std::min<std::size_t>(16, gelesen->palette.size()), bild.palette.begin());
  std::copy(gelesen->pixel.begin(), gelesen->pixel.end(), bild.pixel.begin());
  return bild;
}

}  // namespace testhilfen
