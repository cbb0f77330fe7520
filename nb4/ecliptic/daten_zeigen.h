#pragma once
// The observation data in the bottom line of a graphics chart: date and time,
// latitude and longitude, and the row where the horizon cuts the meridian.
#include <string>

#include "nb4/kontext.h"

namespace nb4::ecliptic {

// The civil date JT.JM.JR of `a` (historical year) as the charts write it.
std::string DatumText(const astro::Zustand& a);

// Date and clock time of the observation `a` centred at (440 B_F, 342);
// leaves the default font, size 1, text centred both ways.
void DATEN_ZEIGEN(Kontext& k, const astro::Zustand& a);
// Latitude and longitude at (630 B_F, 342), and "Horizont -> " with a centre
// line at the meridian's horizon row when it lies inside the chart.
void HORIZONT_U_BREITE(Kontext& k);

// What a data sheet marks in the chart.
struct Markierung {
  std::string name;        // written into the info box
  int kleinster_ring;      // radius of the innermost of the four yellow rings
  bool stern;              // a star: the observation data are written again after the name
  bool sterne_des_datums;  // the marked place is of the equinox of the date: so are the stars
};

// The data sheets' answer J: the whole chart in display-only mode with body
// I (REKT_LISTE/DEKL_LISTE) marked by yellow rings, a dotted cross and an
// arrow, the name in the info box; waits for any key but "}", then back to
// text mode. The stars are drawn for the marked place's equinox, precessed
// like the chart of key E after its question. I and REKT_LISTE/DEKL_LISTE
// are left as they were. Nothing happens when graphics cannot start.
void KoerperInDerKarte(Kontext& k, const Markierung& m);

}  // namespace nb4::ecliptic
