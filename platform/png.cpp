/*
 * Builds PNG files in memory and writes them to disk. The pixel rows are first gathered in one
 * buffer, each behind its filter byte, as packed indices or as three bytes per pixel. PngAusZeilen
 * compresses that buffer and puts it between the other chunks, each framed by Block.
 * DateiSchreiben then stores the finished bytes and reports whether that worked.
 */
#include "platform/png.h"

#include "platform/deflate.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

namespace plattform {
namespace {

std::array<uint32_t, 256> CrcTabelle() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    // Works from the low bit, so the polynomial is in its reversed form and is applied when a 1 is
    // shifted out. For n = 128 the 1 falls out at the last step, which leaves 0xEDB88320.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}

uint32_t Crc(const uint8_t* daten, std::size_t laenge) {
  // Computed once, at the first call.
  static const std::array<uint32_t, 256> tabelle = CrcTabelle();
  uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < laenge; ++i) c = tabelle[(c ^ daten[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Wort(std::vector<uint8_t>& v, uint32_t w) {
  // PNG stores numbers with the highest byte first: 640 becomes 00 00 02 80.
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(w >> s));
}

void Block(std::vector<uint8_t>& datei, const char* art, const std::vector<uint8_t>& inhalt) {
  Wort(datei, static_cast<uint32_t>(inhalt.size()));
  // The checksum covers the type and the contents but not the length, so these two are joined
  // first. `art` must have at least four characters.
  std::vector<uint8_t> geprueft(art, art + 4);
  geprueft.insert(geprueft.end(), inhalt.begin(), inhalt.end());
  datei.insert(datei.end(), geprueft.begin(), geprueft.end());
  Wort(datei, Crc(geprueft.data(), geprueft.size()));
}

// One row as PNG wants it: filter byte 0, then the indices packed at `bits`.
void Zeile(std::vector<uint8_t>& roh, std::span<const uint8_t> indizes, int bits) {
  roh.push_back(0);  // filter: none, the best for indexed pictures
  IndizesPacken(indizes, bits, roh);
}

constexpr uint8_t RGB = 2, INDIZIERT = 3;  // PNG colour types

// The chunks of a PNG around `zeilen` (each row with its filter byte); the
// palette only for indexed colour, the resolution only when `dpi` is above 0.
std::vector<uint8_t> PngAusZeilen(int breite, int hoehe, uint8_t bits, uint8_t farbart,
                                  const std::vector<uint8_t>& palette, int dpi, const std::vector<uint8_t>& zeilen) {
  std::vector<uint8_t> datei = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> kopf;
  Wort(kopf, static_cast<uint32_t>(breite));
  Wort(kopf, static_cast<uint32_t>(hoehe));
  // The zeros stand for the standard compression and filter methods and no interlacing.
  kopf.insert(kopf.end(), {bits, farbart, 0, 0, 0});
  Block(datei, "IHDR", kopf);
  // The palette has to come before the picture data.
  if (farbart == INDIZIERT) Block(datei, "PLTE", palette);
  if (dpi > 0) {
    constexpr double ZOLL_M = 0.0254;
    // PNG counts pixels per metre: 300 dpi / 0.0254 rounds to 11811.
    const auto pro_meter = static_cast<uint32_t>(std::lround(dpi / ZOLL_M));
    std::vector<uint8_t> aufloesung;
    Wort(aufloesung, pro_meter);
    Wort(aufloesung, pro_meter);
    aufloesung.push_back(1);  // unit: metre
    Block(datei, "pHYs", aufloesung);
  }
  Block(datei, "IDAT", ZlibDaten(zeilen));
  Block(datei, "IEND", {});
  return datei;
}

bool DateiSchreiben(const std::string& pfad, const std::vector<uint8_t>& datei) {
  std::ofstream aus(pfad, std::ios::binary);
  aus.write(reinterpret_cast<const char*>(datei.data()), static_cast<std::streamsize>(datei.size()));
  // Closing flushes the buffer, so a late write error, such as a full disk, still shows in the
  // result. A file that could not be opened also gives false.
  aus.close();
  return static_cast<bool>(aus);
}

}  // namespace

// The first index goes into the highest bits: 5, 10, 3 at 4 bits become 0x5A 0x30, with the unused
// rest zero. `bits` must be 1, 2, 4 or 8. Each call starts a new byte, so callers pass one row at
// a time to keep rows byte-aligned.
void IndizesPacken(std::span<const uint8_t> indizes, int bits, std::vector<uint8_t>& ziel) {
  const std::size_t je_byte = 8 / static_cast<std::size_t>(bits);
  const auto maske = static_cast<uint8_t>((1u << bits) - 1);
  for (std::size_t x = 0; x < indizes.size(); x += je_byte) {
    uint8_t byte = 0;
    for (std::size_t i = 0; i < je_byte; ++i)
      if (x + i < indizes.size())
        byte |= static_cast<uint8_t>((indizes[x + i] & maske) << (8 - bits * static_cast<int>(i + 1)));
    ziel.push_back(byte);
  }
}

std::vector<uint8_t> PngDaten(int breite, int hoehe, std::span<const Rgb> palette, std::span<const uint8_t> pixel,
                              int bits, int dpi) {
  std::vector<uint8_t> farben;
  for (const Rgb& f : palette) farben.insert(farben.end(), {f.r, f.g, f.b});
  std::vector<uint8_t> roh;
  const auto b = static_cast<std::size_t>(breite);
  // The 2 covers the filter byte and a partly filled last byte: 10 pixels at 1 bit need 1 + 2
  // bytes.
  roh.reserve((b * static_cast<std::size_t>(bits) / 8 + 2) * static_cast<std::size_t>(hoehe));
  // `pixel` must hold at least breite * hoehe indices, since subspan does not check its range.
  for (std::size_t y = 0; y < static_cast<std::size_t>(hoehe); ++y) Zeile(roh, pixel.subspan(y * b, b), bits);
  return PngAusZeilen(breite, hoehe, static_cast<uint8_t>(bits), INDIZIERT, farben, dpi, roh);
}

std::vector<uint8_t> PngDaten(const Bild& bild) {
  return PngDaten(BILD_BREITE, BILD_HOEHE, bild.palette, bild.pixel, BILD_BITS);
}

bool SchreibePng(const std::string& pfad, const Bild& bild) { return DateiSchreiben(pfad, PngDaten(bild)); }

bool SchreibePngRgb(const std::string& pfad, int breite, int hoehe, const std::vector<Rgb>& pixel) {
  std::vector<uint8_t> roh;
  const auto b = static_cast<std::size_t>(breite);
  roh.reserve((3 * b + 1) * static_cast<std::size_t>(hoehe));
  for (std::size_t y = 0; y < static_cast<std::size_t>(hoehe); ++y) {
    roh.push_back(0);  // filter: none
    for (std::size_t x = 0; x < b; ++x) {
      const Rgb& f = pixel[y * b + x];
      roh.insert(roh.end(), {f.r, f.g, f.b});
    }
  }
  // The empty palette is never written for this colour type, and 0 dpi leaves the resolution out.
  return DateiSchreiben(pfad, PngAusZeilen(breite, hoehe, 8, RGB, {}, 0, roh));
}

}  // namespace plattform
