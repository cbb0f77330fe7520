#pragma once
// Process-wide variables of this module, under their own names.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  ZEIGER P1 = nullptr;      // the loader's tail cursor
  ZEIGER P2 = nullptr;      // cursor of every pass over the stars
  ZEIGER P2_NEU = nullptr;  // the star after P2 (figure lines); never owns a node
  int16_t I = 0;            // star counter of the loader and the star passes (not the body index)
  std::vector<std::unique_ptr<STERN>> STERN_KNOTEN;  // owns every node ever allocated
  std::string DATENORDNER = plattform::Datenordner();  // where the installed program keeps STERNE.DAT
  // ---- end of star catalogue ----

  // ---- Star symbols (stern_symbol.h), shared by the planetarium and the ecliptic chart ----
  int16_t X_KOORDINATE = 0;    // screen column of the point being drawn
  int16_t Y_KOORDINATE = 0;    // screen row of the same
  char K_P = 'K';              // planetarium picture type: 'K' cartesian, 'P' polar
  double POLARFAKTOR_X = 0;    // polar: 2.5, 5.0 or 10.0 px per degree before B_F; 0 otherwise
  uint16_t PIXELFARBE = 15;    // colour of the single pixels of faint stars
  // ---- end of star symbols ----
};

}  // namespace nb4::sky
