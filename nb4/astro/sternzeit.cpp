#include "nb4/astro/sternzeit.h"

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_sternzeit.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/winkel.h"

namespace nb4::astro {

namespace {

// Local mean time from UTC (decimal hours) and the longitude (degrees, west
// positive), to the whole minute; 23 h 59.5 min and later shows as 24.00.
void Ortszeit(Zustand& a) {
  const double x = OhneGanzeRunden(a.UTC - 4 * a.GEOGR_LAENGE / 60, 24);
  auto [h, m] = AufGanzeMinuten(x);
  if (m < 0) {
    h -= 1;
    m += 60;
  }
  h = UmEineRunde(h, 24);
  a.ORTS_STUNDE = static_cast<int16_t>(h);
  a.ORTS_MINUTE = static_cast<int16_t>(m);
  a.ORTSZEIT = Dezimal(h + m / 100.0);
}

// Greenwich sidereal time at 0h UT of the observation day. JULIANISCHES_DATUM
// goes back together from that day and UTC, as the header's time has it.
double SternzeitDesTages(Zustand& a) {
  const double jd0 = a.JULIANISCHES_DATUM - STUNDE_ZU_TAG * a.UTC;
  const double t0 = (jd0 - EPOCHE_1900_JD) / TAGE_JE_JAHRHUNDERT;
  a.JULIANISCHES_DATUM = jd0 + STUNDE_ZU_TAG * a.UTC;
  return SternzeitGreenwichNullUhr(t0, STERNSTUNDEN_JE_JAHRHUNDERT);
}

}  // namespace

double SternzeitGreenwichNullUhr(double t0, double sternstunden_je_jahrhundert) {
  const double g = 6.64607 + sternstunden_je_jahrhundert * t0 + 2.581e-05 * t0 * t0;
  return OhneGanzeRunden(g, 24);
}

double GenaueSternzeit(const Zustand& a) {
  const double weltzeit_jd = WeltzeitJD(a);
  const double greenwich = genau::ScheinbareSternzeit(weltzeit_jd, genau::TTAusUT1(weltzeit_jd)) / genau::STUNDE;
  return Tagesstunden(greenwich - Dezimal(a.GEOGR_LAENGE) / 15);  // west positive
}

void BERECHNE_STERNZEIT_UND_ORTSZEIT(Zustand& a) {
  Ortszeit(a);
  const double g = SternzeitDesTages(a);

  // The longitude enters before and after the first reduction.
  double s = OhneGanzeRunden(a.ORTSZEIT / SONNENZEIT_JE_STERNZEIT + g - a.GEOGR_LAENGE / 15, 24);
  s += LAENGE_ZU_STERNSTUNDE * a.GEOGR_LAENGE;
  s = Tagesstunden(s);
  if (a.THEORIE == Theorie::Genau) s = GenaueSternzeit(a);
  a.STERN_ZEIT = s;

  int32_t h = Trunc(s);
  int32_t m = Trunc(60 * (s - h));  // minutes truncated, seconds rounded
  const int32_t sec = Trunc(0.5 + 60 * (60 * (s - h) - m));
  if (sec == 60) m += 1;
  Uebertrag(h, m, 60);
  a.STERN_STUNDE = static_cast<int16_t>(h);
  a.STERN_MINUTE = static_cast<int16_t>(m);
}

}  // namespace nb4::astro
