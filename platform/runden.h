#pragma once
// Rounding to the nearest whole number, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4), as every layer of the program rounds: pixels, minutes, degrees.
#include <cmath>
#include <cstdint>

namespace plattform {

inline int32_t Round(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

}  // namespace plattform
