#pragma once
// Mean orbital elements of the Sun (the Earth's orbit seen from the Earth)
// and the planets for the time T, with the long-period corrections of
// Jupiter and Saturn. Each procedure sets I first; BAHNELEMENTE follows.
#include <array>

#include "nb4/astro/zustand.h"
#include "platform/tabelle.h"

namespace nb4::astro {

// Reads T, T2, T3 (and JJ for Jupiter and Saturn); writes I and the mean
// elements of the date: MITTL_HELIOZENTR_LAENGE, MITTL_ANOMALIE,
// BAHN_NEIGUNG, KNOTEN_LAENGE (radians), NUM_EXZENTR and GR_HALBACHSE (AU).
// The cubics in T from 1900.0 of Meeus, Astronomical Formulae for
// Calculators (the predecessor of Astronomical Algorithms, ch. 31), Pluto at
// fixed elements.
void SONNE(Zustand& a);
void MERKUR(Zustand& a);
void VENUS(Zustand& a);
void MARS(Zustand& a);
void JUPITER(Zustand& a);
void SATURN(Zustand& a);
void URANUS(Zustand& a);
void NEPTUN(Zustand& a);
void PLUTO(Zustand& a);

// The procedures by body index 1..9, for the drivers and the views.
using KoerperElemente = void (*)(Zustand&);
inline constexpr plattform::Tabelle<KoerperElemente, 10> KOERPER = {nullptr, SONNE,  MERKUR, VENUS,  MARS,
                                                                    JUPITER, SATURN, URANUS, NEPTUN, PLUTO};

// The long-period correction to the mean longitude of Jupiter or Saturn
// (radians) for the astronomical year `jahr` (-2000..3000), from the tables
// in tenths of a degree every 50 years.
enum class Stoerungstafel { Jupiter, Saturn };
double STOERUNG_BERECHNEN(int jahr, Stoerungstafel tafel);

}  // namespace nb4::astro
