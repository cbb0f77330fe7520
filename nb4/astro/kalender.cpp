#include "nb4/astro/kalender.h"

#include "nb4/astro/sternzeit.h"

namespace nb4::astro {

void SCHALTJAHRTEST(Zustand&) {}
void JULIANISCHES_DATUM_BERECHNEN(Zustand& a) { BERECHNE_STERNZEIT_UND_ORTSZEIT(a); }
void TAGESZAHL_BERECHNEN(Zustand&) {}
void JULIA_WIRD_BUERGERLICH(Zustand&) {}
void WOCHENTAG_BERECHNEN(Zustand&) {}

}  // namespace nb4::astro
