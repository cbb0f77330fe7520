#pragma once
// The real-number operations the computations are written in: Int and Frac
// truncate toward zero and keep the real type, Trunc gives the integer, Round
// (the platform's) rounds halves to the even neighbour.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "nb4/astro/konstanten.h"
#include "platform/runden.h"

namespace nb4::astro {

inline double Int(double x) { return std::trunc(x); }
inline double Frac(double x) { return x - std::trunc(x); }
inline int32_t Trunc(double x) { return static_cast<int32_t>(std::trunc(x)); }
using plattform::Round;

// hh.mm (minutes as the two decimals) to decimal hours, and back.
inline double Dezimal(double hhmm) { return Int(hhmm) + Frac(hhmm) / 0.6; }
inline double Sexagesimal(double dezimal) { return Int(dezimal) + 0.6 * Frac(dezimal); }

// Hours brought into 0 <= h < 24 by whole days.
inline double Tagesstunden(double h) {
  h = 24 * Frac(h / 24);
  if (h < 0) h += 24;
  return h >= 24 ? h - 24 : h;
}

// An angle in radians less its whole turns (the sign kept).
inline double EineUmdrehung(double x) { return 2 * std::numbers::pi * Frac(x / (2 * std::numbers::pi)); }

// The angle of the point (x, y), quadrant-correct, in 0 <= angle < 2 pi;
// a zero x gives pi/2 or 3 pi/2.
inline double Vollwinkel(double y, double x) {
  constexpr double ZWEI_PI = 2 * std::numbers::pi;
  double w = std::atan2(y, x);
  if (w < 0) w += ZWEI_PI;
  return w >= ZWEI_PI ? w - ZWEI_PI : w;
}

// An ecliptic longitude in radians as degrees 0 <= result < 360: the tables
// keep the raw angle, which may exceed a turn or be negative.
inline double EkliptischeLaenge(double bogen) {
  const double grad = BOGEN_ZU_GRAD * bogen;
  const double rest = grad - 360 * Int(grad / 360);
  return rest < 0 ? rest + 360 : rest;
}

// Arc cosine with its argument limited to -1..1 (rounding may push it past).
inline double ArcCos(double x) { return std::acos(x < -1 ? -1 : x > 1 ? 1 : x); }

}  // namespace nb4::astro
