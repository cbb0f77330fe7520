#pragma once
// Jupiter's four large moons over a month (menu key J): time runs down the
// screen in lines of two hours, each moon's east-west offset across it.
#include <array>
#include <cstdint>

#include "nb4/kontext_vorwaerts.h"

namespace nb4::views {

// The view for the month EINGABE_MONAT of the year JJ; "P" prints, any
// other key ends it.
void JU_MONDE(Kontext& k);

// The 384 lines of the moons and the day marks for the month in MONDE_JAHR,
// MONDE_MONAT from MONDE_TAG and MONDE_STUNDEN on, in the theory THEORIE:
// the classic model below, or in the exact one the moons of L1.2 past
// Jupiter's exact place (astro/genau_jupitermonde.h), the lines' times taken
// as UT.
void JUPITER_MONDE_MALEN(Kontext& k);

// Days since 1900 January 0.5 of `tag` (a real, may run past the month's end)
// of `monat` in the astronomical year `jahr`.
double JupiterTage(int32_t jahr, int16_t monat, double tag);

// The classic model: apparent offsets of Io, Europa, Ganymede and Callisto
// from Jupiter's centre, in Jupiter radii, east positive, `tage` days after
// 1900 January 0.5.
std::array<double, 4> MondVersaetze(double tage);

}  // namespace nb4::views
