/*
 * Unpacks an observation into the shared state, then derives its time quantities from those
 * fields.
 */
#include "nb4/astro/beobachtung.h"

#include "nb4/astro/kalender.h"

namespace nb4::astro {

void BeobachtungEintragen(Zustand& a, const Beobachtung& b) {
  a.AKTUELLES_JAHR = b.jahr;
  a.JJ = AstronomischesJahr(b.jahr);
  a.EINGABE_MONAT = a.MONAT = b.monat;
  a.LIMIT = TAGE[b.monat];
  // Reads JJ, so it follows the year conversion: entered -5 becomes -4, giving 29 days.
  if (b.monat == 2) SCHALTJAHRTEST(a);
  a.INTEGER_TAG = b.tag;
  a.TAG = b.tag;
  a.EINGABE_ZEIT = b.zeit_hhmm;
  a.DIFF_ZU_UTC = b.zone_stunden;
  a.EINGABE_BREITE = b.breite_ddmm;
  a.GEOGR_LAENGE = b.laenge_ddmm;
  a.STADT_NAME = b.ort;
  JULIANISCHES_DATUM_BERECHNEN(a);
}

}  // namespace nb4::astro
