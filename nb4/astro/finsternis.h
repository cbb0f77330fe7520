#pragma once
// The lunar eclipse at a full Moon: the opposition in right ascension and the
// umbral magnitude there.
namespace nb4::astro {

// The opposition nearest the full Moon `vm_jul_dat` (Julian date, ephemeris
// time; `vm_t` the same in Julian centuries since JD 2415020.0) and the
// umbral magnitude there; 0 or less: no eclipse.
double FinsternisGroesse(double vm_jul_dat, double vm_t);

}  // namespace nb4::astro
