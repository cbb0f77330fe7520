#pragma once
// The symbol of one star by its brightness class, shared by the planetarium
// and the ecliptic chart.
#include "nb4/grafik/zustand.h"
#include "platform/grafik.h"

namespace nb4::grafik {

// Draws a star of brightness code `magn` (MAGN) at the screen place (x, y):
// lines and circles in the current colour, single pixels in PIXELFARBE. In the
// widest polar view (K_P "P", POLARFAKTOR_X 2.5) codes 0 and 1 shrink to a
// pixel and codes of 50 and more are left out.
void PUT_STAR(plattform::Grafik& g, const Zustand& s, int x, int y, int magn);

}  // namespace nb4::grafik
