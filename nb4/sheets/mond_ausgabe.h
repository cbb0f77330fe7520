#pragma once
// The Moon's data sheet (menu key M).
#include "nb4/kontext_vorwaerts.h"

namespace nb4::sheets {

// Coordinates, radius, age and terminators of the Moon from the result tables,
// the list of its phases, rise and set; waits for a key. Sets k.astro.I = 10.
void MOND_AUSGABE(Kontext& k);

}  // namespace nb4::sheets
