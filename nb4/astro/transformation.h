#pragma once
// Turning spherical coordinates between the ecliptic and the equator, and
// KOORDINATENTRANSFORMATION, which stores a body's place in the tables.
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// A direction: the angle along the base circle (0 <= winkel < 2 pi) and the
// angle from it (-pi/2 .. pi/2), radians.
struct Richtung {
  double winkel, abstand;
};

// Ecliptic longitude and latitude to right ascension and declination for the
// obliquity eps (radians); with -eps the way back.
Richtung AequatorialAusEkliptikal(double laenge, double breite, double eps);

// Reads I, MITTL_HELIOZENTR_LAENGE (lambda), B (beta), EP; writes entry I of
// LAENGE_EKLIPT, BREITE_EKLIPT and REKT_LISTE, DEKL_LISTE in radians.
void KOORDINATENTRANSFORMATION(Zustand& a);

}  // namespace nb4::astro
