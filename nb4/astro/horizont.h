#pragma once
// The observer's sky: azimuth (from north through east) and altitude of a
// body, and the horizon as right ascensions and declinations.
#include "nb4/astro/transformation.h"
#include "nb4/astro/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace nb4::astro {

// Hour angle and declination to azimuth and altitude at latitude phi, all
// radians; the same turn takes azimuth and altitude back to hour angle and
// declination. Zero horizontal components are replaced by 0.00001.
Richtung HorizontDrehung(double winkel, double abstand, double phi);

// A body at `rekt_stunden`, `dekl_grad` (decimal degrees) seen at the
// latitude `breite_grad` (the dd.mm number) at the local sidereal time
// `sternzeit_stunden`; the declination enters in dd.mm, as the sheet has it.
struct AzimutUndHoehe {
  double azimut_grad;  // from north through east
  double hoehe_grad;
  double kulminations_hoehe_grad;  // folded at the zenith
};
AzimutUndHoehe AzimutUndHoeheBerechnen(double rekt_stunden, double dekl_grad, double breite_grad,
                                       double sternzeit_stunden);

// Body I at the observation time: azimuth, altitude and culmination altitude
// on the data sheet (rows 13/14/21, on the Moon sheet 15/16/23). Leaves
// DEKLINATION in dd.mm and REKTASZ in radians.
void BERECHNE_AZIMUT_UND_HOEHE(Kontext& k);

// HORIZONT_KOORDINATEN for STERN_ZEIT and EINGABE_BREITE.
void HORIZONT_KOORDINATEN_BERECHNEN(Zustand& a);

}  // namespace nb4::astro
