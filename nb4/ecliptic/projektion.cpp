/*
 * Turns right ascension and declination into screen places, with factors that AusschnittSetzen
 * stores in the chart's state. RECHTER_RAND, MITTE and B_F are read as they stand, so they must be
 * recomputed from new factors before anything is projected.
 */
#include "nb4/ecliptic/projektion.h"

#include <array>

#include "nb4/astro/reell.h"
#include "nb4/kontext.h"
#include "platform/tabelle.h"

namespace nb4::ecliptic {
namespace {

// A section: the factors its key sets.
struct Ausschnitt {
  char taste;
  double rechter_rand;
  int16_t x_faktor;
  double y_faktor;
};
constexpr plattform::Tabelle<Ausschnitt, 6> AUSSCHNITTE = {{{
    {'0', 1.0, 1, 1.0},
    {'1', 3.0, 3, 1.7},
    {'2', 2.5, 3, 1.7},
    {'3', 2.0, 3, 1.7},
    {'4', 1.5, 3, 1.7},
    {'5', 1.0, 3, 1.7},
}}};
constexpr double SCHMALER_SCHIRM = 0.9;  // below this B_F section 1 starts at 2.9
constexpr double AUSSCHNITT_1_SCHMAL = 2.9;

}  // namespace

Punkt Projektion(const Kontext& k, double ra, double dekl, int mitte) {
  const Zustand& e = k.ekliptik;
  // Right ascension grows leftwards: with RECHTER_RAND 720 and factor 1, 0 h falls at 720 - 24 * 2
  // = 672, before scaling by B_F.
  return {static_cast<int16_t>(astro::Round((e.RECHTER_RAND - 24.0 * e.X_ACHSEN_FAKTOR * (ra + 2)) * k.grafik.B_F)),
          static_cast<int16_t>(astro::Round(mitte - 2 * e.Y_ACHSEN_FAKTOR * dekl))};
}

void AusschnittSetzen(Zustand& e, int nummer, double b_f) {
  const Ausschnitt& a = AUSSCHNITTE[nummer];
  e.RECHTER_RAND_FAKTOR = a.rechter_rand;
  // 2.9 * 720 = 2088 instead of 2160 shifts the sky by 72 layout columns, one hour at factor 3.
  if (a.taste == '1' && b_f < SCHMALER_SCHIRM) e.RECHTER_RAND_FAKTOR = AUSSCHNITT_1_SCHMAL;
  e.X_ACHSEN_FAKTOR = a.x_faktor;
  e.Y_ACHSEN_FAKTOR = a.y_faktor;
  e.Y_ACHSEN_FAKTOR_HORIZONT = a.y_faktor;
}

void GanzeKarte(Zustand& e) { AusschnittSetzen(e, 0, 1.0); }

std::span<const double> Versaetze(const Zustand& e) {
  static constexpr std::array<double, 3> VERSAETZE = {0, 24, -24};
  // The unshifted place must stay first, since the whole chart takes just that one.
  return std::span(VERSAETZE).first(e.X_ACHSEN_FAKTOR == 1 ? 1 : VERSAETZE.size());
}

Himmelsfenster::Himmelsfenster(Kontext& k) : g_(k.p.grafik) {
  const Zustand& e = k.ekliptik;
  if (e.X_ACHSEN_FAKTOR == 1) return;
  ecke_ = {LINKER_RAND + 1, KOPF_UNTEN + 1};
  g_.SetViewPort(ecke_.x, ecke_.y, e.MAXX - 1, e.UNTERER_RAND - 1, true);
}

Himmelsfenster::~Himmelsfenster() {
  // A column of 0 means the constructor set no viewport, so there is none to undo.
  if (ecke_.x != 0) g_.SetViewPort(0, 0, g_.GetMaxX(), g_.GetMaxY(), true);
}

}  // namespace nb4::ecliptic
