#pragma once
// The lunar eclipse at a full Moon: the opposition in right ascension and the
// umbral magnitude there.
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// The opposition nearest the full Moon `vm_jul_dat` (Julian date, ephemeris
// time; `vm_t` the same in Julian centuries since JD 2415020.0) and the
// umbral magnitude there; 0 or less: no eclipse.
double FinsternisGroesse(double vm_jul_dat, double vm_t);

// The eclipse at the full Moon VM_JUL_DAT: when there is one, sets
// FINSTERNIS_GROESSE and returns true (the phase line marks it).
bool FINSTERNIS_BERECHNEN(Zustand& a);

}  // namespace nb4::astro
