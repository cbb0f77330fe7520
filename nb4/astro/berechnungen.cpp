#include "nb4/astro/berechnungen.h"

#include "nb4/astro/bahnelemente.h"
#include "nb4/astro/koerper_namen.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/mond.h"
#include "nb4/astro/sinus_kosinus.h"
#include "nb4/astro/sonne_planeten.h"
#include "nb4/astro/transformation.h"

namespace nb4::astro {

namespace {

enum class Umfang { Rektaszensionen, Orte, OhneHelligkeit, Alles };

void KoerperBerechnen(Zustand& a, Umfang umfang) {
  const SinCos schiefe = SinCosVon(a.EP);  // the same for every body of the instant
  MOND_BERECHNUNGEN(a, schiefe);
  a.T2 = a.T * a.T;
  a.T3 = a.T2 * a.T;
  for (int16_t koerper = 1; koerper <= 9; ++koerper) {
    KOERPER[koerper](a);
    if (umfang == Umfang::Rektaszensionen) {
      a.REKT_LISTE[koerper] = Rektaszension(BahnVektor(a, koerper), schiefe) * BOGEN_ZU_STUNDE;
      continue;
    }
    const Vektor ort = BAHNELEMENTE(a, koerper);
    if (umfang != Umfang::Orte) {
      if (koerper > SONNE_INDEX) EntfernungPhaseElongation(a, koerper, ort);
      if (umfang == Umfang::Alles) HELLIGKEIT_BERECHNEN(a, koerper);
      HalbmesserBerechnen(a, koerper);
    }
    KOORDINATENTRANSFORMATION(a, koerper, ort, schiefe);
    // Radians into the units of the tables.
    a.REKT_LISTE[koerper] *= BOGEN_ZU_STUNDE;
    a.DEKL_LISTE[koerper] *= BOGEN_ZU_GRAD;
  }
}

}  // namespace

void BERECHNUNGEN(Zustand& a) {
  KoerperBerechnen(a, Umfang::Alles);
  a.BERECHNET = true;
}

void BERECHNUNGEN_KURZ(Zustand& a) {
  KoerperBerechnen(a, Umfang::OhneHelligkeit);
  a.BERECHNET = true;
}

void OrteBerechnen(Zustand& a) { KoerperBerechnen(a, Umfang::Orte); }

void RektaszensionenBerechnen(Zustand& a) { KoerperBerechnen(a, Umfang::Rektaszensionen); }

}  // namespace nb4::astro
