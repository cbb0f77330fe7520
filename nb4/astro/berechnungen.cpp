#include "nb4/astro/berechnungen.h"

#include "nb4/astro/bahnelemente.h"
#include "nb4/astro/genau_helligkeit.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_mondphasen.h"
#include "nb4/astro/genau_orte.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/koerper_namen.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/mond.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/sinus_kosinus.h"
#include "nb4/astro/sonne_planeten.h"
#include "nb4/astro/transformation.h"
#include "nb4/astro/winkel.h"

namespace nb4::astro {

namespace {

enum class Umfang { Rektaszensionen, Orte, OhneHelligkeit, Alles };

// Elongation and phase angle (radians) of the planets from the Sun's and the
// planet's apparent places and distances, and the semidiameters from the
// distances.
void GenaueScheibenEintragen(Zustand& a, const plattform::Tabelle<genau::Aequatorial, 11>& orte) {
  for (int16_t koerper = SONNE_INDEX + 1; koerper < MOND_INDEX; ++koerper) {
    const genau::Beleuchtung b = genau::BeleuchtungAus(orte[SONNE_INDEX], orte[koerper]);
    a.ELONG[koerper] = b.elongation;
    a.PHASENWINKEL[koerper] = b.phasenwinkel;
  }
  for (int16_t koerper = SONNE_INDEX; koerper < MOND_INDEX; ++koerper) HalbmesserBerechnen(a, koerper);
}

// What the sheets show beside the places, for the Julian date TT of `orte`:
// the magnitudes, the Moon's age (days since the last new Moon) and its
// terminator (the elongation in longitude, whole degrees 0..360).
void GenaueBlattwerteEintragen(Zustand& a, const plattform::Tabelle<genau::Aequatorial, 11>& orte, double jd_tt) {
  const plattform::Tabelle<double, 10> helligkeiten = genau::Helligkeiten(orte, jd_tt);
  for (int16_t koerper = SONNE_INDEX; koerper < MOND_INDEX; ++koerper) a.HELLIGKEIT[koerper] = helligkeiten[koerper];
  const double elongation = genau::Elongation(orte[MOND_INDEX], orte[SONNE_INDEX], jd_tt);
  a.MOND_ALTER = jd_tt - genau::VorigerNeumond(jd_tt, elongation);
  a.MOND_TERMINATOR = Round(elongation / genau::GRAD);
}

// The exact theory's places over the classic ones: right ascension (hours)
// and declination (degrees) of date of the ten bodies, the Moon's also in
// REKTASZ and DEKLINATION; unless `umfang` asks for the right ascensions
// alone (the calendar's rows, which the classic step leaves as they are), of
// the Sun and the planets the distances (au) and the ecliptic longitudes and
// latitudes of date (radians), and where `umfang` asks for them their
// elongations, phase angles and semidiameters, and with everything the
// magnitudes and the Moon's age and terminator; the Moon's semidiameter in
// MOND_HALBM and its mean node in KNOTEN (radians). The instant is the
// state's universal time, with the exact theory's own ET - UT.
void GenaueOrteEintragen(Zustand& a, Umfang umfang) {
  const double jd_tt = genau::TTAusUT1(WeltzeitJD(a));
  const auto orte = genau::ScheinbareOrte(jd_tt);
  const auto ekliptikal = genau::EkliptikalDesDatums(orte, jd_tt);
  for (int koerper = 1; koerper <= MOND_INDEX; ++koerper) {
    a.REKT_LISTE[koerper] = Tagesstunden(orte[koerper].rektaszension / genau::STUNDE);
    a.DEKL_LISTE[koerper] = orte[koerper].deklination / genau::GRAD;
    if (koerper == MOND_INDEX || umfang == Umfang::Rektaszensionen) continue;
    a.DISTANZ[koerper] = orte[koerper].abstand_ae;
    a.LAENGE_EKLIPT[koerper] = ekliptikal[koerper].laenge;
    a.BREITE_EKLIPT[koerper] = ekliptikal[koerper].breite;
  }
  a.REKTASZ = a.REKT_LISTE[MOND_INDEX];
  a.DEKLINATION = a.DEKL_LISTE[MOND_INDEX];
  a.MOND_HALBM = genau::MondHalbmesser(orte[MOND_INDEX].abstand_ae);
  a.KNOTEN = genau::MittlererMondknoten(jd_tt);
  if (umfang == Umfang::OhneHelligkeit || umfang == Umfang::Alles) GenaueScheibenEintragen(a, orte);
  if (umfang == Umfang::Alles) GenaueBlattwerteEintragen(a, orte, jd_tt);
}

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
  if (a.THEORIE == Theorie::Genau) GenaueOrteEintragen(a, umfang);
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
