#pragma once
// The graphical title screen at start-up and the star-density question asked
// before the ecliptic chart and the planetarium.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::views {

// Graphics on, the title drawn; returns with graphics up (page 0 shown) so
// that it stays while the catalogue is read, after at least 2 s of program time.
void TITEL_2(Kontext& k);

// Text mode: asks S, 5 or 6 until one of them is typed; sets CH, MAGNITUDO
// and STERNE; the text colour is TEXTFARBE again afterwards.
void GROESSE_ERFRAGEN(Kontext& k);

}  // namespace nb4::views
