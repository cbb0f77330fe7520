#pragma once
// The planets of the ecliptic chart moving in steps of days.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::ecliptic {

// Runs until Q, Esc or M ("+" faster, "-" slower, "W" wait, "P" print); M
// also leaves the chart (EKLIPTIK_VERLASSEN). Afterwards the observation time
// and every position are those from before. The steps stop at the ends of
// the date range (years -4713 and 30000) and go on when turned back.
void EKLIPTIK_ANIMATION(Kontext& k);

// The date JT.JM.JR centred in the info box.
void DATUM_SCHREIBEN(Kontext& k);

// The next step after "+" (schneller) or "-": quarter days within one day
// either side, whole days beyond, never zero.
double NaechsterSchritt(double schritt, bool schneller);

}  // namespace nb4::ecliptic
