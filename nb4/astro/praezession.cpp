#include "nb4/astro/praezession.h"

#include <algorithm>
#include <cmath>

#include "nb4/astro/genau_praezession.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/transformation.h"
#include "nb4/astro/winkel.h"

namespace nb4::astro {
namespace {

// The model's two angles at a Julian date, radians: the advance in ecliptic
// longitude since 2000.0 and the obliquity of the date.
struct Praezessionswinkel {
  double laenge, eps;
};

Praezessionswinkel Winkel(double julianisches_datum) {
  const double jahre = (julianisches_datum - EPOCHE_2000_JD) / 365.242199;  // tropical years
  const double t = (julianisches_datum - EPOCHE_1900_JD) / TAGE_JE_JAHRHUNDERT;
  return {0.0002436479633 * jahre, SchiefeDerSterne(t)};
}

// Right ascension hh.mm and declination dd.mm as radians.
Richtung ImBogen(Sternort ort) {
  return {STUNDE_ZU_BOGEN * Dezimal(ort.rekt_hhmm), GRAD_ZU_BOGEN * Dezimal(ort.dekl_ddmm)};
}

}  // namespace

Sternort Praezession(Sternort ort_2000, double julianisches_datum) {
  const auto [alpha, delta] = ImBogen(ort_2000);
  const auto [praezession, eps] = Winkel(julianisches_datum);

  const Richtung ekliptikal = AequatorialAusEkliptikal(alpha, delta, -eps);
  const Richtung datum = AequatorialAusEkliptikal(ekliptikal.winkel + praezession, ekliptikal.abstand, eps);

  // The declination in dd.mm keeps its sign.
  return {Sexagesimal(datum.winkel / STUNDE_ZU_BOGEN), Sexagesimal(datum.abstand / GRAD_ZU_BOGEN)};
}

Vektor EinheitsVektor(Sternort ort) {
  const auto [alpha, delta] = ImBogen(ort);
  return EinheitsVektor(SinCosVon(alpha), SinCosVon(delta));
}

Sternort Gedreht(Sternort ort_2000, const Drehung& drehung) {
  const Vektor v = Angewandt(drehung, EinheitsVektor(ort_2000));
  const double stunden = Tagesstunden(std::atan2(v.y, v.x) / STUNDE_ZU_BOGEN);
  return {Sexagesimal(stunden), Sexagesimal(std::asin(std::clamp(v.z, -1.0, 1.0)) / GRAD_ZU_BOGEN)};
}

Drehung PraezessionsDrehung(double julianisches_datum) {
  const auto [laenge, eps] = Winkel(julianisches_datum);
  // Into the ecliptic of the date, the longitude advanced, back to the equator.
  return Nacheinander(UmDieXAchse(SinCosVon(-eps)),
                      Nacheinander(UmDieZAchse(Gegen(SinCosVon(laenge))), UmDieXAchse(SinCosVon(eps))));
}

void PRAEZESSION_BERECHNEN(Zustand& a, Sternort ort_2000) {
  const Sternort datum = a.THEORIE == Theorie::Genau
                             ? Gedreht(ort_2000, genau::PraezessionNutation(genau::TTAusUT1(WeltzeitJD(a))))
                             : Praezession(ort_2000, a.JULIANISCHES_DATUM);
  a.REKTASZ = Dezimal(datum.rekt_hhmm);
  a.DEKLINATION = Dezimal(datum.dekl_ddmm);
}

}  // namespace nb4::astro
