#pragma once
// Turning directions between the ecliptic and the equator, and
// KOORDINATENTRANSFORMATION, which stores a body's place in the tables.
#include <cstdint>
#include "nb4/astro/sinus_kosinus.h"
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// A direction: the angle along the base circle (0 <= winkel < 2 pi) and the
// angle from it (-pi/2 .. pi/2), radians.
struct Richtung {
  double winkel, abstand;
};

// A direction as a vector of any length: x toward the equinox, z toward the
// pole of the base circle.
struct Vektor {
  double x, y, z;
};

// The unit vector of the angles (radians) given by their sine and cosine.
Vektor EinheitsVektor(const SinCos& winkel, const SinCos& abstand);
// The angles of a vector; a zero x gives pi/2 or 3 pi/2.
Richtung RichtungVon(const Vektor& v);
// An ecliptic vector in the equatorial frame for the obliquity, turned about x.
Vektor AequatorialAusEkliptikal(const Vektor& v, const SinCos& schiefe);

// Ecliptic longitude and latitude to right ascension and declination for the
// obliquity eps (radians), or its sine and cosine; with -eps the way back.
// All angles radians. Meeus, Astronomical Algorithms, 2nd ed., ch. 13,
// eq. 13.3 and 13.4, as the turn of the unit vector about x.
Richtung AequatorialAusEkliptikal(double laenge, double breite, const SinCos& schiefe);
Richtung AequatorialAusEkliptikal(double laenge, double breite, double eps);

// Reads MITTL_HELIOZENTR_LAENGE (lambda) and B (beta) for the ecliptic
// tables, `ort` (the body's ecliptic direction, as BAHNELEMENTE gives it) and
// the obliquity for the equatorial ones; writes entry `koerper` of
// LAENGE_EKLIPT, BREITE_EKLIPT and REKT_LISTE, DEKL_LISTE in radians.
void KOORDINATENTRANSFORMATION(Zustand& a, int16_t koerper, const Vektor& ort, const SinCos& schiefe);
// Only the right ascension of `ort` (radians, 0 to 2 pi), as KOORDINATENTRANSFORMATION
// gives it, without the declination's arc tangent.
double Rektaszension(const Vektor& ort, const SinCos& schiefe);

}  // namespace nb4::astro
