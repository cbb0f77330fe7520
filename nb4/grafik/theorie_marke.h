#pragma once
// The mark of a picture computed in the exact theory.

#include "nb4/astro/theorie.h"
#include "platform/grafik.h"

namespace nb4::grafik {

// In the exact theory "genau" in the 8 x 8 font with its left top at (x, y)
// of the viewport, in `farbe`; the colour and the text settings stay as they
// were. The classic theory's pictures stay as they were: nothing is drawn.
void TheorieMarke(plattform::Grafik& g, astro::Theorie theorie, int x, int y, int farbe);

}  // namespace nb4::grafik
