#pragma once
// The planets of the ecliptic chart moving in steps of days.
#include "nb4/astro/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::ecliptic {

// Runs until Q, Esc or M ("+" faster, "-" slower, "W" wait, "P" print); M
// also leaves the chart (EKLIPTIK_VERLASSEN). The steps move a copy of the
// observation: the shared one and its positions stay as they are. The steps stop at the ends of
// the date range (1.1.-4713 and 31.12.30000 as the box shows the date, in the
// observer's zone) and go on when turned back.
void EKLIPTIK_ANIMATION(Kontext& k);

// The date JT.JM.JR of `a` centred in the info box.
void DATUM_SCHREIBEN(Kontext& k, const astro::Zustand& a);

// The next step after "+" (schneller) or "-": quarter days within one day
// either side, whole days beyond, never zero.
double NaechsterSchritt(double schritt, bool schneller);

}  // namespace nb4::ecliptic
