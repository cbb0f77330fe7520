#include "nb4/astro/berechnungen.h"

#include "nb4/astro/bahnelemente.h"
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
      a.REKT_LISTE[a.I] = Rektaszension(BahnVektor(a), schiefe) * BOGEN_ZU_STUNDE;
      continue;
    }
    const Vektor ort = BAHNELEMENTE(a);
    if (umfang != Umfang::Orte) {
      if (a.I > 1) EntfernungPhaseElongation(a, ort);
      if (umfang == Umfang::Alles) HELLIGKEIT_BERECHNEN(a);
      HalbmesserBerechnen(a);
    }
    KOORDINATENTRANSFORMATION(a, ort, schiefe);
    a.REKT_LISTE[a.I] *= BOGEN_ZU_STUNDE;  // radians to hours
    a.DEKL_LISTE[a.I] *= BOGEN_ZU_GRAD;    // radians to degrees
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
