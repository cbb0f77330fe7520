#pragma once
// The observation's date and time in the bottom line of a graphics view.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::grafik {

// Date and clock time centred at (440 B_F, 342); leaves the default font, size 1,
// text centred both ways.
void DATEN_ZEIGEN(Kontext& k);

}  // namespace nb4::grafik
