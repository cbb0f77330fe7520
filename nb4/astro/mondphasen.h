#pragma once
// The next seven principal phases of the Moon from about two weeks before
// the observation, with the lunar eclipses at the full Moons.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::astro {

// Low-precision longitudes for a Julian date (ephemeris time), degrees 0..360.
double MONDLAENGE_GENAEHERT(double jd);
double SONNENLAENGE_GENAEHERT(double jd);

// Lists the phases in rows 17..23 from column 40 with date and zone time;
// an eclipsed full Moon is marked and sets FINSTERNIS_GROESSE. The civil
// date fields (JR, JM, JT, JZ, WTAG, SUMME) are the same afterwards.
void MOND_PHASEN(Kontext& k);

}  // namespace nb4::astro
