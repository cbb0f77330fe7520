#include "nb4/astro/sternzeit.h"

namespace nb4::astro {

void BERECHNE_STERNZEIT_UND_ORTSZEIT(Zustand&) {}

}  // namespace nb4::astro
