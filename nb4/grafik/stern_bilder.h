#pragma once
// The two help pages of the planetarium and the ecliptic chart: the 88
// constellations, the planet symbols and the keys of both views.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::grafik {

// Runs on the graphics screen the caller has open (page 0 active and shown),
// in the caller's text font. Each page ends with a key (an extended key is
// read whole) or exactly one release of the left mouse button. Returns with
// the screen cleared, colour 15 and the text centred both ways.
void STERN_BILDER(Kontext& k);

}  // namespace nb4::grafik
