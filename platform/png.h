#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bild.h"

namespace plattform {

// Appends one row of 0/1 indices, 8 to a byte, the first in the high bit,
// the last byte filled up with 0.
void BitsPacken(std::span<const uint8_t> indizes, std::vector<uint8_t>& ziel);

// An indexed PNG of any size: `pixel` holds one palette index per pixel, row
// by row; `bits` is 1 or 8 per pixel; a `dpi` above 0 is written as the
// picture's resolution (pixels per inch).
std::vector<uint8_t> PngDaten(int breite, int hoehe, std::span<const Rgb> palette,
                              std::span<const uint8_t> pixel, int bits = 8, int dpi = 0);
// `bild` as an 8-bit indexed PNG with its palette.
std::vector<uint8_t> PngDaten(const Bild& bild);

// Writes `bild` as a PNG file; false on a write error.
bool SchreibePng(const std::string& pfad, const Bild& bild);
// Writes `hoehe` rows of `breite` colours as an RGB PNG; false on a write error.
bool SchreibePngRgb(const std::string& pfad, int breite, int hoehe, const std::vector<Rgb>& pixel);
// Writes `hoehe` rows of `breite` colours as an RGB PNG; false on a write error.
bool SchreibePngRgb(const std::string& pfad, int breite, int hoehe, const std::vector<Rgb>& pixel);

}  // namespace plattform
