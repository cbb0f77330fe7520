#pragma once
// The astronomical calendar: the right ascensions of the Sun, the Moon, the
// planets, the Moon's nodes and the midnight point, one row per quarter day
// or per day, page by page from the observation date on.
#include <string>

#include "nb4/astro/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::views {

// Main menu key K: the step question, then the pages. The pages step a copy
// of the observation: its time and the body tables stay as they are.
void ASTRO_K(Kontext& k);

// Text mode: asks V (a quarter year, step 0.25 days) or J (a year, step 1.0)
// until one of them is typed; sets SCHRITT.
void ZEITRAUM_ERFRAGEN(Kontext& k);

// The date label of row `zeile` for JT, JM, JR of `z` (historical year,
// shown as astronomers count: 1 BC as 0; JR is left so): written at the right of the chart with a
// dark grey line across it on the first of a month (step 1.0) or on days 1,
// 6, ... 26 once each (step 0.25).
void KALENDER_DATUM(Kontext& k, astro::Zustand& z, int zeile);

// One page of the observation `z` from the time it has reached (and steps
// on to the row after the page), graphics on: frame, scale, rows 16 to 347
// and the print legend. A row past 31.12.30000 is not drawn: the page stops
// there with the error beep and sets BEREICH_ZU_ENDE, as does a page whose
// last row is that day (without a beep). Escape read while drawing ends the
// page after its row.
enum class Seitenende { Voll, Escape };
Seitenende KalenderSeite(Kontext& k, astro::Zustand& z);

// Column of a right ascension in hours: 0 h at 530, 24 h at 50 (20 pixels an hour).
int KalenderSpalte(double rekt_h);
// Column of the point that culminates at midnight, for the Sun's right ascension in hours.
int MitternachtsSpalte(double rekt_sonne_h);
// Columns (unrounded) of the ascending and descending node for a node
// longitude in radians reduced to 0 <= knoten < 2 pi.
struct Knotenspalten {
  double aufsteigend, absteigend;
};
Knotenspalten KnotenSpalten(double knoten);
// "dd.mm.yyyyy": day and month in 2 characters, the year in 5, right-aligned.
std::string KalenderDatumText(double JT, double JM, double JR);

}  // namespace nb4::views
