#include "nb4/astro/sonne_planeten.h"

#include <cstdint>

#include "nb4/astro/konstanten.h"
#include "platform/tabelle.h"

namespace nb4::astro {

namespace {

// Coefficients left out of an initializer are zero, so {1.0} is a constant and {} vanishes for
// every T.
struct Polynom {
  double c0 = 0, c1 = 0, c2 = 0, c3 = 0;
};

// Angles in radians, a in AU, T in Julian centuries since JD 2415020.0.
struct Elemente {
  Polynom L, M, i, knoten, e, a;
};

// Uranus and Neptune: L, M, e and a are the mean elements of the equinox of
// date (Meeus, Astronomical Algorithms, 2nd ed., table 31.A) taken to T from
// 1900; their i and node were of the date already. Pluto: the mean elements
// of the J2000 ecliptic for 1800-2050 (Standish, JPL, Keplerian elements for
// approximate positions of the major planets, table 1), L and the node
// carried to the equinox of date by the general precession in longitude
// 5029.0966" T + 1.11113" T^2, taken to T from 1900.
// clang-format off
constexpr plattform::Tabelle<Elemente, 10> ELEMENTE = {{{
    {},
    {{4.88168594, 628.331953, 5.28834765e-06},
     {6.25665633, 628.301948, -2.61799389e-06, -5.7596e-08},
     {},
     {},
     {0.01675, -4.18e-05, -1.3e-07},
     {1.0}},
    {{3.10982767, 2608.81469, 5.25344106e-06},
     {1.78512276, 2608.78754, 1.22173048e-07},
     {0.122173048, 3.31612559e-05, -3.14159266e-07},
     {0.822922745, 0.0206856424, 3.03687291e-06},
     {0.20561, 2.046e-05, -3e-08},
     {0.3871}},
    {{5.9824651, 1021.35293, 5.4105207e-06},
     {3.71057, 1021.32835, 2.24449343e-05},
     {0.0591666618, 1.74532926e-05, -1.74532926e-08},
     {1.32261051, 0.015706218, 7.15584995e-06},
     {0.00682, -4.77e-05, 9e-08},
     {0.72333}},
    {{5.12673016, 334.085612, 5.42797399e-06},
     {5.57667605, 334.053486, 3.15904596e-06},
     {0.0322885913, -1.22173048e-05, 2.26892804e-07},
     {0.851546145, 0.0134564886, -1.74532926e-08, -9.25024507e-08},
     {0.09331, 9.21e-05, -8e-08},
     {1.52369}},
    {{4.1547563, 52.9934672, 5.84685301e-06, -2.96705974e-08},
     {3.93275042, 52.9653673, -1.26012772e-05},
     {0.0228638133, -9.94837677e-05, 6.98131703e-08},
     {1.73555541, 0.0176365521, 6.14355899e-06, -1.48352987e-07},
     {0.04833, 0.0001642, -4.7e-07, -1.7e-09},
     {5.20256}},
    {{4.65234967, 21.3542763, 5.67232009e-06, -1.01229097e-07},
     {3.06252925, 21.3200957, -8.76155287e-06},
     {0.0434586985, -6.8067841e-05, -2.61799389e-07},
     {1.96855687, 0.0152402151, -2.6529004e-06, -9.25024507e-08},
     {0.05589, -0.0003455, -7.3e-07, 7e-10},
     {9.55475}},
    {{-2.021243942, 7.502532508, 5.304055597e-06},
     {-5.014817414, 7.47659775, 1.5680038e-06},
     {0.0134865474, 9.696e-06},
     {1.282641483, 0.0089109},
     {0.0464085917, -2.745e-05, 7.89e-08},
     {19.218446062}},
    {{1.474203953, 3.837676936, 5.389925796e-06},
     {0.6592335474, 3.812796796, -1.318072651e-06},
     {0.0310507776, -0.000155},
     {2.28077494, 0.0192277},
     {0.009449717, 6.033e-06},
     {30.110386869}},
    {{1.611367737, 2.558725274, 5.386910255e-06},
     {-2.27570536, 2.535063417},
     {0.2991488034, 8.408996e-07},
     {1.900997071, 0.02416441796, 5.386910255e-06},
     {0.2487756, 5.17e-05},
     {39.48243271, -0.00031596}},
}}};

// Long-period corrections in 0.1 degree of longitude: entry k belongs to the
// century from the year 100 k - 2000; p at its start, q at its middle.
struct Korrektur {
  int8_t p, q;
};

// The 51 entries reach from -2000 to 3000; of the last one only p counts, for the year 3000
// itself.
constexpr plattform::Tabelle<Korrektur, 51> UJ = {{{
    {0, 1},   {2, 1},   {1, -1},  {-2, -3}, {-4, -5}, {-6, -6}, {-5, -4}, {-3, -2}, {-1, 1},  {2, 3},
    {3, 3},   {2, 1},   {0, -2},  {-3, -4}, {-4, -5}, {-5, -4}, {-3, -2}, {-1, 1},  {2, 3},   {3, 3},
    {3, 3},   {1, 0},   {-1, -3}, {-3, -4}, {-4, -3}, {-3, -2}, {-1, 1},  {2, 3},   {3, 4},   {3, 3},
    {2, 1},   {0, -2},  {-3, -3}, {-3, -3}, {-3, -2}, {-1, 0},  {1, 2},   {3, 3},   {3, 3},   {2, 2},
    {1, -1},  {-2, -3}, {-3, -3}, {-3, -3}, {-2, -1}, {0, 1},   {2, 3},   {3, 3},   {3, 2},   {1, 0},
    {-1, -1},
}}};

constexpr plattform::Tabelle<Korrektur, 51> US = {{{
    {-7, -7}, {-6, -4}, {-1, 2},  {5, 8},   {10, 12}, {12, 11}, {9, 7},   {4, 1},   {-2, -4}, {-6, -7},
    {-8, -6}, {-5, -2}, {1, 4},   {7, 9},   {10, 10}, {10, 8},  {5, 3},   {0, -3},  {-5, -7}, {-8, -8},
    {-7, -5}, {-3, 0},  {3, 6},   {8, 9},   {8, 8},   {6, 4},   {1, -2},  {-5, -7}, {-8, -9}, {-8, -7},
    {-5, -2}, {1, 4},   {6, 8},   {8, 8},   {7, 5},   {3, 0},   {-3, -5}, {-7, -8}, {-8, -7}, {-6, -4},
    {-1, 2},  {4, 6},   {8, 8},   {7, 6},   {4, 2},   {-1, -3}, {-5, -7}, {-8, -8}, {-7, -5}, {-3, 0},
    {2, 2},
}}};
// clang-format on

double Wert(const Polynom& p, const Zustand& a) { return p.c0 + p.c1 * a.T + p.c2 * a.T2 + p.c3 * a.T3; }

void ElementeSetzen(Zustand& a, int16_t koerper) {
  const Elemente& el = ELEMENTE[koerper];
  a.I = koerper;
  // The angles are not reduced to one turn: Mercury's L at T = 1 is about 2611.92 radians.
  a.MITTL_HELIOZENTR_LAENGE = Wert(el.L, a);
  a.MITTL_ANOMALIE = Wert(el.M, a);
  a.NUM_EXZENTR = Wert(el.e, a);
  a.GR_HALBACHSE = Wert(el.a, a);
  // For the Sun, BAHN_NEIGUNG and KNOTEN_LAENGE keep whatever they held before.
  if (koerper > 1) {  // the Sun's orbit lies in the ecliptic
    a.BAHN_NEIGUNG = Wert(el.i, a);
    a.KNOTEN_LAENGE = Wert(el.knoten, a);
  }
}

// Jupiter or Saturn: the mean longitude gets its correction AF inside the
// years of the tables.
void Korrigiert(Zustand& a, Stoerungstafel tafel) {
  if (a.JJ < -2000 || a.JJ > 3000) return;
  a.AF = STOERUNG_BERECHNEN(a.JJ, tafel);
  a.MITTL_HELIOZENTR_LAENGE += a.AF;
}

}  // namespace

double STOERUNG_BERECHNEN(int jahr, Stoerungstafel tafel) {
  // Piecewise linear in the year between values every 50 years.
  const auto& tabelle = tafel == Stoerungstafel::Jupiter ? UJ : US;
  const int jahre = jahr + 2000;
  const int k = jahre / 100;
  const int rest = jahre % 100;  // F = rest / 100
  double w0, w1, f;
  if (rest <= 50) {
    w0 = tabelle[k].p;
    w1 = tabelle[k].q;
    f = rest / 50.0;
  } else {
    w0 = tabelle[k].q;
    w1 = tabelle[k + 1].p;
    f = (rest - 50) / 50.0;
  }
  const double c = w0 + f * (w1 - w0);  // 0.1 degree
  return ZEHNTELGRAD_ZU_BOGEN * c;
}

void SONNE(Zustand& a) { ElementeSetzen(a, 1); }
void MERKUR(Zustand& a) { ElementeSetzen(a, 2); }
void VENUS(Zustand& a) { ElementeSetzen(a, 3); }
void MARS(Zustand& a) { ElementeSetzen(a, 4); }
void JUPITER(Zustand& a) {
  ElementeSetzen(a, 5);
  Korrigiert(a, Stoerungstafel::Jupiter);
}
void SATURN(Zustand& a) {
  ElementeSetzen(a, 6);
  Korrigiert(a, Stoerungstafel::Saturn);
}
void URANUS(Zustand& a) { ElementeSetzen(a, 7); }
void NEPTUN(Zustand& a) { ElementeSetzen(a, 8); }
void PLUTO(Zustand& a) { ElementeSetzen(a, 9); }

}  // namespace nb4::astro
