#pragma once
// The mark of a picture computed in the exact theory.

#include "nb4/astro/theorie.h"
#include "platform/grafik.h"

namespace nb4::grafik {

// What made a picture's figures once the exact theory is chosen: its series,
// or the classic formulas of a view that has no exact counterpart.
enum class Herkunft { Genau, Klassisch };

// In the exact theory "genau" (or "klassisch" for a view of Herkunft
// Klassisch) in the 8 x 8 font with its left top at (x, y) of the viewport,
// in `farbe`; the colour and the text settings stay as they were. The classic
// theory's pictures stay as they were: nothing is drawn.
void TheorieMarke(plattform::Grafik& g, astro::Theorie theorie, int x, int y, int farbe,
                  Herkunft herkunft = Herkunft::Genau);

}  // namespace nb4::grafik
