#include "nb4/astro/berechnungen.h"

#include "nb4/astro/bahnelemente.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_orte.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/mond.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/sinus_kosinus.h"
#include "nb4/astro/sonne_planeten.h"
#include "nb4/astro/transformation.h"

namespace nb4::astro {

namespace {

enum class Umfang { Rektaszensionen, Orte, OhneHelligkeit, Alles };

constexpr int16_t MOND_KOERPER = 10;  // the Moon's index in the tables

// The exact theory's places over the classic ones: right ascension (hours)
// and declination (degrees) of date of the ten bodies, the Moon's also in
// REKTASZ and DEKLINATION; of the Sun and the planets the distances (au) and
// the ecliptic longitudes and latitudes of date (radians).
// The instant is the state's universal time, with the exact theory's own ET - UT.
void GenaueOrteEintragen(Zustand& a) {
  const double jd_tt = genau::TTAusUT1(WeltzeitJD(a));
  const auto orte = genau::ScheinbareOrte(jd_tt);
  for (int koerper = 1; koerper <= MOND_KOERPER; ++koerper) {
    a.REKT_LISTE[koerper] = Tagesstunden(orte[koerper].rektaszension / genau::STUNDE);
    a.DEKL_LISTE[koerper] = orte[koerper].deklination / genau::GRAD;
    if (koerper == MOND_KOERPER) continue;
    a.DISTANZ[koerper] = orte[koerper].abstand_ae;
    const genau::Ekliptikal ekliptikal = genau::EkliptikalDesDatums(orte[koerper], jd_tt);
    a.LAENGE_EKLIPT[koerper] = ekliptikal.laenge;
    a.BREITE_EKLIPT[koerper] = ekliptikal.breite;
  }
  a.REKTASZ = a.REKT_LISTE[MOND_KOERPER];
  a.DEKLINATION = a.DEKL_LISTE[MOND_KOERPER];
}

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
  if (a.THEORIE == Theorie::Genau) GenaueOrteEintragen(a);
}

void Abschliessen(Zustand& a) {
  a.JJ = HistorischesJahr(a.JJ);
  a.BERECHNET = true;
}

}  // namespace

void BERECHNUNGEN(Zustand& a) {
  KoerperBerechnen(a, Umfang::Alles);
  Abschliessen(a);
}

void BERECHNUNGEN_KURZ(Zustand& a) {
  KoerperBerechnen(a, Umfang::OhneHelligkeit);
  Abschliessen(a);
}

void BAHNDATEN_BERECHNEN(Zustand& a) {
  ZeitargumentBerechnen(a);
  OrteBerechnen(a);
}

void OrteBerechnen(Zustand& a) { KoerperBerechnen(a, Umfang::Orte); }

void RektaszensionenBerechnen(Zustand& a) { KoerperBerechnen(a, Umfang::Rektaszensionen); }

void BerechnungenImJahr(Zustand& a, int16_t jahr) {
  a.JJ = AstronomischesJahr(jahr);
  BERECHNUNGEN(a);
  a.JJ = jahr;
}

void BerechnungenKurzImJahr(Zustand& a, int16_t jahr) {
  a.JJ = AstronomischesJahr(jahr);
  BERECHNUNGEN_KURZ(a);
  a.JJ = jahr;
}

}  // namespace nb4::astro
