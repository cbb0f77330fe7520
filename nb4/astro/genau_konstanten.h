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
inline constexpr double STUNDE = 15 * GRAD;  // an hour of right ascension

// The epoch J2000.0, Julian date TT, and the units of time around it.
inline constexpr double J2000_JD = 2451545.0;
inline constexpr double TAGE_JE_JAHRHUNDERT = 36525.0;
inline constexpr double TAGE_JE_JAHR = 365.25;
inline constexpr double SEKUNDEN_JE_TAG = 86400.0;

// DE405's astronomical unit and the speed of light, km and km/s; the Earth's
// equatorial radius (IERS 2003) in astronomical units.
inline constexpr double AE_KM = 149597870.691;
inline constexpr double LICHT_KM_S = 299792.458;
inline constexpr double ERDRADIUS_AE = 6378.1366 / AE_KM;
// The speed of light in astronomical units a day, and the Sun's
// Schwarzschild radius in astronomical units (2 G M / c^2).
inline constexpr double LICHT_AE_JE_TAG = LICHT_KM_S * SEKUNDEN_JE_TAG / AE_KM;
inline constexpr double SONNE_SCHWARZSCHILD_AE = 1.97412574336e-8;

}  // namespace nb4::astro::genau
