#pragma once
// The observation data in the bottom line of a graphics chart: date and time,
// latitude and longitude, and the row where the horizon cuts the meridian.
#include <string>

#include "nb4/kontext.h"

namespace nb4::ecliptic {

// Date and clock time centred at (440 B_F, 342); leaves the default font, size 1,
// text centred both ways.
void DATEN_ZEIGEN(Kontext& k);
// Latitude and longitude at (630 B_F, 342), and "Horizont -> " with a centre
// line at the meridian's horizon row when it lies inside the chart.
void HORIZONT_U_BREITE(Kontext& k);

// The data sheets' answer J: the whole chart in display-only mode with body
// I (REKT_LISTE/DEKL_LISTE) marked by yellow rings of radius `kleinster_ring`
// to `kleinster_ring` + 3, a dotted cross and an arrow, `name` in the info
// box; waits for any key but "}", then back to text mode. A star (`stern`)
// writes the observation data a second time after its name. Nothing happens
// when graphics cannot start.
void KoerperInDerKarte(Kontext& k, const std::string& name, int kleinster_ring, bool stern);

}  // namespace nb4::ecliptic
