#include "nb4/astro/berechnungen.h"

#include <cmath>

#include "nb4/astro/bahnelemente.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_orte.h"
#include "nb4/astro/genau_vektor.h"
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

// The unit vector of an apparent place.
Vektor Richtung(const genau::Aequatorial& ort) {
  const double c = std::cos(ort.deklination);
  return {c * std::cos(ort.rektaszension), c * std::sin(ort.rektaszension), std::sin(ort.deklination)};
}

// Elongation and phase angle (radians) of the planets, from the Sun's and the
// planet's places and distances (the Sun-planet distance by the law of
// cosines), and the semidiameters from the distances. The magnitudes stay the
// classic ones: their formulas read the working values of each body's own
// classic step (Saturn's ring), which only its turn of the loop holds.
void GenaueScheibenEintragen(Zustand& a, const plattform::Tabelle<genau::Aequatorial, 11>& orte) {
  const double R = orte[SONNE_INDEX].abstand_ae;
  const Vektor sonne = Richtung(orte[SONNE_INDEX]);
  for (int16_t koerper = SONNE_INDEX + 1; koerper < MOND_INDEX; ++koerper) {
    const double delta = orte[koerper].abstand_ae;
    a.ELONG[koerper] = genau::Zwischenwinkel(sonne, Richtung(orte[koerper]));
    const double r = std::sqrt(R * R + delta * delta - 2 * R * delta * std::cos(a.ELONG[koerper]));
    a.PHASENWINKEL[koerper] = ArcCos((r * r + delta * delta - R * R) / (2 * r * delta));
  }
  for (int16_t koerper = SONNE_INDEX; koerper < MOND_INDEX; ++koerper) HalbmesserBerechnen(a, koerper);
}

// The exact theory's places over the classic ones: right ascension (hours)
// and declination (degrees) of date of the ten bodies, the Moon's also in
// REKTASZ and DEKLINATION; unless `umfang` asks for the right ascensions
// alone (the calendar's rows, which the classic step leaves as they are), of
// the Sun and the planets the distances (au) and the ecliptic longitudes and
// latitudes of date (radians), and where `umfang` asks for them their
// elongations, phase angles and semidiameters. The instant is the state's
// universal time, with the exact theory's own ET - UT.
void GenaueOrteEintragen(Zustand& a, Umfang umfang) {
  const double jd_tt = genau::TTAusUT1(WeltzeitJD(a));
  const auto orte = genau::ScheinbareOrte(jd_tt);
  for (int koerper = 1; koerper <= MOND_INDEX; ++koerper) {
    a.REKT_LISTE[koerper] = Tagesstunden(orte[koerper].rektaszension / genau::STUNDE);
    a.DEKL_LISTE[koerper] = orte[koerper].deklination / genau::GRAD;
    if (koerper == MOND_INDEX || umfang == Umfang::Rektaszensionen) continue;
    a.DISTANZ[koerper] = orte[koerper].abstand_ae;
    const genau::Ekliptikal ekliptikal = genau::EkliptikalDesDatums(orte[koerper], jd_tt);
    a.LAENGE_EKLIPT[koerper] = ekliptikal.laenge;
    a.BREITE_EKLIPT[koerper] = ekliptikal.breite;
  }
  a.REKTASZ = a.REKT_LISTE[MOND_INDEX];
  a.DEKLINATION = a.DEKL_LISTE[MOND_INDEX];
  if (umfang == Umfang::OhneHelligkeit || umfang == Umfang::Alles) GenaueScheibenEintragen(a, orte);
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
