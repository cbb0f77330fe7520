#pragma once
// The planetarium as the user meets it: the option screen in text mode, the
// star pass with its progress figure, and the graphics part with its info
// panel, buttons and commands (time steps, pan, zoom, mirror, print, help).
#include "nb4/astro/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::sky {

// The planetarium's title box in text mode; TEXTFARBE 14 afterwards.
void PL_KOPF(Kontext& k);

// One call: option screen, pictures until the menu command, image buffers
// released. The time steps move the call's own copy of the observation; the
// shared one stays as it is. K_P is 'M' when the user left from the
// option screen (the caller's loop ends), 'X' when he left from the picture.
void HIMMEL_MALEN(Kontext& k);

// A time step of the observation `a` ten minutes forward (+1) or back (-1):
// sidereal time, the clock time in hh.mm, the Julian date and day count, the
// stars and the Moon (in the exact theory the apparent sidereal time and all
// the bodies of the new instant).
void ZEITSCHRITT(Kontext& k, astro::Zustand& a, int richtung);

// The commands "+", "-" (the picture kept, the old places left in cyan), "*"
// and "/": "Neu-Berechnung" in the status box, then ZEITSCHRITT. A step that
// would take the clock's date out of 1 January 4713 BC .. 31 December 30000
// only beeps.
void ZEITBEFEHL(Kontext& k, astro::Zustand& a, char befehl);

// The zoom of the cartesian strip: "N" nearer, "F" farther; false when
// nothing changed because the factor is at its end.
bool ZOOM(Kontext& k, char befehl);

}  // namespace nb4::sky
