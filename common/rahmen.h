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

// Rows of a frame from the top of the screen on: `anzahl` rows of KETTE entry
// `eintrag`, each written with a line break.
struct Rahmenzeilen {
  int eintrag, anzahl;
};
void KettenSchreiben(plattform::Konsole& k, const Zustand& t, std::initializer_list<Rahmenzeilen> zeilen);

// A double-line box of the questions over a screen: "╔" `breite` × "═" "╗" at
// (spalte, oben), rows "║" blanks "║" down to "╚" … "╝" at row `unten`, in the
// current colour.
void Doppelrahmen(plattform::Konsole& k, int spalte, int oben, int unten, int breite);

}  // namespace common
