#pragma once
// The calculation drivers that fill the body result tables: the Moon, then
// the Sun and the planets in the order of their index.
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// All bodies for T and EP with distances, phases, elongations, magnitudes and
// semidiameters; JJ back to historical numbering; sets BERECHNET.
void BERECHNUNGEN(Zustand& a);

// The same without the magnitudes (they keep their last values).
void BERECHNUNGEN_KURZ(Zustand& a);

// Positions only, for JULIANISCHES_DATUM taken as universal time: derives T,
// DT and EP itself; leaves JJ and BERECHNET alone.
void BAHNDATEN_BERECHNEN(Zustand& a);

// Positions only, for T and EP as they stand; leaves JJ and BERECHNET alone.
void OrteBerechnen(Zustand& a);
// Less: the Moon's values as in OrteBerechnen, of the Sun and the planets only
// REKT_LISTE (hours); their declinations and ecliptic places keep older values.
// For the calendar's rows, which show the right ascensions alone.
void RektaszensionenBerechnen(Zustand& a);

// BERECHNUNGEN and BERECHNUNGEN_KURZ for the year `jahr` of the date in the
// historical count (1 BC is -1), as the menu holds it. The computations take
// the astronomical year (1 BC is 0); JJ is `jahr` afterwards.
void BerechnungenImJahr(Zustand& a, int16_t jahr);
void BerechnungenKurzImJahr(Zustand& a, int16_t jahr);

}  // namespace nb4::astro
