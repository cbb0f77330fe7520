#pragma once
// The time of the observation, kept while a view steps through time in the
// shared state and put back before the view returns.
#include "nb4/astro/zustand.h"

namespace nb4::astro {

struct Zeitpunkt {
  double JULIANISCHES_DATUM = 0;  // ephemeris time, Julian days
  double SUMME = 0;               // day number of the date
  double T = 0;                   // Julian centuries since 1900.0
  double DT = 0;                  // delta T
  double EP = 0;                  // obliquity of the ecliptic
};

inline Zeitpunkt ZeitpunktMerken(const Zustand& a) { return {a.JULIANISCHES_DATUM, a.SUMME, a.T, a.DT, a.EP}; }

inline void ZeitpunktZurueck(Zustand& a, const Zeitpunkt& z) {
  a.JULIANISCHES_DATUM = z.JULIANISCHES_DATUM;
  a.SUMME = z.SUMME;
  a.T = z.T;
  a.DT = z.DT;
  a.EP = z.EP;
}

// Keeps the observation time of `a` from its construction and puts it back
// when it goes out of scope, on every path out of a view; Zurueck() puts it
// back before that.
class ZeitpunktWache {
 public:
  explicit ZeitpunktWache(Zustand& a) : a_(a), gemerkt_(ZeitpunktMerken(a)) {}
  ~ZeitpunktWache() { Zurueck(); }
  ZeitpunktWache(const ZeitpunktWache&) = delete;
  ZeitpunktWache& operator=(const ZeitpunktWache&) = delete;

  void Zurueck() const { ZeitpunktZurueck(a_, gemerkt_); }
  const Zeitpunkt& Gemerkt() const { return gemerkt_; }

 private:
  Zustand& a_;
  const Zeitpunkt gemerkt_;
};

}  // namespace nb4::astro
