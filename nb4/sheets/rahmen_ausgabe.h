#pragma once
// The frame of the data sheets with its header block.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::sheets {

// Clears the screen, draws the sheet frame and writes the date with weekday
// and era, clock time, local mean time, sidereal time, Universal Time and the
// Julian date; leaves the cursor at column 4, row 2 for the title and
// TEXTFARBE 14. The date is that of the entered day (TAGESZAHL_BERECHNEN).
void RAHMEN_AUSGABE(Kontext& k);

}  // namespace nb4::sheets
