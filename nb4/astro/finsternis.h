#pragma once
// The lunar eclipse at a full Moon: the opposition in right ascension and the
// umbral magnitude there.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::astro {

// The opposition nearest VM_JUL_DAT and the umbral magnitude there; an
// eclipse rings the bell, writes " *" at the cursor and sets FINSTERNIS_GROESSE.
void FINSTERNIS_BERECHNEN(Kontext& k);

}  // namespace nb4::astro
