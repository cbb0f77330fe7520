#pragma once
// Pluto in the exact theory. From -3000 to +3000 (the years of PLUTO_BAHN)
// an orbit integrated under the Sun and the giant planets (tools/reihen),
// its state fitted to the periodic terms of Meeus, Astronomical Algorithms
// (2nd ed. 1998), chapter 37, over the years 1885 to 2099 they are made for:
// within 0.07" of those terms there and 0.14" of DE405 from 1960 to 2060;
// astronomy-engine's integration, from other starting values, parts from it
// by up to 4' from 1000 to 3000 and 82' by -3000. Outside those years the
// terms themselves, which drift from the resonant motion: against
// astronomy-engine 0.6 deg off by 1800 and 2200 already, 1.6 deg by 3000,
// 49 deg by -3000.
#include "nb4/astro/genau_planeten.h"

namespace nb4::astro::genau {

// Heliocentric vector of Pluto (AU), ecliptic and equinox of J2000, for the
// Julian date of TT.
Vektor PlutoHelioRechtwinklig(double jd_tt);

// The same as longitude and latitude (radians) and radius vector (AU).
Kugel PlutoHelioEkliptikal(double jd_tt);

// Meeus's periodic terms alone, at any date (the same frame and units).
Kugel PlutoNachMeeus(double jd_tt);

}  // namespace nb4::astro::genau
