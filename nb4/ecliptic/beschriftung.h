#pragma once
// The chart's frame and lettering: the declination, hour and meridian
// scales, the equator with its parallels, titles, buttons and the legend.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::ecliptic {

// Frame, scales and lettering of the current section, and the mark around
// its digit in the legend; with `praezession` the note that the stars are
// precessed (on the whole chart in place of the zodiac's names).
void KarteBeschriften(Kontext& k, bool praezession);

}  // namespace nb4::ecliptic
