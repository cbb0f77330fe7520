#pragma once
// Zone times of rise, culmination and set of a body and the azimuths of rise
// and set, for the body's centre at a zenith distance of 90 degrees (no
// refraction, no parallax): one evaluation for the place at the observation
// time; the Moon, which moves 13 degrees a day, followed to each event.
#include "nb4/astro/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::astro {

// The place as the dialog takes it: latitude and longitude are the dd.mm
// numbers, used as degrees (north and west positive); zone time minus UT, hours.
struct Beobachtungsort {
  double breite_grad, laenge_grad, zone_stunden;
};

inline Beobachtungsort OrtDerBeobachtung(const Zustand& a) { return {a.EINGABE_BREITE, a.GEOGR_LAENGE, a.DIFF_ZU_UTC}; }

// The multiple of 15 degrees nearest the longitude (degrees, west positive).
double Zonenmeridian(double laenge_grad);
// ZONENMERIDIAN from GEOGR_LAENGE.
void ZONENMERIDIAN_BESTIMMEN(Zustand& a);

enum class Horizont { Kreuzt, KreuztNicht };  // circumpolar or never rising

struct Tagesbogen {
  double halb_sternstunden;  // half the arc above the horizon, sidereal hours
  Horizont horizont;         // KreuztNicht: the arc of 1 - x^2 = 0.00001
};
// The semi-diurnal arc for a declination in decimal degrees.
Tagesbogen HalberTagesbogen(double dekl_grad, double breite_grad);
// HALBER_TAGESBOGEN of body I at EINGABE_BREITE.
Horizont TAGESBOGEN_BERECHNEN(Zustand& a);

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
// (decimal degrees) on the day of `jd` (ephemeris time) and `utc_stunden`.
AufUndUntergang AufUndUntergangBerechnen(double rekt_stunden, double dekl_grad, const Beobachtungsort& ort, double jd,
                                         double utc_stunden);

// The same for the Moon on the zone day of the observation at `jd`: each
// event found for the Moon's place at its own time. The time above the
// horizon is that from the day's rise to the set after it (without a rise,
// from the rise before the day's set); azimuths for the place at rise and set.
AufUndUntergang MondAufUndUntergangBerechnen(const Beobachtungsort& ort, double jd, double utc_stunden);

// Azimuth of rise (degrees, from north through east) for a declination in
// decimal degrees; the set lies at 360 degrees minus it.
double AufgangsAzimutGrad(double dekl_grad, double breite_grad);

// Rise block (rows 16..20, on the Moon sheet 18..22), the place line in row
// 4, the zone-time note and the eclipse line in row 25 for body I. Sets
// ZONENMERIDIAN, ZEITKORREKTUR, HALBER_TAGESBOGEN and REKTASZ (hours); clears
// FINSTERNIS_GROESSE.
void AUF_UND_UNTERGANG(Kontext& k);

// Azimuths of rise and set of `e` beside the rise block; DEKLINATION in degrees.
void BERECHNE_AZIMUT_BEI_AUF_UND_UNTERGANG(Kontext& k, const AufUndUntergang& e);

}  // namespace nb4::astro
