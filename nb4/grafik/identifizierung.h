#pragma once
// The input and identification step of the planetarium and the ecliptic
// chart: one key or click, turned into a command or into the name of the star
// under the pointer, written into the info box.
#include "nb4/grafik/zustand.h"
#include "nb4/kontext_vorwaerts.h"
#include "platform/grafik.h"

namespace nb4::grafik {

// Handles one user action of the view that owns `e` and returns.
//
// The caller sets before the call (in `e` unless named):
//   PLANETARIUM   true for the planetarium, false for the ecliptic chart;
//   INFOS_ZEIGEN  the planetarium's button panel is shown (its buttons count);
//   k.grafik.K_P     the planetarium's picture type "K" or "P" (anything else in the chart);
//   X1, Y1        the info box; P2_BILD the empty box (GROESSE_2 bytes);
//   FADENKREUZ, ORIGINAL (FADENKREUZ_GROESSE bytes) for the keyboard crosshair;
//   P10           the planetarium's coordinate field, put back before a coordinate line;
//   XX, YY        the pointer, kept between calls; the crosshair is drawn there
//                 at the start of every call when there is no mouse.
// The caller reads after the call:
//   ENDE          true: act on CH; false: call again;
//   CH            the command: "0".."5", "?", "A" (the animation has run), "7"
//                 (menu) in the chart; the letters and signs of the planetarium's
//                 panel and "7" there; " " after an identification;
//   XX, YY        the pointer (a command key moves it to its button).
// The star under the pointer is searched among the first STERNE stars of the list.
// With ENDE true the crosshair is removed; the view releases its images itself.
// `befehle`, when given, are the view's own commands: they run after the
// buttons and before the identification, and may change CH and ENDE.
using EigeneBefehle = void (*)(Kontext& k, Identifizierung& e);
void GRAFIK_IDENTIFIZIERUNG(Kontext& k, Identifizierung& e, EigeneBefehle befehle = nullptr);

// The crosshair: the screen under it into ORIGINAL; FADENKREUZ put there with
// OR (XX_ALT, YY_ALT := XX, YY); ORIGINAL put back at XX_ALT, YY_ALT; the
// position wrapped at the screen edges.
void HINTERGRUND_RETTEN(plattform::Grafik& g, Identifizierung& e);
void FADENKREUZ_SETZEN(plattform::Grafik& g, Identifizierung& e);
void FADENKREUZ_ENTFERNEN(plattform::Grafik& g, const Identifizierung& e);
void FADENKREUZ_BEGRENZEN(const plattform::Grafik& g, Identifizierung& e);

}  // namespace nb4::grafik
