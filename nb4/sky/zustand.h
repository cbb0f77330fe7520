#pragma once
// Process-wide variables of this module, under their own names.
#include <cstdint>
#include <functional>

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
};

}  // namespace nb4::sky
