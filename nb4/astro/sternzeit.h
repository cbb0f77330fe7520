#pragma once
// Local mean time and local sidereal time of the observation.
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// Greenwich sidereal time at 0h UT, hours in (-24, 24), for `t0` in Julian
// centuries since JD 2415020.0 at 0h UT of the day. The polynomial's linear
// term, sidereal hours a century, comes in two truncations (konstanten.h).
// 6h 38m 45.836s + 8640184.542s T + 0.0929s T^2, Newcomb's mean sidereal
// time for T from 1900 (Explanatory Supplement to the Astronomical
// Ephemeris, 1961; the form for T from 2000 is Meeus, Astronomical
// Algorithms, 2nd ed., ch. 12).
double SternzeitGreenwichNullUhr(double t0, double sternstunden_je_jahrhundert);

// The exact theory's local apparent sidereal time, hours 0 <= s < 24, at the
// instant of T and DT for the longitude GEOGR_LAENGE (dd.mm, west positive).
double GenaueSternzeit(const Zustand& a);

// From UTC (hours), GEOGR_LAENGE (degrees, west positive) and
// JULIANISCHES_DATUM: ORTSZEIT (local mean time, decimal hours, and in
// ORTS_STUNDE/ORTS_MINUTE to the minute) and STERN_ZEIT (local sidereal time,
// hours 0..24, and in STERN_STUNDE/STERN_MINUTE); in the exact theory
// STERN_ZEIT is GenaueSternzeit.
void BERECHNE_STERNZEIT_UND_ORTSZEIT(Zustand& a);

}  // namespace nb4::astro
