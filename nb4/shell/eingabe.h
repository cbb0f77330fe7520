#pragma once
// The observation input dialog with the place list, and the two-line summary
// of the observation data.
#include <string_view>

#include "nb4/kontext_vorwaerts.h"

namespace nb4::shell {

// Year, month, day, zone time and the place (typed, or from the list) on the
// screen RAHMEN_XY has drawn; ends with the Julian date and the sidereal time
// computed. Every field proposes the current value.
void EINGABE(Kontext& k);

// The two pages of the place list and the choice of a place; "0" opens
// KOORDINATEN_EINGEBEN.
void ORT_AUS_LISTE_WAEHLEN(Kontext& k);

// The box for coordinates typed by hand, in inverted colours.
void KOORDINATEN_EINGEBEN(Kontext& k);

// The place of the list called `name` (ignoring case and trailing blanks;
// UTF-8) as the first proposal of the dialog's coordinates; false when the
// list has no such place.
bool OrtVorschlagen(Kontext& k, std::string_view name);

// Date, clock time, Universal Time (row 22) and place (row 23) of the observation.
void EINGABEDATEN(Kontext& k);

}  // namespace nb4::shell
