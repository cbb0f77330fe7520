#include "nb4/astro/praezession.h"

#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/transformation.h"

namespace nb4::astro {

Sternort Praezession(Sternort ort_2000, double julianisches_datum) {
  const double alpha = STUNDE_ZU_BOGEN * Dezimal(ort_2000.rekt_hhmm);  // radians
  const double delta = GRAD_ZU_BOGEN * Dezimal(ort_2000.dekl_ddmm);    // radians

  const double jahre = (julianisches_datum - 2451545.0) / 365.242199;  // tropical years
  const double praezession = 0.0002436479633 * jahre;                 // radians
  const double t = (julianisches_datum - EPOCHE_1900_JD) / TAGE_JE_JAHRHUNDERT;
  const double eps = GRAD_ZU_BOGEN * (23.452 - 0.01301 * t - 1.6e-06 * t * t + 5e-07 * t * t * t);

  const Richtung ekliptikal = AequatorialAusEkliptikal(alpha, delta, -eps);
  const Richtung datum = AequatorialAusEkliptikal(ekliptikal.winkel + praezession, ekliptikal.abstand, eps);

  // The declination in dd.mm keeps its sign.
  return {Sexagesimal(datum.winkel / STUNDE_ZU_BOGEN), Sexagesimal(datum.abstand / GRAD_ZU_BOGEN)};
}

void PRAEZESSION_BERECHNEN(Zustand& a) {
  if (a.PRAEZESSION_BERUECKSICHTIGEN) a.I = 11;
  const Sternort datum = Praezession({a.REKTASZ, a.DEKLINATION}, a.JULIANISCHES_DATUM);
  a.REKTASZ = datum.rekt_hhmm;
  if (a.I >= 1 && a.I <= 11) a.REKT_LISTE[a.I] = a.REKTASZ;
  a.DEKLINATION = datum.dekl_ddmm;
}

}  // namespace nb4::astro
