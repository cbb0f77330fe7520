#pragma once
// Apparent places of date in the exact theory: light time, annual aberration,
// then bias, precession and nutation (Explanatory Supplement 2013, chapter 7).
#include "nb4/astro/drehung.h"
#include "nb4/astro/genau_aberration.h"
#include "nb4/astro/genau_horizont.h"
#include "nb4/astro/genau_vektor.h"

namespace nb4::astro::genau {

// What the places of one instant share: the date, the Earth's motion and the
// turn from the GCRS to the true equator of date.
struct Augenblick {
  double jd_tt;
  Erdbewegung erde;
  Drehung praezession_nutation;
};

// Given: a Julian date TT and the Earth's motion (by default that of the
// Kepler orbit, ErdbewegungKepler). Returned: the instant's frame.
Augenblick AugenblickBei(double jd_tt, const Erdbewegung& erde);
Augenblick AugenblickBei(double jd_tt);

// Given: a direction or position in the GCRS and the instant. Returned: its
// right ascension, declination and length in the true frame of date.
Aequatorial DesDatums(const Vektor& gcrs, const Augenblick& augenblick);

// A body's place from the observer, as its light left it: the vector (au)
// and the light time (days).
struct Lichtzeitort {
  Vektor vektor;
  double lichtzeit_tage;
};

// Given: the body's position as a function of TT (au, GCRS axes, from the
// solar system's barycentre, or from the Earth's centre for the Moon), the
// observer's position at the instant (au, the same origin) and the Julian date
// TT. Returned: the body's position at the time its light left it less the
// observer's, iterated to 1e-12 days.
Lichtzeitort MitLichtzeit(const Vektorfunktion& koerper, const Vektor& beobachter, double jd_tt);
// The same with the body evaluated once, for a body whose position is costly
// and which has a cheap approximation whose error changes slowly, as the
// leading terms of its series (HelioRechtwinkligGenaehert): the light time
// of the approximation, the body once at that time, then the approximation's
// motion over the light time for the few seconds by which that time was off.
// Given and returned as above, `naeherung` the approximation; the body must
// not be at the observer. From the iterated place by the approximation's
// error in velocity times those seconds: for the Moon and the planets with
// HelioRechtwinkligGenaehert by 0.05 milliarcseconds and 5e-11 of the
// distance at most from -3000 to +10000.
Lichtzeitort MitLichtzeit(const Vektorfunktion& koerper, const Vektorfunktion& naeherung, const Vektor& beobachter,
                          double jd_tt);

// Given: a body's place from the Earth's centre as its light left it
// (MitLichtzeit from the Earth, au, GCRS axes) and the instant. Returned: the
// apparent geocentric place of date, the distance the light-time one.
Aequatorial ScheinbarerOrt(const Lichtzeitort& ort, const Augenblick& augenblick);
// The same with the body's light bent by the Sun on the way
// (MitLichtablenkung): `erde` the Earth's position from the Sun at the
// instant (au, GCRS axes), the body's vector from the Earth as above.
Aequatorial ScheinbarerOrt(const Lichtzeitort& ort, const Vektor& erde, const Augenblick& augenblick);

// Given: the body's position from the Sun, the Earth's position at the
// instant (au, same origin) and the instant. Returned: the apparent
// geocentric place of date with the Sun's deflection of light, the distance
// the light-time one. Not for a geocentric ephemeris such as the Moon's: its light time already holds the
// Earth's motion, and annual aberration would count it twice (about 20").
Aequatorial ScheinbarerOrt(const Vektorfunktion& koerper, const Vektor& erde, const Augenblick& augenblick);

}  // namespace nb4::astro::genau
