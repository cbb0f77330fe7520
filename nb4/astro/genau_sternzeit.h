#pragma once
// Sidereal time of the exact theory (IERS Conventions 2010, chapter 5): the
// Earth rotation angle (Capitaine et al. 2000), Greenwich mean sidereal time
// IAU 2006 (Capitaine, Wallace & Chapront 2005, A&A 432, 355) from 1900 to 2100
// and outside the same from the long-term precession, and the
// equation of the equinoxes from the nutation IAU 2000B with the complementary
// terms (table 5.2e, those of 1 microarcsecond and more).
//
// A Julian date in one double resolves 40 microseconds near today; the
// angles carry that.
namespace nb4::astro::genau {

// Given: a Julian date UT1. Returned: the Earth rotation angle, radians,
// 0 to 2 pi.
double Erdrotationswinkel(double jd_ut1);
// Given: the instant as Julian dates UT1 and TT. Returned: Greenwich mean
// sidereal time IAU 2006, radians, 0 to 2 pi.
double MittlereSternzeit(double jd_ut1, double jd_tt);
// Given: a Julian date TT. Returned: the equation of the equinoxes
// (apparent minus mean sidereal time), radians.
double Aequinoktialgleichung(double jd_tt);
// Given: the instant as Julian dates UT1 and TT. Returned: Greenwich
// apparent sidereal time, radians, 0 to 2 pi.
double ScheinbareSternzeit(double jd_ut1, double jd_tt);

}  // namespace nb4::astro::genau
