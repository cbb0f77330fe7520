#pragma once
// The planetarium's sky: every star turned into azimuth and altitude, the
// cartesian strip and the polar all-sky projection, their frames, the stars
// with their figure lines and the symbols of Sun, Moon and planets.
#include <cstdint>

#include "nb4/kontext.h"

namespace nb4::sky {

// A screen point before the 16-bit store: far-off projections (a strip of
// 103 columns a degree) do not fit 16 bits.
struct Punkt {
  int32_t x, y;
};

// REKTASZ (hours, left there in radians) and DEKL_BOGEN (radians) to
// AZIMUT_GRAD and HOEHE_GRAD for STERN_ZEIT and the latitude.
void STERN_AZIMUT_GENAU(Kontext& k);
// The same for the star at P2 from its stored REKT_NEU, SIN and COS.
void STERN_AZIMUT_SCHNELL(Kontext& k);

// AZI_LISTE and HOEHE_LISTE of the first STERNE stars (precessed positions
// before 1900 and after 2100); the percentage at (57, 19) while in text mode.
void STERNE_HORIZONT(Kontext& k);

// Azimuth and altitude in degrees to the screen, not mirrored.
Punkt KartesischerPunkt(const Zustand& s, double azimut, double hoehe);
Punkt PolarerPunkt(const Zustand& s, double azimut, double hoehe);
// The point as SPIEGELN shows it.
Punkt Gespiegelt(const Kontext& k, Punkt p);

// One star at (X_KOORDINATE, Y_KOORDINATE), shifted by `verschiebung` degrees
// (the cartesian copies), and its figure line to the next star.
void STERN_ZEICHNEN(Kontext& k, double verschiebung);
void STERNE_KARTESISCH(Kontext& k);
void STERNE_POLAR(Kontext& k);
void PLANETEN_EINTRAGEN(Kontext& k);

// Frame, scales, grid and the stars of each picture type.
void KARTESISCHER_RAHMEN(Kontext& k);
void POLARER_RAHMEN(Kontext& k);

// The picture without the info panel: the outer frame, the sky of K_P and the bodies.
void HIMMEL_ZEICHNEN(Kontext& k);

}  // namespace nb4::sky
