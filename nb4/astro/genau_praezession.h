#pragma once
// Precession and the celestial frame of the exact theory. All matrices turn
// vectors of the GCRS (the ICRS axes, J2000.0) into the frame named; frame bias
// is included.
//
// Near J2000 the IAU 2006 precession (Capitaine, Wallace & Chapront 2003,
// A&A 412, 567, "P03"), as the Fukushima-Williams angles of Hilton et al.
// (2006, Cel. Mech. Dyn. Astr. 94, 351); for the whole range the long-term
// precession of Vondrak, Capitaine & Wallace (2011, A&A 534, A22, with the
// corrigendum 2012, A&A 541, C1), valid for +-200 000 years. The two differ by
// 0.65 mas at 1900 and 0.23 mas at 2100, where `Praezession` changes from the
// one to the other.
#include "nb4/astro/drehung.h"

namespace nb4::astro::genau {

// The centuries from J2000.0 within which `Praezession` takes IAU 2006.
inline constexpr double IAU2006_JAHRHUNDERTE = 1.0;

// Given: a Julian date TT. Returned: GCRS to the mean equator and equinox of
// date, IAU 2006.
Drehung PraezessionIau2006(double jd_tt);
// Given: a Julian date TT. Returned: GCRS to the mean equator and equinox of
// date, long-term precession.
Drehung PraezessionLangzeit(double jd_tt);
// Given: a Julian date TT. Returned: how far the mean equinox has run west
// along the mean equator since J2000.0, against the non-rotating origin, in
// the long-term precession: radians, about 4612" a century (the part of mean
// sidereal time beyond the Earth's rotation angle). Integrated once a century
// over 8000 BC to AD 32000 on first use, by quadrature outside.
double PraezessionInRektaszension(double jd_tt);

// Given: a Julian date TT. Returned: GCRS to mean of date, IAU 2006 from 1900
// to 2100, the long-term precession outside.
Drehung Praezession(double jd_tt);

// Given: a Julian date TT. Returned: the mean obliquity of the ecliptic,
// radians: IAU 2006 (P03) from 1900 to 2100, outside the angle between the
// long-term poles of ecliptic and equator.
double MittlereSchiefe(double jd_tt);
// Given: a Julian date TT. Returned: the true obliquity (mean plus the
// nutation in obliquity, IAU 2000B), radians.
double WahreSchiefe(double jd_tt);

// Given: a Julian date TT. Returned: GCRS to the true equator and equinox of
// date (bias, precession as `Praezession`, nutation IAU 2000B).
Drehung PraezessionNutation(double jd_tt);

// Turns by an angle (radians) about the x or z axis, as turns of the frame
// (a vector on the y axis goes toward -z, or toward +x).
Drehung UmX(double winkel);
Drehung UmZ(double winkel);

}  // namespace nb4::astro::genau
