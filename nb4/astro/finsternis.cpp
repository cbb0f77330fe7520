#include "nb4/astro/finsternis.h"

#include <cmath>
#include <numbers>

#include "nb4/astro/bahnelemente.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/mond.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/winkel.h"

namespace nb4::astro {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double ZWEI_STUNDEN_IN_JAHRHUNDERTEN = 2.2815423226100845e-06;  // 2 / 24 / 36525

// Moon and Sun at one instant, radians.
struct Stellung {
  MondArgumente g;
  double mond_parallaxe;
  Richtung mond, sonne;
};

Stellung StellungBerechnen(double t) {
  Stellung s;
  s.g = MOND_GRUNDWERTE(t);
  const double grundparallaxe = MondGrundparallaxe(s.g);
  MOND_ARGUMENTE_REDUZIEREN(s.g);
  const MondSummen summen = MOND_REIHEN_SUMMIEREN(s.g);
  s.mond_parallaxe = summen.parallaxe + grundparallaxe;
  const SinCos schiefe = SinCosVon(Schiefe(t));
  s.mond = MOND_REKT_DEKL(summen.laenge, summen.breite, schiefe);
  s.sonne = MOND_REKT_DEKL(s.g.sonne_laenge, 0, schiefe);
  return s;
}

// The full Moon's T (centuries, ephemeris time) for a Julian date.
double Jahrhunderte(double jd) { return (jd - EPOCHE_1900_JD) / TAGE_JE_JAHRHUNDERT; }

}  // namespace

double FinsternisGroesse(double vm_jul_dat, double vm_t) {
  // Move by the Sun-Moon distance in right ascension at the mean synodic rate
  // until the opposition is reached. The step is
  // absolute: T passes through 0 in 1900.
  double tage = 0;  // from vm_jul_dat
  double t = vm_t;
  Stellung s = StellungBerechnen(t);
  for (int schritt = 0; schritt < 100; ++schritt) {
    const double x = NichtVoraus(s.sonne.winkel - s.mond.winkel, ZWEI_PI);
    tage += (PI + x) / MOND_ELONGATION_BOGEN_JE_TAG_FINSTERNIS;
    const double vorher = t;
    t = Jahrhunderte(vm_jul_dat + tage);
    s = StellungBerechnen(t);
    if (std::abs(t - vorher) < 1e-8) break;
  }

  // Sun: distance factor, parallax and semidiameter (radians).
  const double e = s.g.sonne_e, m = s.g.M;
  const double rho = Radiusvektor(1, e, std::cos(m), std::cos(2 * m), std::cos(3 * m));
  const double sonne_parallaxe = 4.259e-05 / rho;
  const double sonne_halbmesser = 0.00466 / rho;
  const double mond_halbmesser = MONDRADIUS_IN_ERDRADIEN_FINSTERNIS * s.mond_parallaxe;

  // Hourly motions from two hours later.
  const Stellung s2 = StellungBerechnen(t + ZWEI_STUNDEN_IN_JAHRHUNDERTEN);
  const double a_mond = Differenz(s2.mond.winkel, s.mond.winkel, ZWEI_PI) / 2;
  const double b_mond = (s2.mond.abstand - s.mond.abstand) / 2;
  const double a_sonne = Differenz(s2.sonne.winkel, s.sonne.winkel, ZWEI_PI) / 2;
  const double b_sonne = (s2.sonne.abstand - s.sonne.abstand) / 2;

  // Least distance of the Moon's centre from the axis of the Earth's shadow.
  const double kernschatten = 1.02 * (sonne_parallaxe + s.mond_parallaxe - sonne_halbmesser);
  const double psi = std::atan2(-(b_mond + b_sonne), (a_mond - a_sonne) * std::cos(s.sonne.abstand));
  const double abstand = std::abs(std::cos(psi) * (s.sonne.abstand + s.mond.abstand));
  return (mond_halbmesser + kernschatten - abstand) / (2 * mond_halbmesser);
}

}  // namespace nb4::astro
