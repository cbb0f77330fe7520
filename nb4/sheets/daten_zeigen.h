#pragma once
// The observation data in the bottom line of a graphics chart.
#include "nb4/kontext.h"

namespace nb4::sheets {

// Default font, size 1, text centred both ways (it stays so for the caller's
// later texts); the civil date JT, JM, JR and the clock time EINGABE_ZEIT
// centred on (Round(440 x B_F), 342) in the current colour.
void DATEN_ZEIGEN(Kontext& k);

}  // namespace nb4::sheets
