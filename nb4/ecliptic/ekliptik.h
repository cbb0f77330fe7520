#pragma once
// The chart of the regions along the ecliptic: stars with their figure lines,
// equator, the +-23.5 degree parallels, the ecliptic, the hour and meridian
// scales, the horizon, the Sun arrow and the bodies.
#include "nb4/astro/zustand.h"
#include "nb4/ecliptic/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::ecliptic {

// Draws the chart for the current factors on page 0. Interactive (ZEIGEN
// false): builds all images, draws the bodies last and leaves the images to
// the identification. Display-only: no bodies and no buttons; X1, Y1 give the
// info box; no image stays allocated. The stars are precessed to the
// observation's date when `praezession` is set; without it, as the answer to
// the precession question (PRAEZESSION_BERUECKSICHTIGEN) says.
void EKLIPTIK(Kontext& k, bool praezession);
void EKLIPTIK(Kontext& k);

// Sun, planets and Moon at REKT_LISTE/DEKL_LISTE 1 to 10 of `a`, put with
// XOR: a second call at the same places erases what the first put (the
// markers stay).
void EKLIPTIK_PLANETEN_MALEN(Kontext& k, const astro::Zustand& a);

// The horizon of HORIZONT_KOORDINATEN in `farbe`, cut where it wraps around.
void HORIZONT_MALEN(Kontext& k, int farbe);

// Releases every image of the chart and of the identification.
void EKLIPTIK_BILDER_FREIGEBEN(ecliptic::Zustand& e);

}  // namespace nb4::ecliptic
