#pragma once
// Bitmap fonts of the code page 437 characters: one byte per glyph row,
// bit 7 the leftmost pixel.
#include <array>
#include <cstdint>

namespace plattform {

extern const std::array<std::array<uint8_t, 14>, 256> SCHRIFT_8X14;  // text console
extern const std::array<std::array<uint8_t, 8>, 256> SCHRIFT_8X8;    // graphics text, font 0

}  // namespace plattform
