#pragma once
// The observation's date and time in the bottom line of a graphics view.
#include <string>

#include "nb4/astro/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::grafik {

// The civil date JT.JM.JR of `a` (historical year) as the charts write it.
std::string DatumText(const astro::Zustand& a);

// Date and clock time of the observation `a` centred at (440 B_F, 342);
// leaves the default font, size 1, text centred both ways.
void DATEN_ZEIGEN(Kontext& k, const astro::Zustand& a);

}  // namespace nb4::grafik
