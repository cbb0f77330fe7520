#pragma once
// The time of the observation: a view that steps its copy of the observation
// keeps it to go back to the starting instant.
#include "nb4/astro/zustand.h"

namespace nb4::astro {

struct Zeitpunkt {
  double JULIANISCHES_DATUM = 0;  // ephemeris time, Julian days
  double WELTZEIT_JD = 0;         // universal time, Julian days
  double SUMME = 0;               // day number of the date
  double T = 0;                   // Julian centuries since 1900.0
  double DT = 0;                  // delta T
  double EP = 0;                  // obliquity of the ecliptic
};

inline Zeitpunkt ZeitpunktMerken(const Zustand& a) {
  return {a.JULIANISCHES_DATUM, a.WELTZEIT_JD, a.SUMME, a.T, a.DT, a.EP};
}

inline void ZeitpunktZurueck(Zustand& a, const Zeitpunkt& z) {
  a.JULIANISCHES_DATUM = z.JULIANISCHES_DATUM;
  a.WELTZEIT_JD = z.WELTZEIT_JD;
  a.SUMME = z.SUMME;
  a.T = z.T;
  a.DT = z.DT;
  a.EP = z.EP;
}

}  // namespace nb4::astro
