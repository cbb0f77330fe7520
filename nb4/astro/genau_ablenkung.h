#pragma once
// The Sun's deflection of light in the exact theory: the direction in which
// the light of a body arrives bent by the Sun's gravity, to first order in
// the post-Newtonian expansion (Explanatory Supplement 2013, eq. 7.70; as
// ERFA's eraLd with the Sun's mass).
#include "nb4/astro/transformation.h"

namespace nb4::astro::genau {

// Given: the natural direction (unit vector, observer to body, light time
// applied), the body's position from the Sun as its light left it and the
// observer's position from the Sun at the instant (au, the same axes).
// Returned: the deflected direction (a unit vector to 4e-11). At 90 degrees
// from the Sun a star moves by 4 milliarcseconds, a planet less; at the Sun's
// limb by 1.75". Light passing within 0.08 degrees of the Sun's centre,
// behind its disc, is bent as at that distance. The Sun's own light, and
// light seen from the Sun's centre, is not bent.
Vektor MitLichtablenkung(const Vektor& richtung, const Vektor& koerper_helio, const Vektor& beobachter_helio);

}  // namespace nb4::astro::genau
