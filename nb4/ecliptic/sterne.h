#pragma once
// The chart's pass over the star list: the stars, their screen places for
// the identification, and the figure lines.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::ecliptic {

// The stars the current drawing takes (EKLIPTIK_STERNE), with their figure
// lines and, in a section, their copies beyond 0 h; every star of the list
// gets the place the identification finds it at (0 when not drawn). The
// stars are precessed to the observation's date when `praezession` is set.
void SternDurchgang(Kontext& k, bool praezession);

}  // namespace nb4::ecliptic
