#pragma once
// The lines the data sheets take from the computations: the rise block with
// the azimuths, the place line, the zone-time note and the eclipse line; the
// azimuth and altitude block; the Moon phase listing. The only writing to
// the screen and the speaker under nb4/astro.
#include <cstdint>

#include "nb4/astro/mondphasen.h"
#include "nb4/astro/zustand.h"
#include "nb4/kontext_vorwaerts.h"
#include "platform/konsole.h"

namespace nb4::astro {

// Rise block (rows 16..20, on the Moon sheet 18..22) with the azimuths of
// rise and set beside it, the place line in row 4, the zone-time note and,
// when `finsternis_groesse` is not 0, the eclipse line in row 25 for the
// body `koerper` (index of the result tables, 10 the Moon, which is followed
// to each event; one that the day misses is written "entfällt").
void AUF_UND_UNTERGANG(Kontext& k, int16_t koerper, double finsternis_groesse);

// The body `koerper` at the observation time: azimuth, altitude and
// culmination altitude (rows 13/14/21, on the Moon sheet 15/16/23).
void BERECHNE_AZIMUT_UND_HOEHE(plattform::Konsole& text, const Zustand& a, int16_t koerper);

// The phases in rows 17..23 from column 40 with date and zone time; an
// eclipsed full Moon gets the console bell and a blinking mark after its line.
void MondphasenSchreiben(Kontext& k, const Mondphasen& phasen);

}  // namespace nb4::astro
