#pragma once
// An observation as the input dialog takes it, and the state it leaves.
#include <cstdint>
#include <string>

#include "nb4/astro/zustand.h"

namespace nb4::astro {

struct Beobachtung {
  int16_t jahr;  // as entered: historical numbering, 1 BC is -1
  int16_t monat, tag;
  double zeit_hhmm;                 // zone time, hh.mm
  double zone_stunden;              // zone time minus UT, whole hours
  double breite_ddmm, laenge_ddmm;  // dd.mm, north and west positive
  std::string ort;                  // name of the place, " " for typed coordinates
};

// Everything the dialog leaves: the fields as entered (JJ in astronomical
// numbering, LIMIT the days of the month), then the Julian dates, T, DT, EP,
// universal, local and sidereal time.
void BeobachtungEintragen(Zustand& a, const Beobachtung& b);

}  // namespace nb4::astro
