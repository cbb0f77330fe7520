#pragma once
// Nutation of the exact theory: the IAU 2000B model (McCarthy & Luzum 2003,
// Cel. Mech. Dyn. Astr. 85, 37: the 77 luni-solar terms of MHB2000_SHORT and
// Luzum's fixed offsets for the planetary terms), good to 1 mas 1900-2100. Its
// arguments are linear in time: far from J2000 the phases drift (the Moon's node
// by 20 degrees at 10 000 years), which moves places by a few arc seconds there.
namespace nb4::astro::genau {

// Nutation in longitude and in obliquity, radians, for the ecliptic and
// equinox of date.
struct Nutation {
  double laenge, schiefe;
};

// The five Delaunay arguments (Simon et al. 1994, linear terms), radians:
// the mean anomalies of Moon and Sun, the Moon's argument of latitude, its
// elongation and its node.
struct DelaunayArgumente {
  double l, l_strich, f, d, knoten;
};

// Given: Julian centuries TT since J2000.0. Returned: the arguments, radians.
DelaunayArgumente Delaunay(double t);

// Given: a Julian date TT. Returned: the nutation, IAU 2000B.
Nutation Nutation2000B(double jd_tt);

}  // namespace nb4::astro::genau
