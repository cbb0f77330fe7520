#pragma once
// From the mean elements to the geocentric place of the Sun or a planet,
// and the quantities the data sheets show beside it.
#include <array>
#include <cstdint>

#include "nb4/astro/transformation.h"
#include "nb4/astro/zustand.h"
#include "platform/tabelle.h"

namespace nb4::astro {

// Apparent semidiameter at 1 AU, degrees, by body 1..9.
inline constexpr plattform::Tabelle<double, 10> S1 = {0,     0.267, 0.001, 0.002,  0.001,
                                                      0.027, 0.023, 0.009, 0.0085, 0.0011};

// The radius vector of an orbit of semi-major axis `ha` (AU) and
// eccentricity e to e^3, from the cosines of M, 2M and 3M of the mean
// anomaly M; the same units as `ha`. The classical expansion of elliptic
// motion in powers of e.
double Radiusvektor(double ha, double e, double cos_m, double cos_2m, double cos_3m);

// Equation of the centre to e^3 (no Kepler iteration; the classical
// expansion in powers of e) and radius vector of
// the body `koerper` (1 the Sun .. 9 Pluto) whose mean elements are set; for
// the Sun sets SONNEN_LAENGE, RADIUS and the Sun's table entries, for a
// planet (needs the Sun of the same time) the geocentric longitude in
// MITTL_HELIOZENTR_LAENGE and latitude in B, radians, with U. Returns the
// same place as an ecliptic vector from the Earth, AU.
Vektor BAHNELEMENTE(Zustand& a, int16_t koerper);
// The same vector without a planet's longitude and latitude (two arc tangents
// fewer): MITTL_HELIOZENTR_LAENGE and B keep the mean elements' values.
Vektor BahnVektor(Zustand& a, int16_t koerper);

// After BAHNELEMENTE of a planet, with its result `ort`: entry `koerper` of
// DISTANZ (AU), PHASENWINKEL and ELONG (radians), and ELH.
void EntfernungPhaseElongation(Zustand& a, int16_t koerper, const Vektor& ort);

// Entry `koerper` of HELLIGKEIT (magnitudes) from DISTANZ, PHASENWINKEL,
// RADIUS_VEKTOR and, for Saturn's rings, KNOTEN_LAENGE, U and JJ: the
// formulae of G. Müller (1893) with the phase angle in radians, as in Meeus,
// Astronomical Algorithms, 2nd ed., ch. 41; Uranus to Pluto at mean values.
void HELLIGKEIT_BERECHNEN(Zustand& a, int16_t koerper);

// Entry `koerper` of HALBMESSER (degrees) from DISTANZ (AU): S1 / DISTANZ.
void HalbmesserBerechnen(Zustand& a, int16_t koerper);

}  // namespace nb4::astro
