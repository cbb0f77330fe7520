#pragma once
// The selected bright stars (menu key A): the two list pages, typed
// coordinates and the star's data sheet.
#include "nb4/astro/praezession.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::sheets {

// The list pages and the choice of a star number, or 0 for typed coordinates.
void ALLE_ZEIGEN(Kontext& k);
// The box for a right ascension (hh.mm) and declination (dd.mm) of the
// equinox 2000; goes on to the data sheet.
void STERN_EINGABE(Kontext& k);
// The data sheet of star STERN_NR (0: typed) at the equinox-2000 position
// `ort_2000` (hh.mm, dd.mm), object k.astro.I = 11; leaves REKTASZ (hours),
// DEKLINATION (degrees) and entry 11 of the tables at the place shown, I = 99.
// The exact theory shows the apparent place of date, to a tenth of a second
// of time and an arc second.
void STERN_AUSGABE(Kontext& k, astro::Sternort ort_2000);

}  // namespace nb4::sheets
