#include "nb4/astro/mondphasen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "nb4/astro/finsternis.h"
#include "nb4/astro/genau_mondphasen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/winkel.h"
#include "platform/tabelle.h"

namespace nb4::astro {

namespace {

// amplitude (degrees) x sin(phase + rate T), T in centuries from JD 2451545.0.
struct Welle {
  double amplitude, phase, rate;
};

constexpr std::array<Welle, 6> MOND_WELLEN = {{
    {6.29, 2.35444915825, 8328.691109713625},
    {-1.27, 4.523893416, -7214.06328773865},
    {0.66, 4.11374104225, 15542.754397452274},
    {0.21, 4.71064364575, 16657.38221942725},
    {-0.19, 6.23955206875, 628.301949372125},
    {-0.11, 3.2567843805, 16866.932557834625},
}};

constexpr double MITTLERE_ELONGATION = MOND_ELONGATION_GRAD_JE_TAG_PHASEN;
constexpr double SYNODISCHER_MONAT = 29.52;  // days

// Days from d to each phase (1 new Moon .. 4 last quarter) at the mean rate.
plattform::Tabelle<double, 5> TageBisZurPhase(double d) {
  const double e = UmEineRunde(MONDLAENGE_GENAEHERT(d) - SONNENLAENGE_GENAEHERT(d), 360.0);
  return {0, (e > 20 ? 360 - e : -e) / MITTLERE_ELONGATION, (90 - e) / MITTLERE_ELONGATION,
          (180 - e) / MITTLERE_ELONGATION, (270 - e) / MITTLERE_ELONGATION};
}

// Phase `art` at the Julian date d (ephemeris time): the date and zone time
// of the same instant, to the minute, and the eclipse at a full Moon.
Mondphase Phase(const Zustand& a, int art, double d, double groesse) {
  const double zone = d - a.DT + a.DIFF_ZU_UTC / 24 + 0.5;  // day number and fraction, zone time
  double tag = std::floor(zone);
  int32_t minuten = Round(MINUTEN_JE_TAG * (zone - tag));
  Uebertrag(tag, minuten, MINUTEN_JE_TAG);
  return {art, d, Buergerlich(tag), minuten, groesse};
}

// The classic theory's eclipse at phase `art` at d: only a full Moon has one.
double KlassischeFinsternis(int art, double d) {
  if (art != 3) return 0;
  return std::max(0.0, FinsternisGroesse(d, (d - EPOCHE_1900_JD) / TAGE_JE_JAHRHUNDERT));
}

// The exact theory's phases from 16 days before the observation, their
// instants in ephemeris time by the state's DT, as the listing takes them.
Mondphasen GenauePhasen(const Zustand& a) {
  Mondphasen phasen{};
  const auto genaue = genau::GenaueMondphasen(WeltzeitJD(a) - 16);
  for (std::size_t n = 0; n < phasen.size(); ++n)
    phasen[n] = Phase(a, genaue[n].art, genaue[n].jd_ut + a.DT, genaue[n].finsternis_groesse);
  return phasen;
}

int Naechste(int phase) { return phase % 4 + 1; }

}  // namespace

double MONDLAENGE_GENAEHERT(double jd) {
  const double t = (jd - EPOCHE_2000_JD) / TAGE_JE_JAHRHUNDERT;
  double laenge = 218.32 + 481267.883 * t;
  for (const Welle& w : MOND_WELLEN) laenge += w.amplitude * std::sin(w.phase + w.rate * t);
  return InDerRunde(laenge, 360);
}

double SONNENLAENGE_GENAEHERT(double jd) {
  const double n = jd - EPOCHE_2000_JD;
  const double g = GRAD_ZU_BOGEN * (357.528 + 0.9856003 * n);
  return InDerRunde(280.46 + 0.9856474 * n + 1.915 * std::sin(g) + 0.02 * std::sin(2 * g), 360);
}

Mondphasen MOND_PHASEN(const Zustand& a) {
  if (a.THEORIE == Theorie::Genau) return GenauePhasen(a);
  Mondphasen phasen{};
  // Start about 16 days before the observation (the hh.mm time taken as hours).
  double d = a.JULIANISCHES_DATUM - STUNDE_ZU_TAG_KURZ * (a.EINGABE_ZEIT - a.DIFF_ZU_UTC) - 16;
  plattform::Tabelle<double, 5> tage = TageBisZurPhase(d);
  // First the new Moon, or a nearer phase ahead.
  int phase = 1;
  double schritt = tage[1];
  for (int p = 2; p <= 4; ++p) {
    if (tage[p] > 0 && tage[p] < schritt) {
      phase = p;
      schritt = tage[p];
    }
  }
  for (std::size_t gelistet = 0; gelistet < phasen.size();) {
    if (std::abs(schritt) < 0.0001) {  // reached
      phasen[gelistet] = Phase(a, phase, d, KlassischeFinsternis(phase, d));
      ++gelistet;
      phase = Naechste(phase);
      schritt = tage[phase];
      if (schritt < 0) schritt += SYNODISCHER_MONAT;
      continue;
    }
    d += schritt;
    tage = TageBisZurPhase(d);
    schritt = tage[phase];
  }
  return phasen;
}

double LetzteFinsternis(const Mondphasen& phasen) {
  double groesse = 0;
  for (const Mondphase& p : phasen)
    if (p.finsternis_groesse > 0) groesse = p.finsternis_groesse;
  return groesse;
}

}  // namespace nb4::astro
