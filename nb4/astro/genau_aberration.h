#pragma once
// Annual aberration of the exact theory: the direction in which light arriving
// from a natural direction is seen by a moving observer, to second order in
// v/c with the Sun's potential at the observer (Klioner 2003, AJ 125, 1580).
#include "nb4/astro/transformation.h"

namespace nb4::astro::genau {

// The observer's barycentric velocity in units of the speed of light and its
// distance from the Sun in astronomical units, GCRS axes.
struct Erdbewegung {
  Vektor geschwindigkeit;
  double sonnenabstand_ae;
};

// Given: the natural direction (unit vector, observer to body, light time
// applied), the observer's motion. Returned: the apparent direction (unit
// vector).
Vektor MitAberration(const Vektor& richtung, const Erdbewegung& erde);

// Given: a Julian date TT. Returned: the Earth's motion from a Kepler orbit of
// the Earth-Moon barycentre with mean elements (Simon et al. 1994, A&A 282,
// 663). It leaves out the Moon's pull and the Sun's barycentric motion (each
// 13 m/s): the aberration it gives errs by 0.02 arc seconds at most near
// J2000. For a body theory with the Earth's velocity, pass that instead.
Erdbewegung ErdbewegungKepler(double jd_tt);

}  // namespace nb4::astro::genau
