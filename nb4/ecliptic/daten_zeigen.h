#pragma once
// The chart's bottom line beside the date (latitude and longitude, the row
// where the horizon cuts the meridian) and the display-only chart of the data
// sheets' answer J.
#include "nb4/grafik/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::ecliptic {

// Latitude and longitude at (630 B_F, 342), and "Horizont -> " with a centre
// line at the meridian's horizon row when it lies inside the chart.
void HORIZONT_U_BREITE(Kontext& k);

// The data sheets' answer J: the whole chart in display-only mode with body
// I (REKT_LISTE/DEKL_LISTE) marked by yellow rings, a dotted cross and an
// arrow, the name in the info box; waits for any key but "}", then back to
// text mode. The stars are drawn for the marked place's equinox, precessed
// like the chart of key E after its question. I and REKT_LISTE/DEKL_LISTE
// are left as they were. Nothing happens when graphics cannot start.
void KoerperInDerKarte(Kontext& k, const grafik::Markierung& m);

}  // namespace nb4::ecliptic
