#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bild.h"

namespace plattform {

// Appends one row of indices of `bits` bits each (1, 2, 4 or 8), the first in
// the high bits of a byte, the last byte filled up with 0.
void IndizesPacken(std::span<const uint8_t> indizes, int bits, std::vector<uint8_t>& ziel);

// The 16 colours of a screen picture take 4 bits a pixel.
inline constexpr int BILD_BITS = 4;

// An indexed PNG of any size, deflate-compressed: `pixel` holds one palette
// index per pixel, row by row; `bits` is 1, 2, 4 or 8 per pixel; a `dpi`
// above 0 is written as the picture's resolution (pixels per inch).
std::vector<uint8_t> PngDaten(int breite, int hoehe, std::span<const Rgb> palette, std::span<const uint8_t> pixel,
                              int bits = 8, int dpi = 0);
// `bild` as a 4-bit indexed PNG with its 16 colours, the same bytes for the
// same picture: the print, the snapshot and the browser's download.
std::vector<uint8_t> PngDaten(const Bild& bild);

// Writes `bild` as a PNG file; false on a write error.
bool SchreibePng(const std::string& pfad, const Bild& bild);
// Writes `hoehe` rows of `breite` colours as an RGB PNG; false on a write error.
bool SchreibePngRgb(const std::string& pfad, int breite, int hoehe, const std::vector<Rgb>& pixel);

}  // namespace plattform
