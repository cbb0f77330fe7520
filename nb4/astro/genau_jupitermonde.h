#pragma once
// Jupiter's four large moons in the exact theory: the theory L1.2 of Lainey,
// Duriez & Vienne (2006, A&A 456, 783; fitted to observations from 1891 to
// 2003) in the terms astronomy-engine keeps, seen from the Earth's centre
// past Jupiter's place of the exact theory.
#include <array>

#include "nb4/astro/transformation.h"

namespace nb4::astro::genau {

// Given: a Julian date TT. Returned: the jovicentric positions of Io, Europa,
// Ganymede and Callisto, au, in the theory's frame (x toward the ascending
// node of Jupiter's equator on the Earth's equator of J2000, z toward
// Jupiter's north pole).
std::array<Vektor, 4> JupitermondOrte(double jd_tt);

// Given: a Julian date TT. Returned: the apparent offsets of the four from
// Jupiter's centre as the Earth's centre sees them, in Jupiter's equatorial
// radii (71492 km at Jupiter's distance), along Jupiter's equator across the
// sky, east positive. The moons stand where they were when Jupiter's light
// left it (their own light time differs by 6 s at most, 0.002 radii), in the
// perspective of their distance (up to 0.05 radii). Annual aberration moves
// Jupiter and its moons alike: the offsets leave it out.
std::array<double, 4> JupitermondVersaetze(double jd_tt);

}  // namespace nb4::astro::genau
