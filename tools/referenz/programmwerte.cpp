// The program's own figures for the accuracy comparison (genauigkeit.js):
// reads requests from stdin, one a line, and answers each with one line, in
// the classic theory or, with the option --genau, in the exact one.
//   ort JD          -> ort JD DT_s, then per body 1..10: ra_h dec_grad abstand
//                      (abstand: AU; for the Moon its semidiameter in radians;
//                      DT_s the theory's TT - UT in seconds)
//   ort_tt JD       -> the same for JD on the theory's own uniform scale (TT,
//                      the classic ET), the observation at the UT of that instant
//   zeiten JD B L   -> zeiten, then per body 1..10: rise culmination set in
//                      minutes of the UT day, "- - -" where it does not cross
//                      and "-" for an event the day misses (the Moon)
//   phasen JD       -> phasen, then 7 pairs: kind (1 new Moon .. 4 last quarter) jd_ut
//   jupiter JD      -> jupiter io europa ganymede callisto (Jupiter radii, east),
//                      as the view J computes them
// JD is a Julian date in universal time; the observation for "zeiten" and
// "phasen" is the day holding it at 12.00 UT, zone 0; B and L are latitude
// and longitude dd.mm as the dialog takes them (north and west positive).
// The rise times are rounded to the minute as the sheets write them; the
// phases are read off the text screen.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "nb4/astro/auf_untergang.h"
#include "nb4/astro/beobachtung.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/blattzeilen.h"
#include "nb4/astro/genau_jupitermonde.h"
#include "nb4/astro/genau_tageslauf.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/mondphasen.h"
#include "nb4/kontext.h"
#include "nb4/views/jupiter_monde.h"
#include "platform/headless.h"

namespace {

constexpr double JD_1900 = 2415020.0;  // the epoch of the Jupiter model's day count

using nb4::astro::Theorie;

// A fresh context on a headless platform that shows nothing, in `theorie`.
struct Rechner {
  explicit Rechner(Theorie theorie)
      : p(std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{})), k(p) {
    k.astro.THEORIE = theorie;
  }
  plattform::Plattform p;
  nb4::Kontext k;

  // Whole number at `spalte`, `breite` characters, of screen row `zeile`.
  int Zahl(int spalte, int zeile, int breite) const {
    return std::atoi(
        p.text.ZeileText(zeile).substr(static_cast<std::size_t>(spalte - 1), static_cast<std::size_t>(breite)).c_str());
  }
};

// The observation on the UT day holding `jd` at 12.00 UT as the dialog
// leaves it, computed as the menu does.
void Beobachten(Rechner& r, double jd, double breite, double laenge) {
  auto& a = r.k.astro;
  a.SUMME = std::floor(jd + 0.5);
  nb4::astro::JULIA_WIRD_BUERGERLICH(a, nb4::astro::Tageszahl::WieGesetzt);
  nb4::astro::BeobachtungEintragen(a, {static_cast<int16_t>(a.JR), static_cast<int16_t>(a.JM),
                                       static_cast<int16_t>(a.JT), 12.00, 0, breite, laenge, " "});
  nb4::astro::BERECHNUNGEN(a);
}

// The observation at the Julian date UT `jd` as the clock sets it.
void ZeitpunktSetzen(nb4::astro::Zustand& a, double jd) {
  a.SUMME = std::floor(jd + 0.5);
  nb4::astro::JULIA_WIRD_BUERGERLICH(a, nb4::astro::Tageszahl::WieGesetzt);
  nb4::astro::BeobachtungszeitSetzen(a, jd);
  a.JJ = nb4::astro::AstronomischesJahr(static_cast<int16_t>(a.JR));
}

// The theory's uniform time less UT at the observation, days.
double DeltaTTage(const nb4::astro::Zustand& a) {
  if (a.THEORIE == Theorie::Klassisch) return a.DT;
  const double jd = nb4::astro::WeltzeitJD(a);
  return nb4::astro::genau::TTAusUT1(jd) - jd;
}

void OrteAusgeben(nb4::astro::Zustand& a, double jd) {
  nb4::astro::BERECHNUNGEN(a);
  std::printf("ort %.6f %.3f", jd, DeltaTTage(a) * 86400);
  for (int i = 1; i <= 10; ++i)
    std::printf(" %.7f %.7f %.9f", a.REKT_LISTE[i], a.DEKL_LISTE[i], i == 10 ? a.MOND_HALBM : a.DISTANZ[i]);
  std::printf("\n");
}

void Orte(Theorie theorie, double jd) {
  Rechner r(theorie);
  ZeitpunktSetzen(r.k.astro, jd);
  OrteAusgeben(r.k.astro, jd);
}

// The same at `jd_tt` of the theory's own uniform time: the UT found by
// stepping (Delta T changes by far less than a second a day).
void OrteZurTT(Theorie theorie, double jd_tt) {
  Rechner r(theorie);
  auto& a = r.k.astro;
  double jd = jd_tt;
  for (int runde = 0; runde < 4; ++runde) {
    ZeitpunktSetzen(a, jd);
    jd = jd_tt - DeltaTTage(a);
  }
  ZeitpunktSetzen(a, jd);
  OrteAusgeben(a, jd_tt);
}

// Rise, culmination and set of body `i` as the sheets compute them in the
// state's theory.
nb4::astro::AufUndUntergang TageslaufDerTheorie(const nb4::astro::Zustand& a, int16_t i) {
  constexpr int MOND = 10;
  if (a.THEORIE == Theorie::Genau) return nb4::astro::GenauerAufUndUntergang(a, i);
  const nb4::astro::Beobachtungsort ort = nb4::astro::OrtDerBeobachtung(a);
  return i == MOND
             ? nb4::astro::MondAufUndUntergangBerechnen(ort, a.JULIANISCHES_DATUM, a.UTC)
             : nb4::astro::AufUndUntergangBerechnen(a.REKT_LISTE[i], a.DEKL_LISTE[i], ort, a.JULIANISCHES_DATUM, a.UTC);
}

void Zeiten(Theorie theorie, double jd, double breite, double laenge) {
  Rechner r(theorie);
  Beobachten(r, jd, breite, laenge);
  const auto& a = r.k.astro;
  std::printf("zeiten");
  for (int16_t i = 1; i <= 10; ++i) {
    const nb4::astro::AufUndUntergang e = TageslaufDerTheorie(a, i);
    if (e.lauf != nb4::astro::Tageslauf::AufUndUnter) {
      std::printf(" - - -");
      continue;
    }
    const std::pair<double, nb4::astro::AmTag> zeiten[] = {{e.aufgang_stunden, e.aufgang_am_tag},
                                                           {e.kulmination_stunden, e.kulmination_am_tag},
                                                           {e.untergang_stunden, e.untergang_am_tag}};
    for (const auto& [stunden, am_tag] : zeiten) {
      if (am_tag == nb4::astro::AmTag::Nein) {
        std::printf(" -");
        continue;
      }
      const nb4::astro::Uhrzeit u = nb4::astro::AufDieMinute(stunden);
      std::printf(" %d", 60 * u.stunden + u.minuten);
    }
  }
  std::printf("\n");
}

// The listed phase of row `zeile`: its kind by the text, its instant from
// date and zone time (zone 0) through the program's calendar.
void PhaseAusgeben(const Rechner& r, int zeile) {
  constexpr const char* TEXTE[] = {"Neumond    am ", "1. Viertel am ", "Vollmond   am ", "3. Viertel am "};
  const std::string text = r.p.text.ZeileText(zeile).substr(39, 14);
  int art = 0;
  for (int i = 0; i < 4; ++i)
    if (text == TEXTE[i]) art = i + 1;
  nb4::astro::Zustand datum;
  datum.TAG = r.Zahl(54, zeile, 2);
  datum.EINGABE_MONAT = static_cast<int16_t>(r.Zahl(57, zeile, 2));
  datum.JJ = nb4::astro::AstronomischesJahr(static_cast<int16_t>(r.Zahl(60, zeile, 5)));
  nb4::astro::TAGESZAHL_BERECHNEN(datum);
  const double stunden = r.Zahl(68, zeile, 2) + r.Zahl(71, zeile, 2) / 60.0;
  std::printf(" %d %.5f", art, datum.SUMME - 0.5 + stunden / 24);
}

void Phasen(Theorie theorie, double jd) {
  Rechner r(theorie);
  Beobachten(r, jd, 52.31, -13.24);
  nb4::astro::MondphasenSchreiben(r.k, nb4::astro::MOND_PHASEN(r.k.astro));
  std::printf("phasen");
  for (int zeile = 17; zeile <= 23; ++zeile) PhaseAusgeben(r, zeile);
  std::printf("\n");
}

// The offsets as view J shows them: the classic model counts days since 1900
// in UT, the exact theory takes the instant in TT.
void Jupiter(Theorie theorie, double jd) {
  std::printf("jupiter");
  const std::array<double, 4> versaetze = theorie == Theorie::Genau
                                              ? nb4::astro::genau::JupitermondVersaetze(nb4::astro::genau::TTAusUT1(jd))
                                              : nb4::views::MondVersaetze(jd - JD_1900);
  for (double x : versaetze) std::printf(" %.4f", x);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const Theorie theorie = argc > 1 && std::string(argv[1]) == "--genau" ? Theorie::Genau : Theorie::Klassisch;
  for (std::string zeile; std::getline(std::cin, zeile);) {
    std::istringstream ein(zeile);
    std::string art;
    double jd = 0, breite = 0, laenge = 0;
    ein >> art >> jd >> breite >> laenge;
    if (art == "ort") {
      Orte(theorie, jd);
    } else if (art == "ort_tt") {
      OrteZurTT(theorie, jd);
    } else if (art == "zeiten") {
      Zeiten(theorie, jd, breite, laenge);
    } else if (art == "phasen") {
      Phasen(theorie, jd);
    } else if (art == "jupiter") {
      Jupiter(theorie, jd);
    } else if (!art.empty()) {
      std::fprintf(stderr, "programmwerte: unbekannte Anfrage \"%s\"\n", art.c_str());
      return 2;
    }
  }
  return 0;
}
