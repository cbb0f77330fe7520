#pragma once
// The chart's loop of commands: its sections, the help pages, the animation
// and the print, until the menu command.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::ecliptic {

// Key E after its questions: graphics on, the chart and its sections until
// the menu command, graphics off and the whole chart's factors again.
void EKLIPTIK_INTRO(Kontext& k);

// One call of the input and identification step for the chart, with its own
// commands: "A" runs the animation, "P" prints; with ENDE every image is released.
void EKLIPTIK_EINGABE(Kontext& k);

}  // namespace nb4::ecliptic
