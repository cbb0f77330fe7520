#include "nb4/astro/berechnungen.h"

namespace nb4::astro {

void BERECHNUNGEN(Kontext& k) { k.astro.BERECHNET = true; }

}  // namespace nb4::astro
