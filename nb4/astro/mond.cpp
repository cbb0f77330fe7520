/*
 * Evaluates truncated trigonometric series for the Moon at a time T. MOND_GRUNDWERTE builds the
 * arguments as polynomials in T with small periodic terms; they are then reduced, and one sine and
 * cosine of each serves every row of the three tables. MondOrtZur and MOND_BERECHNUNGEN both run
 * this chain through MondReihen and then turn ecliptic into equatorial coordinates. The first
 * returns the place and leaves the state alone, the second writes its results into Zustand.
 */
#include "nb4/astro/mond.h"

#include <array>
#include <cmath>

#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/mond_reihen.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/sinus_kosinus.h"
#include "nb4/astro/winkel.h"

namespace nb4::astro {

namespace {

// sin and cos of k M', k M, k F and k D for |k| up to GROESSTER_FAKTOR, from
// the reduced arguments.
struct Grundwinkel {
  explicit Grundwinkel(const MondArgumente& g)
      : m_strich(SinCosVon(g.M_strich)), m(SinCosVon(g.M)), f(SinCosVon(g.F)), d(SinCosVon(g.D)) {}
  Vielfache<GROESSTER_FAKTOR> m_strich, m, f, d;
};

template <std::size_t N>
constexpr bool FaktorenImBereich(const std::array<Term, N>& reihe) {
  for (const Term& t : reihe)
    for (const int8_t k : {t.m_strich, t.m, t.f, t.d})
      if (k < -GROESSTER_FAKTOR || k > GROESSTER_FAKTOR) return false;
  return true;
}
// Vielfache holds entries 0 to GROESSTER_FAKTOR and does not check its index, so a row with a
// multiplier of 5 would read past the table. This stops the build instead.
static_assert(FaktorenImBereich(LAENGE) && FaktorenImBereich(BREITE) && FaktorenImBereich(PARALLAXE));

// The angle m' M' + m M + f F + d D of a row by the addition theorems.
SinCos Argument(const Term& t, const Grundwinkel& w) {
  // A multiplier of 0 yields sine 0 and cosine 1, which leaves the sum unchanged. The row
  // {0.022235, -1, 0, 0, 2} thus gives the angle 2 D - M'.
  return Summe(Summe(w.m_strich[t.m_strich], w.m[t.m]), Summe(w.f[t.f], w.d[t.d]));
}

// The sum of coefficient x sine (or cosine, as `anteil` chooses) over the rows.
template <std::size_t N>
double Reihe(const std::array<Term, N>& reihe, const MondArgumente& g, const Grundwinkel& w, double SinCos::*anteil) {
  double summe = 0;
  for (const Term& t : reihe) summe += (t.e ? t.koeffizient * g.E : t.koeffizient) * (Argument(t, w).*anteil);
  return summe;
}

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
  const Vielfache<3> sonne(SinCosVon(ms));
  // Mean longitude plus the equation of the centre, in powers of the eccentricity up to the third.
  // At T = 0 the leading term reaches 1.9999728 x 0.01675 = 0.0335 radians.
  g.sonne_laenge = ls + 1.9999728 * es * sonne[1].sin + 1.25000481 * es * es * sonne[2].sin +
                   es * es * es * (1.08332587 * sonne[3].sin - 0.24993115 * sonne[1].sin);

  const double s_knoten = std::sin(knoten), s_g2 = std::sin(g2), s_g3 = std::sin(g3);
  // D and F start from the still uncorrected l_strich and carry their own periodic terms. Taken
  // after l_strich is corrected below, D would count the terms in s_knoten and s_g3 twice.
  g.D = l_strich - ls + 3.4907e-05 * s_knoten + 6.9813e-05 * s_g3 + 3.4907e-05 * s_g2;
  g.F = l_strich - knoten + 6.9813e-05 * s_g3 - 0.00043633 * s_knoten - 6.9813e-05 * std::sin(knoten + g1);
  l_strich += 3.4907e-05 * s_knoten + 6.9813e-05 * s_g3;
  g.M = ms - 3.4907e-05 * s_g2;
  m_strich += 5.236e-05 * s_knoten + 6.9813e-05 * s_g3 + 1.7453e-05 * s_g2;
  g.L_strich = l_strich;
  g.M_strich = m_strich;
  const Vielfache<3> mond(SinCosVon(m_strich));
  // Uses the corrected M'. LAENGE has no rows in M' alone, so the longitude is incomplete until l0
  // is added.
  g.l0 = 0.10978 * mond[1].sin + 0.0036652 * mond[2].sin + 0.00017453 * mond[3].sin;
  return g;
}

double MondGrundparallaxe(const MondArgumente& g) { return 0.0165945905 + 0.000904080553 * std::cos(g.M_strich); }

void MOND_ARGUMENTE_REDUZIEREN(MondArgumente& g) {
  g.D = EineUmdrehung(g.D);
  g.F = EineUmdrehung(g.F);
  g.M = EineUmdrehung(g.M);
  g.M_strich = EineUmdrehung(g.M_strich);
}

MondSummen MOND_REIHEN_SUMMIEREN(const MondArgumente& g) {
  MondSummen s{};
  const Grundwinkel w(g);
  s.laenge = EineUmdrehung(g.L_strich + Reihe(LAENGE, g, w, &SinCos::sin) + g.l0);
  s.breite = Reihe(BREITE, g, w, &SinCos::sin);
  s.parallaxe = Reihe(PARALLAXE, g, w, &SinCos::cos);
  // The Sun's longitude may span many turns, so the difference is reduced first and then made
  // non-negative, since the Moon's age is derived from it: 0.5 - 1.0 = -0.5 becomes 5.78.
  s.elongation = UmEineRunde(EineUmdrehung(s.laenge - g.sonne_laenge), ZWEI_PI);
  return s;
}

namespace {

// The series for T with the node and the mean parallax taken before the
// arguments are reduced.
struct MondReihenwerte {
  MondSummen summen;
  double knoten, grundparallaxe;
};

MondReihenwerte MondReihen(double t) {
  MondArgumente g = MOND_GRUNDWERTE(t);
  const double knoten = g.knoten;
  const double grundparallaxe = MondGrundparallaxe(g);
  // Changes g in place; L_strich, knoten and sonne_laenge stay unreduced.
  MOND_ARGUMENTE_REDUZIEREN(g);
  return {MOND_REIHEN_SUMMIEREN(g), knoten, grundparallaxe};
}

}  // namespace

MondOrt MondOrtZur(double t) {
  const MondSummen s = MondReihen(t).summen;
  const Richtung r = MOND_REKT_DEKL(s.laenge, s.breite, SinCosVon(Schiefe(t)));
  return {BOGEN_ZU_STUNDE * r.winkel, BOGEN_ZU_GRAD * r.abstand};
}

// Needs a.T set beforehand; the obliquity comes from the caller, whereas MondOrtZur derives it
// from t.
void MOND_BERECHNUNGEN(Zustand& a, const SinCos& schiefe) {
  const MondReihenwerte w = MondReihen(a.T);
  const MondSummen& s = w.summen;
  // May lie far outside one turn: at T = 1 it is about -29.2 radians.
  a.KNOTEN = w.knoten;
  a.MOND_ALTER = s.elongation / MOND_ELONGATION_BOGEN_JE_TAG;  // days, at the mean daily elongation
  a.MOND_TERMINATOR = Round(MOND_ELONGATION_GRAD_JE_TAG_TERMINATOR * a.MOND_ALTER);
  // The summed series holds only the deviations, so the mean parallax has to be added before
  // scaling.
  a.MOND_HALBM = MONDRADIUS_IN_ERDRADIEN * (s.parallaxe + w.grundparallaxe);
  const Richtung r = MOND_REKT_DEKL(s.laenge, s.breite, schiefe);
  a.REKTASZ = BOGEN_ZU_STUNDE * r.winkel;  // hours
  a.REKT_LISTE[10] = a.REKTASZ;
  a.DEKLINATION = BOGEN_ZU_GRAD * r.abstand;  // degrees
  a.DEKL_LISTE[10] = a.DEKLINATION;
}

void MOND_BERECHNUNGEN(Zustand& a) { MOND_BERECHNUNGEN(a, SinCosVon(a.EP)); }

}  // namespace nb4::astro
