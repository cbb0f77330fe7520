#pragma once
// Local mean time and local sidereal time of the observation.
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// Greenwich sidereal time at 0h UT, hours in (-24, 24), for `t0` in Julian
// centuries since JD 2415020.0 at 0h UT of the day. The polynomial's linear
// term, sidereal hours a century, comes in two truncations (konstanten.h).
double SternzeitGreenwichNullUhr(double t0, double sternstunden_je_jahrhundert);

// The exact theory's local apparent sidereal time, hours 0 <= s < 24, at the
// instant of T and DT for the longitude GEOGR_LAENGE (dd.mm, west positive).
double GenaueSternzeit(const Zustand& a);

// In the exact theory STERN_ZEIT is GenaueSternzeit.
void BERECHNE_STERNZEIT_UND_ORTSZEIT(Zustand& a);  // UTC, GEOGR_LAENGE, JULIANISCHES_DATUM -> ORTSZEIT, STERN_ZEIT

}  // namespace nb4::astro
