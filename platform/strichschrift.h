#pragma once
// The stroked sans-serif font (graphics font 3): each code page 437 character
// as pen strokes in font units (y grows downwards; capitals span -12 to the
// baseline at 9, descenders reach 16).
#include <array>
#include <cstdint>
#include <span>

namespace plattform {

constexpr int8_t STIFT_HOCH = -128;  // as x of a point: lift the pen before the next one

struct StrichPunkt {
  int8_t x, y;
};

struct StrichZeichenDaten {
  int8_t links, rechts;  // left and right edge: the advance is rechts - links
  uint16_t anfang, anzahl;
};

struct StrichZeichen {
  int8_t links, rechts;
  std::span<const StrichPunkt> punkte;  // empty for characters the font lacks
};

constexpr int STRICH_OBERKANTE = -12;  // top of the capitals
constexpr int STRICH_GRUNDLINIE = 9;

StrichZeichen StrichGlyphe(uint8_t zeichen);

}  // namespace plattform
