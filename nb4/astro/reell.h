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

// A count of small units that reached one big unit (60 minutes an hour,
// 1440 minutes a day) carried into it.
template <typename G>
void Uebertrag(G& gross, int32_t& klein, int32_t je) {
  if (klein == je) {
    gross += 1;
    klein = 0;
  }
}

// Decimal hours to the whole minute, rounded, 60 minutes carried into the
// hour; the minutes keep the sign of a negative time.
struct StundenUndMinuten {
  int32_t stunden, minuten;
};
inline StundenUndMinuten AufGanzeMinuten(double stunden) {
  StundenUndMinuten u{Trunc(stunden), 0};
  u.minuten = Round(60 * (stunden - u.stunden));
  Uebertrag(u.stunden, u.minuten, 60);
  return u;
}

// Arc cosine with its argument limited to -1..1 (rounding may push it past).
inline double ArcCos(double x) { return std::acos(x < -1 ? -1 : x > 1 ? 1 : x); }

}  // namespace nb4::astro
