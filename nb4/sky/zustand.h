#pragma once
// Process-wide variables of this module, under their own names.
#include <cstdint>
#include <vector>

#include "nb4/grafik/zustand.h"

namespace nb4::sky {

struct Zustand {
  // ---- Planetarium projection and drawing (planetarium_himmel.h) ----
  bool SPIEGELN = false;                    // every drawn point (x, y) becomes (GetMaxX - x, GetMaxY - y)
  float BREITE_SIN = 0, BREITE_COS = 0;     // of the latitude, set when the planetarium starts
  int16_t BLICK_AZIMUT = 180;               // cartesian viewing azimuth, degrees from north through east
  int16_t HORIZONT_ZEILE = 160;             // cartesian: screen row of altitude 0
  int16_t X_ACHSEN_FAKTOR = 3;              // cartesian: columns per degree before B_F; 3 in polar pictures
  double Y_ACHSEN_FAKTOR = 3;               // cartesian: rows per degree, Rd(X_ACHSEN_FAKTOR * B_F)
  int16_t RECHTER_RAND = 0;                 // cartesian: columns the strip is shifted left by
  float POLARFAKTOR_Y = 0;                  // polar: 1.8, 3.6 or 7.2 rows per degree of zenith distance
  int16_t MITTE_X = 0, MITTE_Y = 0;         // polar: the zenith on the screen
  bool FIGUREN_AN = false;                  // constellation figure lines are drawn
  char GITTER = 'N';                        // cartesian grid: 'J' on, 'N' off
  bool AZIMUT_UND_HOEHE_BERECHNET = false;  // AZI_LISTE, HOEHE_LISTE belong to the observation
  // ---- end of planetarium projection ----

  // ---- Planetarium interaction (planetarium.h) ----
  bool NICHT_LOESCHEN = false;  // the next picture is drawn over the present one
  bool ZEIT_GEAENDERT = false;  // a time step happened in this call
  char LETZTER_BEFEHL = ' ';    // the command the present picture follows
  int32_t TAG_VERSATZ = 0;      // days the time steps took the clock time past midnight
  // The planetarium's input and identification step.
  grafik::Identifizierung EINGABE;
  // The buttons, built on page 1 (each ImageSize bytes of its rectangle).
  std::vector<uint8_t> P3, P4, P5, P6, P7, P8, P9;
  // ---- end of planetarium interaction ----
};

}  // namespace nb4::sky
