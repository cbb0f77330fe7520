#pragma once
// The next seven principal phases of the Moon from about two weeks before
// the observation, with the lunar eclipses at the full Moons.
#include <array>

#include "nb4/astro/kalender.h"
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// Low-precision longitudes for a Julian date (ephemeris time), degrees 0..360:
// the formulae of The Astronomical Almanac for the Moon (section D, six
// terms, about 0.3 degrees) and the Sun (section C, about 0.01 degrees).
double MONDLAENGE_GENAEHERT(double jd);
double SONNENLAENGE_GENAEHERT(double jd);

// One phase as the listing gives it: the date and time in zone time, to the
// minute, and the umbral magnitude of an eclipse at a full Moon.
struct Mondphase {
  int art;                    // 1 new Moon, 2 first quarter, 3 full Moon, 4 last quarter
  double jd;                  // Julian date of the phase, ephemeris time
  BuergerlichesDatum datum;   // the civil date in zone time
  int minuten;                // zone time, minutes of the day 0..1439
  double finsternis_groesse;  // umbral magnitude, 0 when no eclipse (or not a full Moon)
};
using Mondphasen = std::array<Mondphase, 7>;

// The phases from about 16 days before JULIANISCHES_DATUM in their natural
// order, found by stepping at the mean elongation rate on the low-precision
// longitudes until the elongation is 0, 90, 180 or 270 degrees (the phases
// as Meeus, Astronomical Algorithms, 2nd ed., ch. 49 defines them); zone time
// by DT and DIFF_ZU_UTC (days, hours).
Mondphasen MOND_PHASEN(const Zustand& a);

// The magnitude of the last eclipse among the phases, 0 when there is none.
double LetzteFinsternis(const Mondphasen& phasen);

}  // namespace nb4::astro
