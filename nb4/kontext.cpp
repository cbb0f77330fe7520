/*
 * Wires the sheets to the ecliptic chart when a context is built.
 */
#include "nb4/kontext.h"

#include "nb4/ecliptic/daten_zeigen.h"

namespace nb4 {

Kontext::Kontext(plattform::Plattform& plattform) : p(plattform) {
  grafik.KOERPER_IN_DER_KARTE = ecliptic::KoerperInDerKarte;
}

}  // namespace nb4
