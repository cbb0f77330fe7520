// The places of the calculation driver against a plain evaluation of the same
// formulas in longer reals: every sine and cosine taken of its own argument,
// the ecliptic angles turned into equatorial ones through their sines and
// cosines. The driver gets multiples and sums by the addition theorems
// instead; it may differ by rounding only, over all years the program takes:
// 1e-6" where the angles are small, a few units of the last place of the
// unreduced longitudes where these are larger (far from 1900 they reach 1e6
// radians, whose last place is 1e-4").
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "nb4/astro/bahnelemente.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/mond.h"
#include "nb4/astro/mond_reihen.h"
#include "nb4/astro/sonne_planeten.h"

namespace {

using nb4::astro::Zustand;
using Genau = long double;  // the reference's reals: 11 bits more than the driver's

constexpr double PI = std::numbers::pi;
constexpr Genau PI_GENAU = std::numbers::pi_v<Genau>;
constexpr double BOGENSEKUNDE = PI / 180 / 3600;  // radians
constexpr double GRENZE_WINKEL = 1e-6 * BOGENSEKUNDE;
constexpr double GRENZE_RELATIV = 1e-12;

// One body as the formulas give it: equatorial in the units of the tables,
// ecliptic in radians; `rundung` is the rounding unit (radians) of the largest
// unreduced angle its place is built from, which no double result can beat.
struct Ort {
  Genau rekt = 0, dekl = 0;  // hours, degrees
  Genau laenge = 0, breite = 0;
  Genau distanz = 0, phase = 0, elong = 0;  // AU, radians
  double rundung = 0;
};

struct Referenz {
  Ort koerper[11];
  Genau mond_halbm = 0, mond_alter = 0;
};

double Rundung(double winkel) {
  const double w = std::abs(winkel);
  return std::nextafter(w, 2 * w + 1) - w;
}

// Right ascension (hours) and declination (degrees) of lambda, beta.
void Aequatorial(Genau laenge, Genau breite, Genau eps, Ort& ort) {
  const Genau x = std::cos(laenge) * std::cos(breite);
  const Genau y = std::cos(eps) * std::sin(laenge) * std::cos(breite) - std::sin(eps) * std::sin(breite);
  const Genau z = std::cos(eps) * std::sin(breite) + std::sin(eps) * std::sin(laenge) * std::cos(breite);
  Genau alpha = std::atan2(y, x);
  if (alpha < 0) alpha += 2 * PI_GENAU;
  ort.rekt = 3.81971862L * alpha;
  ort.dekl = 57.2957777L * std::atan2(z, std::sqrt(x * x + y * y));
}

Genau Umdrehung(Genau x) { return 2 * PI_GENAU * (x / (2 * PI_GENAU) - std::trunc(x / (2 * PI_GENAU))); }

template <std::size_t N>
Genau Reihe(const std::array<nb4::astro::Term, N>& reihe, const nb4::astro::MondArgumente& g, Genau (*f)(Genau)) {
  Genau summe = 0;
  for (const auto& t : reihe)
    summe += t.koeffizient * (t.e ? g.E : 1) *
             f(t.m_strich * Genau(g.M_strich) + t.m * Genau(g.M) + t.f * Genau(g.F) + t.d * Genau(g.D));
  return summe;
}

Genau Sinus(Genau x) { return std::sin(x); }
Genau Kosinus(Genau x) { return std::cos(x); }

void Mond(double t, double eps, Referenz& r) {
  // The fundamental arguments and their corrections are shared with the
  // driver; the Sun's true longitude and the terms in M' are taken anew.
  nb4::astro::MondArgumente g = nb4::astro::MOND_GRUNDWERTE(t);
  const double ls = 4.88168594 + 628.331953 * t + 5.28834765e-06 * t * t;
  const double ms = 6.25665633 + 628.301948 * t - 2.61799389e-06 * t * t - 5.75958655e-08 * t * t * t;
  const Genau es = 0.01675 - 4.18e-05 * t - 1.3e-07 * t * t, m_sonne = ms;
  const Genau sonne = ls + 1.9999728L * es * std::sin(m_sonne) + 1.25000481L * es * es * std::sin(2 * m_sonne) +
                      es * es * es * (1.08332587L * std::sin(3 * m_sonne) - 0.24993115L * std::sin(m_sonne));
  const Genau m = g.M_strich;
  const Genau l0 = 0.10978L * std::sin(m) + 0.0036652L * std::sin(2 * m) + 0.00017453L * std::sin(3 * m);
  const Genau parallaxe0 = 0.0165945905L + 0.000904080553L * std::cos(m);
  r.koerper[10].rundung = Rundung(g.L_strich);
  nb4::astro::MOND_ARGUMENTE_REDUZIEREN(g);
  const Genau laenge = Umdrehung(g.L_strich + Reihe(nb4::astro::LAENGE, g, Sinus) + l0);
  const Genau breite = Reihe(nb4::astro::BREITE, g, Sinus);
  const Genau parallaxe = Reihe(nb4::astro::PARALLAXE, g, Kosinus) + parallaxe0;
  Genau elongation = Umdrehung(laenge - sonne);
  if (elongation < 0) elongation += 2 * PI_GENAU;
  Aequatorial(laenge, breite, eps, r.koerper[10]);
  r.mond_halbm = 0.2725L * parallaxe;
  r.mond_alter = elongation / 0.21277L;
}

// The elements of body k come from its procedure, the rest from the formulas;
// `a` is a copy the procedure writes into (through KOERPER, unseen by clang-tidy).
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Koerper(Zustand a, int k, Genau& sonne, Genau& radius, Referenz& r) {
  nb4::astro::KOERPER[k](a);
  const Genau m = a.MITTL_ANOMALIE, e = a.NUM_EXZENTR, ha = a.GR_HALBACHSE, l = a.MITTL_HELIOZENTR_LAENGE;
  const Genau c = 1.99997279L * e * std::sin(m) + 1.25000481L * e * e * std::sin(2 * m) +
                  e * e * e * (1.08332587L * std::sin(3 * m) - 0.249931149L * std::sin(m));
  const Genau rv = ha * (1 - e * std::cos(m) + 0.5L * e * e * (1 - std::cos(2 * m))) -
                   0.375L * ha * e * e * e * (std::cos(3 * m) - std::cos(m));
  Ort& o = r.koerper[k];
  o.rundung = std::max(Rundung(a.MITTL_HELIOZENTR_LAENGE), r.koerper[1].rundung);
  if (k == 1) {
    sonne = o.laenge = l + c;
    radius = o.distanz = rv;
  } else {
    const Genau i = a.BAHN_NEIGUNG, knoten = a.KNOTEN_LAENGE, u = l + c - knoten;
    const Genau y = radius * std::sin(sonne - knoten) + rv * std::cos(i) * std::sin(u);
    const Genau n = radius * std::cos(sonne - knoten) + rv * std::cos(u);
    o.laenge = std::atan2(y, n) + knoten;
    o.breite = std::atan2(rv * std::sin(i) * std::sin(u), std::sqrt(n * n + y * y));
    o.distanz = std::sqrt(n * n + y * y) / std::cos(o.breite);
    const Genau x = (o.distanz * o.distanz + rv * rv - radius * radius) / (2 * o.distanz * rv);
    o.phase = std::acos(std::clamp<Genau>(x, -1, 1));
    o.elong = std::acos(std::clamp<Genau>(std::cos(o.laenge - sonne) * std::cos(o.breite), -1, 1));
  }
  Aequatorial(o.laenge, o.breite, a.EP, o);
}

Referenz Rechnen(const Zustand& a) {
  Referenz r;
  Mond(a.T, a.EP, r);
  Genau sonne = 0, radius = 0;
  for (int k = 1; k <= 9; ++k) Koerper(a, k, sonne, radius, r);
  r.koerper[10].rundung = std::max(r.koerper[10].rundung, r.koerper[1].rundung);
  return r;
}

// An instant of the years -4713 .. 30000 as the dialog leaves it.
Zustand Zeitpunkt(int n, int anzahl) {
  constexpr double JD_ENDE = 12678925;  // 31 December 30000; 0 is 1 January -4713
  Zustand a;
  a.JULIANISCHES_DATUM = JD_ENDE * (n + 0.5) / anzahl + 0.123 * n;
  nb4::astro::ZeitargumentBerechnen(a, a.JULIANISCHES_DATUM);
  a.JJ = static_cast<int16_t>(std::floor(2000 + (a.JULIANISCHES_DATUM - 2451545) / 365.25));
  a.T2 = a.T * a.T;  // for the elements; the driver sets them the same way
  a.T3 = a.T2 * a.T;
  return a;
}

// For each quantity the largest deviation as a multiple of its bound, with
// the Julian date.
struct Abweichung {
  std::map<std::string, std::pair<double, double>> groesste;
  void Eintragen(const std::string& was, double ueber_grenze, double jd) {
    auto& g = groesste[was];
    if (ueber_grenze > g.first) g = {ueber_grenze, jd};
  }
  // Angles in `einheit` radians; a bound of grenze radians.
  void Winkel(double x, Genau y, Genau einheit, double grenze, const std::string& was, double jd) {
    Eintragen(was, static_cast<double>(std::abs(std::remainder((x - y) * einheit, 2 * PI_GENAU))) / grenze, jd);
  }
  void Relativ(double x, Genau y, double grenze, const std::string& was, double jd) {
    Eintragen(was, static_cast<double>(std::abs(x - y) / std::abs(y)) / grenze, jd);
  }
};

TEST(Orte, WieDieFormelnUeberAlleJahre) {
  constexpr int ANZAHL = 20000;
  constexpr Genau STUNDE = PI_GENAU / 12, GRAD = PI_GENAU / 180;
  Abweichung ab;
  for (int n = 0; n < ANZAHL; ++n) {
    Zustand a = Zeitpunkt(n, ANZAHL);
    const Referenz r = Rechnen(a);
    nb4::astro::BERECHNUNGEN(a);
    const double jd = a.JULIANISCHES_DATUM;
    for (int k = 1; k <= 10; ++k) {
      const Ort& o = r.koerper[k];
      // 1e-6", or a few rounding units of the unreduced angles where these are larger.
      const double grenze = std::max(GRENZE_WINKEL, 4 * o.rundung);
      const std::string name = "Koerper " + std::to_string(k);
      ab.Winkel(a.REKT_LISTE[k], o.rekt, STUNDE * std::cos(o.dekl * GRAD), grenze, name + " Rektaszension", jd);
      ab.Winkel(a.DEKL_LISTE[k], o.dekl, GRAD, grenze, name + " Deklination", jd);
      if (k == 10) {
        ab.Relativ(a.MOND_HALBM, r.mond_halbm, GRENZE_RELATIV, "Mond Halbmesser", jd);
        ab.Winkel(a.MOND_ALTER, r.mond_alter, 0.21277L, grenze, "Mond Alter", jd);
        continue;
      }
      ab.Winkel(a.LAENGE_EKLIPT[k], o.laenge, 1, grenze, name + " Laenge", jd);
      ab.Winkel(a.BREITE_EKLIPT[k], o.breite, 1, grenze, name + " Breite", jd);
      ab.Relativ(a.DISTANZ[k], o.distanz, std::max(GRENZE_RELATIV, 4 * o.rundung), name + " Distanz", jd);
      ab.Relativ(a.HALBMESSER[k], nb4::astro::S1[k] / o.distanz, std::max(GRENZE_RELATIV, 4 * o.rundung),
                 name + " Halbmesser", jd);
      // An arc cosine near 0 or pi magnifies the rounding of its argument.
      const auto bogen = [&](Genau w) { return grenze + 4 * 2.2e-16 / static_cast<double>(std::sin(w) + 1e-300L); };
      ab.Winkel(a.PHASENWINKEL[k], o.phase, 1, bogen(o.phase), name + " Phasenwinkel", jd);
      ab.Winkel(a.ELONG[k], o.elong, 1, bogen(o.elong), name + " Elongation", jd);
    }
  }
  for (const auto& [was, g] : ab.groesste) EXPECT_LT(g.first, 1) << was << " an JD " << std::to_string(g.second);
}

}  // namespace
