#pragma once
// The bodies of the result tables in the exact theory: apparent geocentric
// places of date of the Sun, the planets and the Moon at one instant.
#include "nb4/astro/genau_horizont.h"
#include "nb4/astro/transformation.h"
#include "platform/tabelle.h"

namespace nb4::astro::genau {

// Given: a Julian date TT. Returned: by the body index (1 Sun, 2 Mercury ..
// 9 Pluto, 10 Moon; entry 0 unused) the apparent geocentric place of date
// (light time, annual aberration, precession and nutation), radians, and the
// light-time distance, au.
plattform::Tabelle<Aequatorial, 11> ScheinbareOrte(double jd_tt);
// The same for one body (index 1 to 10).
Aequatorial ScheinbarerKoerperort(int koerper, double jd_tt);
// The same for the Sun and the Moon at once, the instant's frame and the
// Earth taken once (the elongation of the phase searches).
struct SonneUndMond {
  Aequatorial sonne, mond;
};
SonneUndMond ScheinbareSonneUndMond(double jd_tt);

// The Moon's and the Sun's geocentric vectors (au, axes of the mean equator
// of J2000) for a Julian date TT: the Moon's geometric, the Sun's as its light
// left it (without aberration), as the eclipse geometry takes them.
Vektor MondVektor(double jd_tt);
Vektor SonnenVektor(double jd_tt);

// Longitude and latitude on the true ecliptic of date, radians.
struct Ekliptikal {
  double laenge, breite;
};
// Given: an apparent place of date and its Julian date TT. Returned: the same
// direction on the true ecliptic and equinox of date.
Ekliptikal EkliptikalDesDatums(const Aequatorial& ort, double jd_tt);
// The same on the ecliptic of a true obliquity already at hand (WahreSchiefe
// of the instant, radians).
Ekliptikal AufDerEkliptik(const Aequatorial& ort, double wahre_schiefe);
// The same for the places of one instant (ScheinbareOrte), the nutation taken
// once.
plattform::Tabelle<Ekliptikal, 11> EkliptikalDesDatums(const plattform::Tabelle<Aequatorial, 11>& orte, double jd_tt);

}  // namespace nb4::astro::genau
