#pragma once
// The Moon's apparent place from a truncated series: ecliptic longitude and
// latitude, right ascension and declination, parallax and semidiameter,
// age and terminator. The steps are shared with the eclipse search.
#include "nb4/astro/sinus_kosinus.h"
#include "nb4/astro/transformation.h"
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// Fundamental arguments for T (Julian centuries since JD 2415020.0), radians.
struct MondArgumente {
  double L_strich;      // mean longitude of the Moon, corrected
  double M_strich;      // mean anomaly of the Moon, corrected
  double D;             // mean elongation
  double F;             // argument of latitude
  double M;             // mean anomaly of the Sun
  double knoten;        // ascending node, not reduced
  double E;             // eccentricity factor of the terms in M
  double sonne_e;       // eccentricity of the Earth's orbit
  double sonne_laenge;  // true longitude of the Sun, not reduced
  double l0;            // longitude terms in M' alone
};

// The three series summed: longitude and latitude of the Moon and the
// parallax terms, radians; the elongation from the Sun in 0..2 pi.
struct MondSummen {
  double laenge, breite, parallaxe, elongation;
};

// The arguments with their periodic terms, for T in Julian centuries since
// JD 2415020.0: the truncated series after Brown's theory in Meeus,
// Astronomical Formulae for Calculators (Astronomical Algorithms, 2nd ed.,
// ch. 47, has the later theory for T from 2000).
MondArgumente MOND_GRUNDWERTE(double t);
void MOND_ARGUMENTE_REDUZIEREN(MondArgumente& g);  // D, F, M, M' into one turn
// The series of mond_reihen.h summed by the addition theorems.
MondSummen MOND_REIHEN_SUMMIEREN(const MondArgumente& g);
// Mean horizontal parallax of the Moon for the corrected M', radians.
double MondGrundparallaxe(const MondArgumente& g);
// Ecliptic (lambda, beta) to right ascension and declination, radians, for
// the obliquity given by its sine and cosine.
inline Richtung MOND_REKT_DEKL(double laenge, double breite, const SinCos& schiefe) {
  return AequatorialAusEkliptikal(laenge, breite, schiefe);
}

// The Moon's right ascension (hours) and declination (degrees) for T, with
// the obliquity of T: the place the search for its rise and set follows.
struct MondOrt {
  double rekt_stunden, dekl_grad;
};
MondOrt MondOrtZur(double t);

// The Moon for T and EP: REKTASZ (hours), DEKLINATION (degrees), entry 10 of
// REKT_LISTE (hours) and DEKL_LISTE (degrees), MOND_HALBM (semidiameter,
// radians: MONDRADIUS_IN_ERDRADIEN times the parallax), MOND_ALTER (days at
// the mean elongation rate), MOND_TERMINATOR (degrees), KNOTEN (radians).
// The drivers hand in the obliquity EP by its sine and cosine, which they
// share with the planets. The eclipse search is FinsternisGroesse.
void MOND_BERECHNUNGEN(Zustand& a, const SinCos& schiefe);
void MOND_BERECHNUNGEN(Zustand& a);

}  // namespace nb4::astro
