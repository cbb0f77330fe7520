#pragma once
// Angles and times of day brought into one turn: every wrap of the
// computations and the views. `runde` is the turn in the caller's unit, 24
// hours, 360 degrees or ZWEI_PI radians. The forms agree up to the last bits
// of a double; each caller keeps the one its results are written with.
#include <cmath>
#include <numbers>

#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"

namespace nb4::astro {

inline constexpr double ZWEI_PI = 2 * std::numbers::pi;

// Less its whole turns, the sign kept: runde * Frac(x / runde).
inline double OhneGanzeRunden(double x, double runde) { return runde * Frac(x / runde); }
// The same as a subtraction: x - runde * Int(x / runde).
inline double MinusGanzeRunden(double x, double runde) { return x - runde * Int(x / runde); }

// Into 0 <= x <= runde by at most one turn: for values less than a turn
// outside, such as a sum or difference of two reduced angles.
template <typename T>
T UmEineRunde(T x, T runde) {
  if (x > runde) x -= runde;
  if (x < 0) x += runde;
  return x;
}

// The same into 1 <= x <= runde, for whole degrees counted 1 to 360.
template <typename T>
T UmEineRundeAbEins(T x, T runde) {
  if (x < 1) x += runde;
  if (x > runde) x -= runde;
  return x;
}

// Into -runde < x <= 0 by at most one turn back.
inline double NichtVoraus(double x, double runde) { return x > 0 ? x - runde : x; }

// Into 0 <= x < runde from any value, by the floor of the turns.
inline double InDerRunde(double x, double runde) {
  x -= runde * std::floor(x / runde);
  return x >= runde ? x - runde : x;
}

// The difference of two angles across the seam, -runde / 2 .. runde / 2.
inline double Differenz(double spaeter, double frueher, double runde) {
  return std::remainder(spaeter - frueher, runde);
}

// Hours brought into 0 <= h < 24 by whole days.
inline double Tagesstunden(double h) {
  h = OhneGanzeRunden(h, 24);
  if (h < 0) h += 24;
  return h >= 24 ? h - 24 : h;
}

// An angle in radians less its whole turns (the sign kept).
inline double EineUmdrehung(double x) { return OhneGanzeRunden(x, ZWEI_PI); }

// The angle of the point (x, y), quadrant-correct, in 0 <= angle < 2 pi;
// a zero x gives pi/2 or 3 pi/2.
inline double Vollwinkel(double y, double x) {
  double w = std::atan2(y, x);
  if (w < 0) w += ZWEI_PI;
  return w >= ZWEI_PI ? w - ZWEI_PI : w;
}

// An ecliptic longitude in radians as degrees 0 <= result < 360: the tables
// keep the raw angle, which may exceed a turn or be negative.
inline double EkliptischeLaenge(double bogen) {
  return UmEineRunde(MinusGanzeRunden(BOGEN_ZU_GRAD * bogen, 360), 360.0);
}

}  // namespace nb4::astro
