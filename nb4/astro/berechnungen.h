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

// The observation at `weltzeit_jd` (Julian days, universal time), as the menu
// sets it up: T, DT and EP for that instant, JULIANISCHES_DATUM in ephemeris
// time (weltzeit_jd + DT). SUMME is left alone.
void BeobachtungszeitSetzen(Zustand& a, double weltzeit_jd);

// The observation `tage` days later (earlier when negative) in universal
// time; SUMME moves by the same. JULIANISCHES_DATUM is ephemeris time before
// and after, so ΔT of the date left comes off before that of the new date is
// added.
void BeobachtungszeitSchreiten(Zustand& a, double tage);

// Positions only, for T and EP as they stand; leaves JJ and BERECHNET alone.
void OrteBerechnen(Kontext& k);

// BERECHNUNGEN and BERECHNUNGEN_KURZ for the year `jahr` of the date in the
// historical count (1 BC is -1), as the menu holds it. The computations take
// the astronomical year (1 BC is 0); JJ is `jahr` afterwards.
void BerechnungenImJahr(Kontext& k, int16_t jahr);
void BerechnungenKurzImJahr(Kontext& k, int16_t jahr);

}  // namespace nb4::astro
