#pragma once
// The time scales of the exact theory: Julian centuries and epochs of TT, and
// Delta T = TT - UT1.
//
// Delta T is the measured value where one exists (genau_delta_t_tafel.h: 1657 to
// the last measured month, interpolated linearly) and outside it the polynomials
// of Espenak & Meeus (2006, "Five Millennium Canon of Solar Eclipses", NASA
// TP-2006-214141), which take the parabola of Morrison & Stephenson (2004,
// J. Hist. Astron. 35, 327) before -500 and after 2150. At the two joins the
// polynomial is moved onto the first or last measured value, the shift fading
// linearly to nothing by 1600 before the table and by 2150 after it, so Delta T
// has no step.
namespace nb4::astro::genau {

// Given: a Julian date on any scale. Returned: Julian centuries since J2000.0.
double Jahrhunderte(double jd);
// Given: a Julian date. Returned: the Julian epoch (2000.0 at JD 2451545.0).
double JulianischeEpoche(double jd);

// Given: a Julian date, TT or UT1 (Delta T changes by less than 0.01 s a day).
// Returned: Delta T = TT - UT1, seconds.
double DeltaTSekunden(double jd);

// Given: a Julian date UT1. Returned: the same instant as a Julian date TT.
double TTAusUT1(double jd_ut1);
// Given: a Julian date TT. Returned: the same instant as a Julian date UT1.
double UT1AusTT(double jd_tt);

}  // namespace nb4::astro::genau
