#pragma once
// The plan of the solar system seen from the north pole of the ecliptic
// (menu key S): the inner planets with the Moon, or the planets up to Uranus
// with arrows towards Neptune and Pluto, and a menu of date steps.
#include "nb4/astro/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::views {

// The whole view, from the I/U question to the return to the menu. The date
// steps move a copy of the observation: the shared one stays as it is.
void PLANETEN_SYSTEM(Kontext& k);

// One picture of the result tables of `bahn` in the view BAHN_ANSICHT, built
// on page 1 and copied to page 0; page 0 shown and page 1 active afterwards.
void PlanetenBildMalen(Kontext& k, const astro::Zustand& bahn);

}  // namespace nb4::views
