#pragma once
// The printer's readiness and the four hooks through which the graphical
// views print the visible graphics screen.
#include <cstdint>

#include "nb4/kontext_vorwaerts.h"

namespace nb4::grafik {

// The rule of the PC's printer status byte: ready when bit 7 (not busy) and
// bit 4 (selected) are both set; error, paper-out, acknowledge and time-out
// bits do not count.
bool StatusBereit(uint8_t status);

// Whether the printer takes a print now.
bool DRUCKER_BEREIT(Kontext& k);
// The planetarium's test when its print command is given.
bool DRUCKER_KLAR(Kontext& k);
// Ecliptic chart, animation, Jupiter's moons, calendar: prints the screen when
// the printer is ready, otherwise the error beep and nothing else.
void PRINTEKLIPTIK(Kontext& k);
// Solar-system view: prints the screen when ready; otherwise the error beep
// and "Drucker nicht bereit!" at (97, 320) on page 0, page 1 active again.
void PRINT_VON_OBEN(Kontext& k);
// Planetarium, when JETZT_WIRD_GEDRUCKT is set: prints without a new test,
// clears JETZT_WIRD_GEDRUCKT and centres the text justification.
void DRUCK_PLANETARIUM(Kontext& k);

}  // namespace nb4::grafik
