#pragma once
// The calculation drivers that fill the body result tables.
#include "nb4/kontext.h"

namespace nb4::astro {

// All bodies for the current observation; sets BERECHNET.
void BERECHNUNGEN(Kontext& k);

}  // namespace nb4::astro
