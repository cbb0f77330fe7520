#pragma once
// Zone times of rise, culmination and set of a body and the azimuths of rise
// and set, for the body's centre at a zenith distance of 90 degrees (no
// refraction, no parallax): one evaluation for the place at the observation
// time; the Moon, which moves 13 degrees a day, followed to each event.
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// The place as the dialog takes it: latitude and longitude are the dd.mm
// numbers, used as degrees (north and west positive); zone time minus UT, hours.
struct Beobachtungsort {
  double breite_grad, laenge_grad, zone_stunden;
};

inline Beobachtungsort OrtDerBeobachtung(const Zustand& a) { return {a.EINGABE_BREITE, a.GEOGR_LAENGE, a.DIFF_ZU_UTC}; }

// The multiple of 15 degrees nearest the longitude (degrees, west positive).
double Zonenmeridian(double laenge_grad);

enum class Horizont { Kreuzt, KreuztNicht };  // circumpolar or never rising

struct Tagesbogen {
  double halb_sternstunden;  // half the arc above the horizon, sidereal hours
  Horizont horizont;         // KreuztNicht: the arc of 1 - x^2 = 0.00001
};
// The semi-diurnal arc for a declination and latitude in degrees, for the
// centre on the horizon: cos H0 = -tan phi tan delta (Meeus, Astronomical
// Algorithms, 2nd ed., ch. 15, eq. 15.1 with h0 = 0), by its arc tangent.
Tagesbogen HalberTagesbogen(double dekl_grad, double breite_grad);

// How a body runs that does not cross the horizon, judged by its altitude at
// culmination: above 1 degree it never sets, below it never rises.
enum class Tageslauf { AufUndUnter, NieAuf, NieUnter };

// A time of the day in decimal hours as the sheet writes it: to the whole
// minute, 60 minutes carried into the hour, 24 hours written as 0.
struct Uhrzeit {
  int stunden, minuten;
};
Uhrzeit AufDieMinute(double stunden);

// Whether each event falls on the day: the Moon, which comes back to the
// horizon and the meridian some 50 minutes later each day, misses each of
// them on about one day a month.
enum class AmTag { Ja, Nein };

struct AufUndUntergang {
  double aufgang_stunden, kulmination_stunden, untergang_stunden;  // zone time, 0 <= t < 24
  double halber_tagesbogen_sternstunden;
  Tageslauf lauf;
  double aufgang_azimut_grad, untergang_azimut_grad;  // from north through east
  Uhrzeit ueber_horizont;                             // hours and minutes from the rise to the set
  AmTag aufgang_am_tag = AmTag::Ja, kulmination_am_tag = AmTag::Ja, untergang_am_tag = AmTag::Ja;
};

// Rise, culmination and set of a body at `rekt_stunden`, `dekl_grad`
// (decimal degrees) on the day of `jd` (ephemeris time) and `utc_stunden`:
// the body fixed for the day, its hour angle +-H0 turned into zone time by
// the sidereal time at 0h UT (Meeus, Astronomical Algorithms, 2nd ed.,
// ch. 15, without the interpolation of the moving body).
AufUndUntergang AufUndUntergangBerechnen(double rekt_stunden, double dekl_grad, const Beobachtungsort& ort, double jd,
                                         double utc_stunden);

// The same for the Moon on the zone day of the observation at `jd`: each
// event found for the Moon's place at its own time. The time above the
// horizon is that from the day's rise to the set after it (without a rise,
// from the rise before the day's set); azimuths for the place at rise and set.
AufUndUntergang MondAufUndUntergangBerechnen(const Beobachtungsort& ort, double jd, double utc_stunden);

// Azimuth of rise (degrees, from north through east) for a declination and
// latitude in degrees, cos A = sin delta / cos phi at the horizon (the
// spherical triangle pole - zenith - body); the set lies at 360 degrees
// minus it.
double AufgangsAzimutGrad(double dekl_grad, double breite_grad);

}  // namespace nb4::astro
