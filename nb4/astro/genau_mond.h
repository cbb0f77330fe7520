#pragma once
// The Moon in the exact theory: ELP/MPP02 with the constants fitted to DE405
// (Chapront & Francou 2003, A&A 404, 735), truncated as genau_elp_daten.cpp
// says. Time is the Julian date of TT (taken for TDB, as the planets are).
#include "nb4/astro/genau_planeten.h"

namespace nb4::astro::genau {

// Geocentric longitude and latitude (radians) and distance (km), referred to
// the mean ecliptic of the date and the inertial departure point of J2000
// (the longitude holds no precession, nor is it brought into one turn), as
// the series give them.
Kugel MondEkliptikalSeriell(double jd_tt);

// The geocentric Moon (km), ecliptic and equinox of J2000: the series'
// coordinates turned by Laskar's precession of the ecliptic.
Vektor MondGeozentrisch(double jd_tt);
// The same from the first eight terms of each list of the series alone
// (Kopf): off by up to 1700 km, an error that changes slowly
// (HelioRechtwinkligGenaehert).
Vektor MondGeozentrischGenaehert(double jd_tt);

}  // namespace nb4::astro::genau
