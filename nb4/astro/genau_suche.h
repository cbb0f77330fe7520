#pragma once
// Searches of the exact theory that work with any theory: each takes the
// body's place as a callable of the Julian date TT, so the same search serves
// every body and every series.
//
// Rise and set as the almanacs define them (Explanatory Supplement 1992;
// Meeus, Astronomical Algorithms, chapter 15): the geocentric centre crosses a
// standard altitude that folds refraction, semidiameter and parallax in. The
// search follows astronomy-engine's: between a lower and the next upper
// culmination the altitude rises, between an upper and the next lower it falls,
// so each half holds at most one crossing, found by regula falsi.
#include <functional>
#include <optional>

#include "nb4/astro/genau_horizont.h"

namespace nb4::astro::genau {

// Given: a Julian date TT. Returned: the body's place then.
using Ortsfunktion = std::function<Aequatorial(double jd_tt)>;

// Given: the place and a span of Julian dates TT. Returned: the same place
// within the span from Chebyshev series of its rectangular coordinates fitted
// at a dozen nodes, outside it from the place itself. A day's searches
// evaluate the place some hundred times within four days, where the series
// depart from it by less than 1e-9 radians.
Ortsfunktion Interpoliert(const Ortsfunktion& ort, double jd_tt_von, double jd_tt_bis);

// What kind of body sets the standard altitude.
enum class Koerperart { Sonne, Mond, PlanetOderStern };

// Given: the kind and the geocentric distance (au; used for the Moon).
// Returned: the standard altitude, radians: -0 deg 50' for the Sun's upper
// limb, -0 deg 34' for planets and stars, 0.7275 pi - 0 deg 34' for the Moon
// (pi its horizontal parallax).
double Standardhoehe(Koerperart art, double abstand_ae);

// Given: the place, the observer, a Julian date UT1. Returned: the geometric
// altitude of the place without refraction, radians.
double Hoehe(const Ortsfunktion& ort, const Beobachter& b, double jd_ut1);

// Given: the place, the observer, the hour angle sought (radians, 0 the upper
// culmination, pi the lower) and a Julian date UT1. Returned: the first
// Julian date UT1 from it at which the body has that hour angle.
double StundenwinkelZeit(const Ortsfunktion& ort, const Beobachter& b, double stundenwinkel, double jd_ut1_ab);

// Rise (+1) or set (-1).
enum class Richtung { Aufgang = 1, Untergang = -1 };

// Given: the place, the observer, the kind, rise or set, a Julian date UT1
// and a span in days. Returned: the first crossing of the standard altitude
// in that direction within [jd_ut1_ab, jd_ut1_ab + tage), Julian date UT1; none
// if the body stays above or below it all that time.
std::optional<double> Hoehendurchgang(const Ortsfunktion& ort, const Beobachter& b, Koerperart art, Richtung richtung,
                                      double jd_ut1_ab, double tage);

// Rise, upper culmination and set within one day from `jd_ut1_beginn`
// (Julian dates UT1), each missing where the day has none.
struct Tagesereignisse {
  std::optional<double> aufgang, kulmination, untergang;
};
Tagesereignisse AufKulminationUntergang(const Ortsfunktion& ort, const Beobachter& b, Koerperart art,
                                        double jd_ut1_beginn);

// Given: a Julian date TT. Returned: the Moon's apparent ecliptic longitude
// minus the Sun's, radians (any turn).
using Elongationsfunktion = std::function<double(double jd_tt)>;

// Given: the elongation, the phase angle sought (radians: 0 new Moon, pi/2
// first quarter, pi full Moon, 3 pi/2 last quarter) and a Julian date TT.
// Returned: the first Julian date TT from it at which the elongation in
// longitude has that value.
double Mondphase(const Elongationsfunktion& elongation, double phasenwinkel, double jd_tt_ab);

// Given: a function of time that changes sign between a and b (days).
// Returned: its root there to 1e-8 days, by regula falsi (Illinois).
double Nullstelle(const std::function<double(double)>& f, double a, double b);

}  // namespace nb4::astro::genau
