#pragma once
// Process-wide variables of this module, under their own names.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nb4/ecliptic/zustand.h"
#include "nb4/sky/stern.h"
#include "platform/installation.h"

namespace nb4::sky {

struct Zustand {
  // ---- Graphics mode and screen pages (graphikmodus.h) ----
  bool GRAPHIK_AN = false;         // the graphics screen is up
  int16_t GR = 0;                  // graphics driver number
  int16_t MO = 0;                  // graphics mode number
  int16_t FEHLERCODE = 0;          // GraphResult of the last graphics start
  double B_F = 0;                  // horizontal scale factor GetMaxX / 720 of layouts made 720 wide
  int16_t STERNE = 0;              // stars every star pass uses, from the head of the list
  std::function<void()> ALT_EXIT;  // exit procedure installed before ALLGEMEINER_FEHLER
  // ---- end of graphics mode ----

  // ---- Star catalogue and star list (sternkatalog.h) ----
  ZEIGER WURZEL = nullptr;  // head node: holds the header line, is no star
  ZEIGER P1 = nullptr;      // the loader's tail cursor: the last star read without fault
  int16_t I = 0;            // the loader's star counter: the number of the star at P1 (not the body index)
  std::vector<std::unique_ptr<STERN>> STERN_KNOTEN;  // owns every node ever allocated
  std::string DATENORDNER = plattform::Datenordner();  // where the installed program keeps STERNE.DAT
  // ---- end of star catalogue ----

  // ---- Star symbols (stern_symbol.h), shared by the planetarium and the ecliptic chart ----
  int16_t X_KOORDINATE = 0;    // screen column of the body a data sheet marked in the chart
  int16_t Y_KOORDINATE = 0;    // screen row of the same
  char K_P = 'K';              // planetarium picture type: 'K' cartesian, 'P' polar
  double POLARFAKTOR_X = 0;    // polar: 2.5, 5.0 or 10.0 px per degree before B_F; 0 otherwise
  uint16_t PIXELFARBE = 15;    // colour of the single pixels of faint stars
  // ---- end of star symbols ----

  // ---- Planetarium projection and drawing (planetarium_himmel.h) ----
  bool SPIEGELN = false;        // every drawn point (x, y) becomes (GetMaxX - x, GetMaxY - y)
  float BREITE_SIN = 0, BREITE_COS = 0;  // of the latitude, set when the planetarium starts
  int16_t BLICK_AZIMUT = 180;   // cartesian viewing azimuth, degrees from north through east
  int16_t HORIZONT_ZEILE = 160; // cartesian: screen row of altitude 0
  int16_t X_ACHSEN_FAKTOR = 3;  // cartesian: columns per degree before B_F; 3 in polar pictures
  double Y_ACHSEN_FAKTOR = 3;   // cartesian: rows per degree, Rd(X_ACHSEN_FAKTOR * B_F)
  int16_t RECHTER_RAND = 0;     // cartesian: columns the strip is shifted left by
  float POLARFAKTOR_Y = 0;      // polar: 1.8, 3.6 or 7.2 rows per degree of zenith distance
  int16_t MITTE_X = 0, MITTE_Y = 0;  // polar: the zenith on the screen
  bool FIGUREN_AN = false;      // constellation figure lines are drawn
  char GITTER = 'N';            // cartesian grid: 'J' on, 'N' off
  bool KOPIE_LINKS = false, KOPIE_RECHTS = false;  // the copy 360 degrees left / right is drawn
  bool AZIMUT_UND_HOEHE_BERECHNET = false;  // AZI_LISTE, HOEHE_LISTE belong to the observation
  // ---- end of planetarium projection ----

  // ---- Planetarium interaction (planetarium.h) ----
  bool NICHT_LOESCHEN = false;  // the next picture is drawn over the present one
  bool ZEIT_GEAENDERT = false;  // a time step happened in this call
  char LETZTER_BEFEHL = ' ';    // the command the present picture follows
  int32_t TAG_VERSATZ = 0;  // days the time steps took the clock time past midnight
  // The planetarium's input and identification step.
  ecliptic::Identifizierung EINGABE;
  // The buttons, built on page 1 (each ImageSize bytes of its rectangle).
  std::vector<uint8_t> P3, P4, P5, P6, P7, P8, P9;
  // ---- end of planetarium interaction ----
};

}  // namespace nb4::sky
