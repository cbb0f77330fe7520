#pragma once
// The constants of the exact theory at full precision (the classic theory
// keeps its own truncated factors in konstanten.h).
namespace nb4::astro::genau {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double ZWEI_PI = 2 * PI;
// Arc seconds, degrees and seconds of time (15 arc seconds) to radians.
inline constexpr double BOGENSEKUNDE = PI / 648000;
inline constexpr double GRAD = PI / 180;
inline constexpr double ZEITSEKUNDE = 15 * BOGENSEKUNDE;

// The epoch J2000.0, Julian date TT, and the units of time around it.
inline constexpr double J2000_JD = 2451545.0;
inline constexpr double TAGE_JE_JAHRHUNDERT = 36525.0;
inline constexpr double TAGE_JE_JAHR = 365.25;
inline constexpr double SEKUNDEN_JE_TAG = 86400.0;

// The speed of light in astronomical units a day (IAU 2009 c, DE405's au of
// 149 597 870.691 km), and the Sun's Schwarzschild radius in astronomical units
// (2 G M / c^2).
inline constexpr double LICHT_AE_JE_TAG = 173.1446326846693;
inline constexpr double SONNE_SCHWARZSCHILD_AE = 1.97412574336e-8;

}  // namespace nb4::astro::genau
