#pragma once
// The frames of the text screens, drawn with the strings of KETTE.
#include <initializer_list>

#include "common/zustand.h"
#include "platform/plattform.h"

namespace common {

// Menu and input screen: title band in rows 2 to 4, two columns in rows 6 to
// 20, the observation summary in rows 22 and 23. Leaves TEXTFARBE 14.
void RAHMEN_XY(plattform::Plattform& p, Zustand& t);

// List screen: title band, two equal columns in rows 6 to 23, KETTE entry 1
// in row 25. Leaves TEXTFARBE 14.
void RAHMEN_STERNE(plattform::Plattform& p, Zustand& t);

// A double-lined box with its top left corner at (spalte, zeile): `breite`
// blank columns and `zeilen` blank rows inside, in the current colours.
void DoppelKasten(plattform::Konsole& k, int spalte, int zeile, int breite, int zeilen);

// Rows of a frame from the top of the screen on: `anzahl` rows of KETTE entry
// `eintrag`, each written with a line break.
struct Rahmenzeilen {
  int eintrag, anzahl;
};
void KettenSchreiben(plattform::Konsole& k, const Zustand& t, std::initializer_list<Rahmenzeilen> zeilen);

}  // namespace common
