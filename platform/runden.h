#pragma once
// Rounding to the nearest whole number, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4), as every layer of the program rounds: pixels, minutes, degrees.
#include <cstdint>

namespace plattform {

// The whole number nearest to x as a real, without nearbyint's library call,
// which the passes over thousands of stars feel: adding 1.5 * 2^52 leaves no
// bit below the unit, so the sum is rounded to the nearest whole number,
// halves to even, and taking it away again is exact; for |x| < 2^51.
inline double Gerundet(double x) {
  constexpr double SCHIEBER = 0x1.8p52;
  return (x + SCHIEBER) - SCHIEBER;
}

inline int32_t Round(double x) { return static_cast<int32_t>(Gerundet(x)); }

}  // namespace plattform
