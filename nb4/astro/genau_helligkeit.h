#pragma once
// What the exact theory shows beside the places: the apparent magnitudes of
// the Sun and the planets from the exact geometry, the Moon's semidiameter and
// the mean node of its orbit.
#include "nb4/astro/genau_horizont.h"
#include "nb4/astro/genau_orte.h"
#include "platform/tabelle.h"

namespace nb4::astro::genau {

// A body lit by the Sun as the Earth sees it: its elongation from the Sun and
// the phase angle Sun-body-Earth (radians), its distances from the Sun and
// from the Earth (au).
struct Beleuchtung {
  double elongation, phasenwinkel, sonne_ae, erde_ae;
};

// Given: the apparent places of the Sun and of a planet, with their light-time
// distances. Returned: the planet's lighting, the Sun-planet distance by the
// law of cosines.
Beleuchtung BeleuchtungAus(const Aequatorial& sonne, const Aequatorial& planet);

// Given: Saturn's geocentric place on the ecliptic of date and the Julian date
// TT. Returned: the Earth's elevation above the plane of Saturn's rings,
// radians, north positive; the plane's node and inclination on the ecliptic of
// date after Meeus, Astronomical Algorithms, 2nd ed., ch. 45.
double SaturnRingerhebung(const Ekliptikal& saturn, double jd_tt);

// Given: the body index (1 the Sun .. 9 Pluto), its lighting and, for Saturn,
// the elevation of the rings. Returned: the apparent visual magnitude.
double Helligkeit(int koerper, const Beleuchtung& b, double ring_erhebung);

// Given: the ten apparent places of a Julian date TT and that date. Returned:
// the magnitudes of the Sun and the planets by the body index 1 to 9.
plattform::Tabelle<double, 10> Helligkeiten(const plattform::Tabelle<Aequatorial, 11>& orte, double jd_tt);

// Given: the Moon's geocentric distance, au. Returned: its geocentric
// semidiameter, radians, from the ratio of the Moon's radius to the Earth's
// equatorial one that the almanacs take for eclipses (k = 0.2725076, IAU 1982).
double MondHalbmesser(double abstand_ae);

// Given: a Julian date TT. Returned: the longitude of the mean ascending node
// of the Moon's orbit on the ecliptic and mean equinox of date, radians, not
// brought into one turn (Simon et al. 1994, A&A 282, 663, as the IERS
// Conventions 2003 take it).
double MittlererMondknoten(double jd_tt);

}  // namespace nb4::astro::genau
