#pragma once
// A finished picture as the backends present it: palette indices plus the
// palette they refer to. The core draws; backends only map and show.
#include <array>
#include <cstddef>
#include <cstdint>

namespace plattform {

constexpr int BILD_BREITE = 640;
constexpr int BILD_HOEHE = 350;

// Pixel (x, y) of a page as the offset from its first pixel (x and y on the page).
constexpr std::size_t PixelStelle(int x, int y) {
  return static_cast<std::size_t>(y) * BILD_BREITE + static_cast<std::size_t>(x);
}
constexpr std::size_t BILD_PIXEL = std::size_t{BILD_BREITE} * BILD_HOEHE;

struct Rgb {
  uint8_t r, g, b;
};

// The 16 colours of the PC palette (0 black ... 15 white).
extern const std::array<Rgb, 16> STANDARD_PALETTE;

struct Bild {
  std::array<uint8_t, BILD_PIXEL> pixel{};
  std::array<Rgb, 16> palette = STANDARD_PALETTE;

  uint8_t& bei(int x, int y) { return pixel[PixelStelle(x, y)]; }
  uint8_t bei(int x, int y) const { return pixel[PixelStelle(x, y)]; }
};

// Rows [von, bis) of a picture.
struct Zeilenbereich {
  int von, bis;
};
// The rows from the first to the last in which `neu` differs from `alt`:
// all of them when the palette changed, none when the pictures are equal.
Zeilenbereich GeaenderteZeilen(const Bild& neu, const Bild& alt);

}  // namespace plattform
