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

// T, DT and EP from JULIANISCHES_DATUM (universal time), which stays as it is.
void ZeitargumentBerechnen(Zustand& a);

}  // namespace nb4::astro
