#pragma once
// The planetarium's sky: every star turned into azimuth and altitude, the
// cartesian strip and the polar all-sky projection, their frames, the stars
// with their figure lines and the symbols of Sun, Moon and planets.
#include <cstdint>

#include "nb4/astro/zustand.h"
#include "nb4/grafik/stern.h"
#include "nb4/kontext_vorwaerts.h"
#include "nb4/sky/zustand.h"
#include "platform/tabelle.h"

namespace nb4::sky {

// A screen point before the 16-bit store: far-off projections (a strip of
// 103 columns a degree) do not fit 16 bits.
struct Punkt {
  int32_t x, y;
};

// Azimuth (from north through east) and altitude, degrees.
struct Horizontort {
  double azimut_grad, hoehe_grad;
};

// Right ascension (hours) and declination (radians) at the sidereal time
// (hours) and the latitude of BREITE_SIN and BREITE_COS.
Horizontort STERN_AZIMUT_GENAU(const Zustand& s, double sternzeit_stunden, double rekt_stunden, double dekl_bogen);
// The same for a star from its stored REKT_NEU, SIN and COS at the sidereal time in radians.
Horizontort STERN_AZIMUT_SCHNELL(const Zustand& s, float sternzeit_bogen, const grafik::STERN& stern);

// AZI_LISTE and HOEHE_LISTE of the first STERNE stars for the observation `a`
// (precessed positions before 1900 and after 2100; in the exact theory always,
// with nutation, the latitude as the sheets take it, and refracted); the
// percentage at (57, 19) while in text mode.
void STERNE_HORIZONT(Kontext& k, const astro::Zustand& a);

// Azimuth and altitude in degrees to the screen, not mirrored.
Punkt KartesischerPunkt(const Kontext& k, double azimut, double hoehe);
Punkt PolarerPunkt(const Kontext& k, double azimut, double hoehe);
// The point as SPIEGELN shows it.
Punkt Gespiegelt(const Kontext& k, Punkt p);

// Star number `nummer` at the screen place p before mirroring, shifted by
// `verschiebung` degrees (the cartesian copies), its place for the
// identification and its figure line to the next star.
void STERN_ZEICHNEN(Kontext& k, const grafik::Nummeriert& stern, Punkt p, double verschiebung);
void STERNE_KARTESISCH(Kontext& k);
void STERNE_POLAR(Kontext& k);
// Azimuth and altitude of the ten bodies (index 1 Sun .. 10 Moon) of the
// observation `a`: in the exact theory as the sheets give them (refracted, the
// Moon seen from the observer's place), else the tables' places turned at the
// sidereal time.
plattform::Tabelle<Horizontort, 11> KOERPER_IM_HORIZONT(const Zustand& s, const astro::Zustand& a);
// Sun, planets and Moon of the observation `a` where KOERPER_IM_HORIZONT has them.
void PLANETEN_EINTRAGEN(Kontext& k, const astro::Zustand& a);

// Frame, scales, grid and the stars of each picture type.
void KARTESISCHER_RAHMEN(Kontext& k);
void POLARER_RAHMEN(Kontext& k);

// The picture without the info panel: the outer frame, the sky of K_P and
// the bodies of the observation `a`.
void HIMMEL_ZEICHNEN(Kontext& k, const astro::Zustand& a);

}  // namespace nb4::sky
