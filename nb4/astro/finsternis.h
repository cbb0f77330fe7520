#pragma once
// The lunar eclipse at a full Moon: the opposition in right ascension and the
// umbral magnitude there.

namespace nb4::astro {

// The opposition nearest the full Moon `vm_jul_dat` (Julian date, ephemeris
// time; `vm_t` the same in Julian centuries since JD 2415020.0) and the
// umbral magnitude there (in units of the Moon's diameter); 0 or less: no
// eclipse. The umbra's radius is the sum of the parallaxes less the Sun's
// semidiameter, enlarged by 1/50 for the atmosphere (the traditional rule
// of the Explanatory Supplement to the Astronomical Ephemeris, 1961); the
// magnitude is defined as in Meeus, Astronomical Algorithms, 2nd ed., ch. 54.
double FinsternisGroesse(double vm_jul_dat, double vm_t);

}  // namespace nb4::astro
