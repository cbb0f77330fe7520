#pragma once
// The exact theory's heliocentric planets: VSOP87B (Bretagnon & Francou 1988,
// A&A 202, 309) for Mercury to Neptune and the Earth, Meeus's series for
// Pluto (genau_pluto.h). Time is the Julian date of TT; the series are
// written in TDB, which differs from TT by less than 2 ms, far below their
// accuracy, so the two are taken alike.
#include "nb4/astro/drehung.h"
#include "nb4/astro/konstanten.h"

namespace nb4::astro::genau {

// Julian centuries of TT from J2000.
inline double JahrhunderteSeitJ2000(double jd_tt) { return (jd_tt - EPOCHE_2000_JD) / TAGE_JE_JAHRHUNDERT; }

enum class Planet { Merkur, Venus, Erde, Mars, Jupiter, Saturn, Uranus, Neptun, Pluto };

// Spherical coordinates: longitude and latitude in radians, the distance in
// the unit the function names.
struct Kugel {
  double laenge, breite, abstand;
};

// Heliocentric longitude and latitude (radians) and radius vector (AU),
// referred to the ecliptic and equinox of J2000 (the dynamical frame of
// VSOP87); the longitude as the series sums it, not brought into one turn.
Kugel HelioEkliptikal(Planet p, double jd_tt);

// The same as a vector in AU: x toward the equinox, z toward the pole of the
// ecliptic of J2000.
Vektor HelioRechtwinklig(Planet p, double jd_tt);

// The same from the first eight terms of each list of the series alone
// (Kopf; Mercury to Neptune and the Earth, not Pluto): off by 3e-5 AU
// (Mercury) to 0.03 AU (Uranus) from -3000 to +10000, but by an error that
// changes slowly, so that over a light time it changes by a small fraction
// of that.
Vektor HelioRechtwinkligGenaehert(Planet p, double jd_tt);

// A vector of the ecliptic of J2000 (as the series give it) in the mean
// equator and equinox of J2000 (FK5, within 0.03" of the ICRS); the
// rotation that comes with VSOP87.
Vektor AequatorJ2000AusEkliptikJ2000(const Vektor& v);

// The vector of spherical coordinates.
Vektor Rechtwinklig(const Kugel& k);

}  // namespace nb4::astro::genau
