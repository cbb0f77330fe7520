/*
 * Converts a body's equatorial place to azimuth and altitude, and fills the horizon table by the
 * same rotation run backwards, so EINGABE_BREITE and STERN_ZEIT must be set before that.
 */
#include "nb4/astro/horizont.h"

#include <cmath>

#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/winkel.h"

namespace nb4::astro {

AzimutUndHoehe AzimutUndHoeheBerechnen(double rekt_stunden, double dekl_grad, double breite_grad,
                                       double sternzeit_stunden) {
  const double d = GRAD_ZU_BOGEN * dekl_grad;
  const double phi = GRAD_ZU_BOGEN * breite_grad;
  // May be negative or exceed a turn; it enters only through sine and cosine.
  const double stundenwinkel = STUNDE_ZU_BOGEN * sternzeit_stunden - STUNDE_ZU_BOGEN * rekt_stunden;
  const Richtung h = HorizontDrehung(stundenwinkel, d, phi);
  // Declination 60 at latitude 50 gives 100, folded to 80.
  return {BOGEN_ZU_GRAD * h.winkel, BOGEN_ZU_GRAD * h.abstand, KulminationsHoehe(dekl_grad, breite_grad)};
}

void HORIZONT_KOORDINATEN_BERECHNEN(Zustand& a) {
  const double phi = GRAD_ZU_BOGEN_AUFGERUNDET * a.EINGABE_BREITE;
  const double hoehe = 0.0001;  // just above the horizon, radians
  const double sternwinkel = STUNDE_ZU_BOGEN * a.STERN_ZEIT;
  // Azimuths run from 0 to 370 degrees, so entries 37 and 38 repeat the directions of 1 and 2.
  for (int k = 1; k <= 38; ++k) {
    const double azimut = GRAD_ZU_BOGEN_AUFGERUNDET * 10 * (k - 1);
    const Richtung r = HorizontDrehung(azimut, hoehe, phi);  // hour angle, declination
    const double rekt = UmEineRunde(sternwinkel - r.winkel, ZWEI_PI);
    // Southern declinations to whole degrees, toward zero.
    const double grad = r.abstand / GRAD_ZU_BOGEN_AUFGERUNDET;
    const double dekl = r.abstand >= 0 ? grad : Int(grad);
    a.HORIZONT_KOORDINATEN[k][1] = rekt / STUNDE_ZU_BOGEN;
    a.HORIZONT_KOORDINATEN[k][2] = dekl;
  }
}

}  // namespace nb4::astro
