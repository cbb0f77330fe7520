#pragma once
// The calculation drivers that fill the body result tables: the Moon, then
// the Sun and the planets in the order of their index.
#include "nb4/astro/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::astro {

// All bodies for T and EP with distances, phases, elongations, magnitudes and
// semidiameters; JJ back to historical numbering; sets BERECHNET.
void BERECHNUNGEN(Kontext& k);

// The same without the magnitudes (they keep their last values).
void BERECHNUNGEN_KURZ(Kontext& k);

// Positions only, for JULIANISCHES_DATUM taken as universal time: derives T,
// DT and EP itself; leaves JJ and BERECHNET alone.
void BAHNDATEN_BERECHNEN(Kontext& k);

// Positions only, for T and EP as they stand; leaves JJ and BERECHNET alone.
void OrteBerechnen(Kontext& k);

// BERECHNUNGEN and BERECHNUNGEN_KURZ for the year `jahr` of the date in the
// historical count (1 BC is -1), as the menu holds it. The computations take
// the astronomical year (1 BC is 0); JJ is `jahr` afterwards.
void BerechnungenImJahr(Kontext& k, int16_t jahr);
void BerechnungenKurzImJahr(Kontext& k, int16_t jahr);

}  // namespace nb4::astro
