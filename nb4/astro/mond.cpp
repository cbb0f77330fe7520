#include "nb4/astro/mond.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "nb4/astro/finsternis.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"

namespace nb4::astro {

namespace {

// coefficient x sin (or cos) of (m' M' + m M + f F + d D); E marks the terms
// in M, whose coefficient is multiplied by the eccentricity factor.
struct Term {
  double koeffizient;
  int8_t m_strich, m, f, d;
  bool e = false;
};

constexpr std::array<Term, 20> LAENGE = {{
    {0.022235, -1, 0, 0, 2},
    {0.011484, 0, 0, 0, 2},
    {-0.0032463, 0, 1, 0, 0, true},
    {-0.0019897, 0, 0, 2, 0},
    {-0.0010297, 2, 0, 0, -2},
    {0.00099484, -1, -1, 0, 2, true},
    {0.00092502, 1, 0, 0, 2},
    {0.00080285, 0, -1, 0, 2, true},
    {0.00071558, 1, -1, 0, 0, true},
    {-0.00061087, 0, 0, 0, 1},
    {-0.0005236, 1, 1, 0, 0, true},
    {-0.0002618, 0, 0, 2, -2},
    {-0.00022689, 1, 0, 2, 0},
    {-0.00019199, -1, 0, 2, 0},
    {0.00019199, -1, 0, 0, 4},
    {0.00015708, -2, 0, 0, 4},
    {-0.00013963, -1, 1, 0, 2, true},
    {-0.00012217, 0, 1, 0, 2, true},
    {0.000087266, 1, 0, 0, -1},
    {0.000087266, 0, 1, 0, 1, true},
}};

constexpr std::array<Term, 11> BREITE = {{
    {0.0895, 0, 0, 1, 0},
    {0.0049044, 1, 0, 1, 0},
    {0.004852, 1, 0, -1, 0},
    {0.0030194, 0, 0, -1, 2},
    {0.00095993, -1, 0, 1, 2},
    {0.00080285, -1, 0, -1, 2},
    {0.00057596, 0, 0, 1, 2},
    {0.00029671, 2, 0, 1, 0},
    {0.00015708, 1, 0, -1, 2},
    {0.00015708, 2, 0, -1, 0},
    {0.00013963, 0, -1, -1, 2, true},
}};

constexpr std::array<Term, 3> PARALLAXE = {{
    {0.000165806279, -1, 0, 0, 2},
    {0.000136135682, 0, 0, 0, 2},
    {0.0000488692191, 2, 0, 0, 0},
}};

double Argument(const Term& t, const MondArgumente& g) {
  return t.m_strich * g.M_strich + t.m * g.M + t.f * g.F + t.d * g.D;
}

template <std::size_t N, typename Funktion>
double Reihe(const std::array<Term, N>& reihe, const MondArgumente& g, Funktion funktion) {
  double summe = 0;
  for (const Term& t : reihe) summe += (t.e ? t.koeffizient * g.E : t.koeffizient) * funktion(Argument(t, g));
  return summe;
}

double EineUmdrehung(double x) { return 2 * std::numbers::pi * Frac(x / (2 * std::numbers::pi)); }

}  // namespace

MondArgumente MOND_GRUNDWERTE(double t) {
  const double t2 = t * t, t3 = t2 * t;
  MondArgumente g{};
  double l_strich = 4.71989391 + 8399.70917 * t - 1.97745805e-05 * t2 + 3.31612559e-08 * t3;
  double m_strich = 5.16791993 + 8328.69113 * t + 0.000160430665 * t2 + 2.51327413e-07 * t3;
  const double knoten = 4.52354437 - 33.7571462 * t + 3.6267942e-05 * t2 + 3.83972437e-08 * t3;
  g.knoten = knoten;
  g.E = 1 - 0.002495 * t - 7.52e-06 * t2;
  const double g1 = 4.80052812 - 0.0401425729 * t;
  const double g2 = 0.89360858 + 0.35255651 * t;
  const double g3 = 6.04861308 + 2.31901899 * t - 0.000160099053 * t2;

  const double ls = 4.88168594 + 628.331953 * t + 5.28834765e-06 * t2;
  const double ms = 6.25665633 + 628.301948 * t - 2.61799389e-06 * t2 - 5.75958655e-08 * t3;
  const double es = 0.01675 - 4.18e-05 * t - 1.3e-07 * t2;
  g.sonne_e = es;
  g.sonne_laenge = ls + 1.9999728 * es * std::sin(ms) + 1.25000481 * es * es * std::sin(2 * ms) +
                   es * es * es * (1.08332587 * std::sin(3 * ms) - 0.24993115 * std::sin(ms));

  const double s_knoten = std::sin(knoten), s_g2 = std::sin(g2), s_g3 = std::sin(g3);
  g.D = l_strich - ls + 3.4907e-05 * s_knoten + 6.9813e-05 * s_g3 + 3.4907e-05 * s_g2;
  g.F = l_strich - knoten + 6.9813e-05 * s_g3 - 0.00043633 * s_knoten - 6.9813e-05 * std::sin(knoten + g1);
  l_strich += 3.4907e-05 * s_knoten + 6.9813e-05 * s_g3;
  g.M = ms - 3.4907e-05 * s_g2;
  m_strich += 5.236e-05 * s_knoten + 6.9813e-05 * s_g3 + 1.7453e-05 * s_g2;
  g.L_strich = l_strich;
  g.M_strich = m_strich;
  g.l0 = 0.10978 * std::sin(m_strich) + 0.0036652 * std::sin(2 * m_strich) + 0.00017453 * std::sin(3 * m_strich);
  return g;
}

double MondGrundparallaxe(const MondArgumente& g) {
  return 0.0165945905 + 0.000904080553 * std::cos(g.M_strich);
}

void MOND_ARGUMENTE_REDUZIEREN(MondArgumente& g) {
  g.D = EineUmdrehung(g.D);
  g.F = EineUmdrehung(g.F);
  g.M = EineUmdrehung(g.M);
  g.M_strich = EineUmdrehung(g.M_strich);
}

MondSummen MOND_REIHEN_SUMMIEREN(const MondArgumente& g) {
  MondSummen s{};
  const auto sinus = [](double x) { return std::sin(x); };
  s.laenge = EineUmdrehung(g.L_strich + Reihe(LAENGE, g, sinus) + g.l0);
  s.breite = Reihe(BREITE, g, sinus);
  s.parallaxe = Reihe(PARALLAXE, g, [](double x) { return std::cos(x); });
  s.elongation = EineUmdrehung(s.laenge - g.sonne_laenge);
  if (s.elongation < 0) s.elongation += 2 * std::numbers::pi;
  return s;
}

namespace {

void MOND_POSITION(Zustand& a) {
  MondArgumente g = MOND_GRUNDWERTE(a.T);
  a.KNOTEN = g.knoten;
  const double grundparallaxe = MondGrundparallaxe(g);
  MOND_ARGUMENTE_REDUZIEREN(g);
  const MondSummen s = MOND_REIHEN_SUMMIEREN(g);
  a.MOND_ALTER = s.elongation / 0.21277;  // days, at the mean daily elongation
  a.MOND_TERMINATOR = Round(12.191 * a.MOND_ALTER);
  a.MOND_HALBM = 0.2725 * (s.parallaxe + grundparallaxe);
  const Richtung r = MOND_REKT_DEKL(s.laenge, s.breite, a.EP);
  a.REKTASZ = BOGEN_ZU_STUNDE * r.winkel;  // hours
  a.REKT_LISTE[10] = a.REKTASZ;
  a.DEKLINATION = BOGEN_ZU_GRAD * r.abstand;  // degrees
  a.DEKL_LISTE[10] = a.DEKLINATION;
}

}  // namespace

bool MOND_BERECHNUNGEN(Zustand& a) {
  a.PI2 = 2 * std::numbers::pi;
  if (a.FINSTERNIS_FRAGE) return FINSTERNIS_BERECHNEN(a);
  MOND_POSITION(a);
  return false;
}

}  // namespace nb4::astro
