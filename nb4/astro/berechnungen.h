#pragma once
// The calculation drivers that fill the body result tables: the Moon, then
// the Sun and the planets in the order of their index.
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// All bodies for T and EP with distances, phases, elongations, magnitudes and
// semidiameters; sets BERECHNET. JJ (astronomical) selects the year of
// Jupiter's and Saturn's corrections and Saturn's ring plane. The tables
// take right ascensions in hours, declinations in degrees, distances in AU,
// the other angles in radians (zustand.h).
void BERECHNUNGEN(Zustand& a);

// The same without the magnitudes (they keep their last values). In the exact
// theory the Moon's age and terminator come with the magnitudes, by a search
// for the last new Moon: here they stay the classic series' values.
void BERECHNUNGEN_KURZ(Zustand& a);

// Positions only, for T and EP as they stand; leaves BERECHNET alone.
void OrteBerechnen(Zustand& a);
// Less: the Moon's values as in OrteBerechnen, of the Sun and the planets only
// REKT_LISTE (hours); their declinations and ecliptic places keep older values.
// For the calendar's rows, which show the right ascensions alone.
void RektaszensionenBerechnen(Zustand& a);

}  // namespace nb4::astro
