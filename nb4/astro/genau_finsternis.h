#pragma once
// Lunar eclipses of the exact theory from the shadow geometry, with Danjon's
// enlargement of the Earth's shadow (Danjon 1951, the Earth's radius grown by
// 1/85 for its atmosphere; on the mean radius of the shadow's rim, 0.998340
// of the equatorial one), as Espenak & Meeus's Five Millennium Canon of Lunar
// Eclipses (NASA TP-2009-214172) computes them.
#include "nb4/astro/genau_vektor.h"

namespace nb4::astro::genau {

// The geometry at one instant: the angular radii of the umbra and the
// penumbra at the Moon's distance, the Moon's semidiameter and the angle of
// its centre from the shadow's axis (radians), and the magnitudes: the
// fraction of the Moon's diameter inside each shadow (above 1 total, below 0
// outside).
struct Schattengeometrie {
  double radius_kernschatten, radius_halbschatten, mond_halbmesser, achsabstand;
  double groesse_kernschatten, groesse_halbschatten;
};

// Given: the geocentric vectors of the Moon and the Sun (au, one frame, one
// instant; the Sun's with light time, without aberration). Returned: the
// shadow's geometry.
Schattengeometrie Mondfinsternisgeometrie(const Vektor& mond_ae, const Vektor& sonne_ae);

// The greatest eclipse: the instant (Julian date TT) of the Moon's least
// distance from the shadow's axis, and the geometry then.
struct Mondfinsternis {
  double jd_tt;
  Schattengeometrie geometrie;
};

// Given: the Moon's and the Sun's vectors and a Julian date TT within four
// hours of the full Moon. Returned: the greatest eclipse (its magnitudes say
// whether there is one: umbral above 0 partial, penumbral above 0 penumbral).
Mondfinsternis GroessteMondfinsternis(const Vektorfunktion& mond, const Vektorfunktion& sonne, double jd_tt_vollmond);

}  // namespace nb4::astro::genau
