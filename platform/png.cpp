#include "platform/png.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace plattform {
namespace {

std::array<uint32_t, 256> CrcTabelle() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}

uint32_t Crc(const uint8_t* daten, std::size_t laenge) {
  static const std::array<uint32_t, 256> tabelle = CrcTabelle();
  uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < laenge; ++i) c = tabelle[(c ^ daten[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Wort(std::vector<uint8_t>& v, uint32_t w) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(w >> s));
}

void Block(std::vector<uint8_t>& datei, const char* art, const std::vector<uint8_t>& inhalt) {
  Wort(datei, static_cast<uint32_t>(inhalt.size()));
  std::vector<uint8_t> geprueft(art, art + 4);
  geprueft.insert(geprueft.end(), inhalt.begin(), inhalt.end());
  datei.insert(datei.end(), geprueft.begin(), geprueft.end());
  Wort(datei, Crc(geprueft.data(), geprueft.size()));
}

// zlib stream of stored (uncompressed) deflate blocks: no library needed.
std::vector<uint8_t> Zlib(const std::vector<uint8_t>& roh) {
  std::vector<uint8_t> z = {0x78, 0x01};
  constexpr std::size_t MAX = 65535;
  for (std::size_t pos = 0; pos < roh.size(); pos += MAX) {
    const std::size_t n = std::min(MAX, roh.size() - pos);
    z.push_back(pos + n >= roh.size() ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), roh.begin() + pos, roh.begin() + pos + n);
  }
  uint32_t a = 1, b = 0;
  for (uint8_t byte : roh) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  Wort(z, (b << 16) | a);
  return z;
}

// A PNG of `hoehe` rows of `zeilenlaenge` bytes each (`roh` without filter
// bytes), colour type `farbart`, with the palette `palette` when it is indexed.
bool Schreibe(const std::string& pfad, int breite, int hoehe, uint8_t farbart,
              const std::vector<uint8_t>& palette, const uint8_t* roh, std::size_t zeilenlaenge) {
  std::vector<uint8_t> datei = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> kopf;
  Wort(kopf, static_cast<uint32_t>(breite));
  Wort(kopf, static_cast<uint32_t>(hoehe));
  kopf.insert(kopf.end(), {8, farbart, 0, 0, 0});  // 8 bits a sample
  Block(datei, "IHDR", kopf);
  if (!palette.empty()) Block(datei, "PLTE", palette);
  std::vector<uint8_t> zeilen;
  zeilen.reserve((zeilenlaenge + 1) * static_cast<std::size_t>(hoehe));
  for (int y = 0; y < hoehe; ++y) {
    zeilen.push_back(0);  // filter: none
    zeilen.insert(zeilen.end(), roh + y * zeilenlaenge, roh + (y + 1) * zeilenlaenge);
  }
  Block(datei, "IDAT", Zlib(zeilen));
  Block(datei, "IEND", {});
  std::ofstream aus(pfad, std::ios::binary);
  aus.write(reinterpret_cast<const char*>(datei.data()), static_cast<std::streamsize>(datei.size()));
  return static_cast<bool>(aus);
}

}  // namespace

bool SchreibePng(const std::string& pfad, const Bild& bild) {
  std::vector<uint8_t> palette;
  for (const Rgb& f : bild.palette) palette.insert(palette.end(), {f.r, f.g, f.b});
  constexpr uint8_t INDIZIERT = 3;
  return Schreibe(pfad, BILD_BREITE, BILD_HOEHE, INDIZIERT, palette, bild.pixel.data(), BILD_BREITE);
}

bool SchreibePngRgb(const std::string& pfad, int breite, int hoehe, const std::vector<Rgb>& pixel) {
  static_assert(sizeof(Rgb) == 3);
  constexpr uint8_t RGB = 2;
  return Schreibe(pfad, breite, hoehe, RGB, {}, reinterpret_cast<const uint8_t*>(pixel.data()),
                  3 * static_cast<std::size_t>(breite));
}

}  // namespace plattform
