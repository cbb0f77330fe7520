#pragma once
// Pluto in the exact theory: the periodic terms of Meeus, Astronomical
// Algorithms (2nd ed. 1998), chapter 37, in Jupiter's, Saturn's and Pluto's
// mean longitudes, made for the years 1885 to 2099. Outside them the same
// series runs on and drifts from Pluto's resonant motion: against a numerical
// integration it is 0.6 deg off by 1800 and 2200, 2.5 deg by 1500, 6 deg by
// 1000, 16 deg by the year 0, 49 deg by -3000 and 1.6 deg by 3000.
#include "nb4/astro/genau_planeten.h"

namespace nb4::astro::genau {

// The years the series is made for, as Julian dates (1885 January 1.0 and
// 2100 January 1.0, TT).
inline constexpr double PLUTO_GUELTIG_AB = 2409177.5;
inline constexpr double PLUTO_GUELTIG_BIS = 2488069.5;

// Heliocentric longitude and latitude (radians) and radius vector (AU) of
// Pluto, ecliptic and equinox of J2000, for the Julian date of TT.
Kugel PlutoHelioEkliptikal(double jd_tt);

}  // namespace nb4::astro::genau
