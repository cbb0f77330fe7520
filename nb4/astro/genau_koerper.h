#pragma once
// The ten bodies of the result tables at one instant in the exact theory:
// geometric places, before light time, aberration and precession.
#include "nb4/astro/transformation.h"
#include "platform/tabelle.h"

namespace nb4::astro::genau {

// Geocentric vectors (AU), ecliptic and equinox of J2000, by the body index:
// 1 Sun, 2 Mercury .. 9 Pluto, 10 Moon; entry 0 unused. The planets are the
// heliocentric series less the Earth's at the same instant.
plattform::Tabelle<Vektor, 11> GeozentrischeOrte(double jd_tt);

}  // namespace nb4::astro::genau
