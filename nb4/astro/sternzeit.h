#pragma once
// Local mean time and local sidereal time of the observation.
#include "nb4/astro/zustand.h"

namespace nb4::astro {

void BERECHNE_STERNZEIT_UND_ORTSZEIT(Zustand& a);  // UTC, GEOGR_LAENGE, JULIANISCHES_DATUM -> ORTSZEIT, STERN_ZEIT

}  // namespace nb4::astro
