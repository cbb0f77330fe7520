#pragma once
// Zone times of rise, culmination and set of body I and the azimuths of rise
// and set: one evaluation for the place at the observation time, for the
// body's centre at a zenith distance of 90 degrees (no refraction).
#include "nb4/astro/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::astro {

// ZONENMERIDIAN: the multiple of 15 degrees nearest GEOGR_LAENGE.
void ZONENMERIDIAN_BESTIMMEN(Zustand& a);

enum class Horizont { Kreuzt, KreuztNicht };  // circumpolar or never rising

// HALBER_TAGESBOGEN (sidereal hours) of body I at EINGABE_BREITE; a body
// that does not cross the horizon gets the arc of 1 - x^2 = 0.00001.
Horizont TAGESBOGEN_BERECHNEN(Zustand& a);

// Rise block (rows 16..20, on the Moon sheet 18..22), the place line in row
// 4, the zone-time note and the eclipse line in row 25. Clears FINSTERNIS_GROESSE.
void AUF_UND_UNTERGANG(Kontext& k);

// Azimuths of rise and set beside the rise block; DEKLINATION in degrees.
void BERECHNE_AZIMUT_BEI_AUF_UND_UNTERGANG(Kontext& k);

}  // namespace nb4::astro
