#pragma once
// The choice of theory: remembered in THEORIE.INI of the working folder (one
// line, GENAU or KLASSISCH), taken for one run by --genau (in the page by
// ?theorie=genau), changed with the menu key T.
#include <string_view>

#include "nb4/astro/theorie.h"
#include "nb4/kontext_vorwaerts.h"
#include "platform/plattform.h"

namespace nb4::shell {

inline constexpr std::string_view THEORIE_DATEI = "THEORIE.INI";
inline constexpr std::string_view GENAU_OPTION = "--genau";
inline constexpr std::string_view THEORIE_ADRESSE = "theorie";  // the page's ?theorie=genau

// The theory remembered in the working folder; the classic one when there is
// no file or its first line is not GENAU.
astro::Theorie TheorieLesen(const plattform::Plattform& p);
// Replaces the remembered theory as setup replaces NB4.INI (the old file stays
// when the new one cannot be written); false then.
bool TheorieSchreiben(plattform::Plattform& p, astro::Theorie theorie);

// Menu key T: the other theory, remembered, the bodies computed anew; a beep
// when the choice could not be remembered (it holds for this run).
void THEORIE_WECHSELN(Kontext& k);

}  // namespace nb4::shell
