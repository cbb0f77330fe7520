#pragma once
// The real-number operations the computations are written in: Int and Frac
// truncate toward zero and keep the real type, Trunc gives the integer, Round
// (the platform's) rounds halves to the even neighbour.
#include <cmath>
#include <cstdint>

#include "platform/runden.h"

namespace nb4::astro {

inline double Int(double x) { return std::trunc(x); }
inline double Frac(double x) { return x - std::trunc(x); }
inline int32_t Trunc(double x) { return static_cast<int32_t>(std::trunc(x)); }
using plattform::Round;

// hh.mm (minutes as the two decimals) to decimal hours, and back.
inline double Dezimal(double hhmm) { return Int(hhmm) + Frac(hhmm) / 0.6; }
inline double Sexagesimal(double dezimal) { return Int(dezimal) + 0.6 * Frac(dezimal); }

// Arc cosine with its argument limited to -1..1 (rounding may push it past).
inline double ArcCos(double x) { return std::acos(x < -1 ? -1 : x > 1 ? 1 : x); }

}  // namespace nb4::astro
