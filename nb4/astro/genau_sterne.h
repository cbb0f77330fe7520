#pragma once
// Apparent places of stars in the exact theory: the catalogue place of J2000
// (ICRS) carried along the star's space motion, annual aberration, then bias,
// precession and nutation of date (genau_praezession.h, valid over the whole
// range). Left out: the annual parallax (at most 0.77", Proxima) and the light
// deflection by the Sun (4 mas at 90 degrees from it).
#include "nb4/astro/genau_scheinbar.h"

namespace nb4::astro::genau {

// A catalogue star at J2000.0: right ascension and declination (ICRS, radians),
// proper motion in right ascension times cos(declination) and in declination
// (radians a Julian year), parallax (radians) and radial velocity (km/s,
// receding positive); each motion 0 where the catalogue gives none.
struct Katalogstern {
  double rektaszension = 0, deklination = 0;
  double eigenbewegung_rekt = 0, eigenbewegung_dekl = 0;
  double parallaxe = 0, radialgeschwindigkeit_km_s = 0;
};

// An apparent place: right ascension (0 to 2 pi) and declination, radians,
// true equator and equinox of date.
struct Sternort {
  double rektaszension, deklination;
};

// Given: the star and a Julian date TT. Returned: the unit vector of the
// star's direction from the solar system's barycentre then (ICRS axes): moved
// in a straight line through space where the parallax is given, else along the
// great circle of its proper motion.
Vektor Katalogrichtung(const Katalogstern& stern, double jd_tt);

// Given: the star and the instant. Returned: the apparent place of date.
Sternort ScheinbarerSternort(const Katalogstern& stern, const Augenblick& augenblick);

}  // namespace nb4::astro::genau
