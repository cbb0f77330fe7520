#pragma once
// The data sheet of the Sun or a planet (menu keys 1 to 9).
#include "nb4/kontext_vorwaerts.h"

namespace nb4::sheets {

// Body k.astro.I = 1..9 from the result tables: coordinates, ecliptic values,
// distance, phase angle, elongation, radius, brightness, rise and set; then
// "Zeigen ...?". Computes nothing astronomical itself.
void AUSGABE(Kontext& k);

}  // namespace nb4::sheets
