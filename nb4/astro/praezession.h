#pragma once
// Carries a star position of the equinox 2000.0 to the date of the observation.
#include "nb4/astro/drehung.h"
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// A place of 2000.0 carried to the Julian date `julianisches_datum` by a
// rotation in ecliptic longitude (50.256" a year since JD 2451545.0, the
// ecliptic's own motion left out; compare Meeus, Astronomical Algorithms,
// 2nd ed., ch. 21): right ascension hh.mm, declination dd.mm, in and out.
struct Sternort {
  double rekt_hhmm, dekl_ddmm;
};
Sternort Praezession(Sternort ort_2000, double julianisches_datum);

// A place of 2000.0 (hh.mm, dd.mm) turned by `drehung`, a turn of equatorial
// unit vectors of 2000.0 into those of a date (the exact theory's bias,
// precession and nutation): right ascension hh.mm, declination dd.mm.
Sternort Gedreht(Sternort ort_2000, const Drehung& drehung);

// `ort_2000` carried to JULIANISCHES_DATUM into REKTASZ (hours) and
// DEKLINATION (degrees), from the hh.mm and dd.mm that Praezession gives;
// in the exact theory by its bias, precession and nutation (Gedreht).
void PRAEZESSION_BERECHNEN(Zustand& a, Sternort ort_2000);

// The equatorial unit vector of a place in hh.mm and dd.mm.
Vektor EinheitsVektor(Sternort ort);
// The same rotation as Praezession to `julianisches_datum`, as the matrix
// that turns equatorial unit vectors of 2000.0 into those of the date.
Drehung PraezessionsDrehung(double julianisches_datum);

}  // namespace nb4::astro
