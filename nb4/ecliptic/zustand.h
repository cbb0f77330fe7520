#pragma once
// Process-wide variables of this module, under their own names.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace nb4::ecliptic {

// A saved graphics image (GetImage/PutImage); empty when released.
using BILD = std::vector<uint8_t>;

struct Zustand {
  // ---- Printer hooks (drucken.h) ----
  bool JETZT_WIRD_GEDRUCKT = false;  // the planetarium prints its next picture
  // ---- end of printer hooks ----

  // ---- Input and identification step (identifizierung.h), shared with the planetarium ----
  char CH = ' ';              // the command on return; ' ' for an identification or nothing
  bool ENDE = false;          // the caller has to act on CH
  uint16_t XX = 400, YY = 280;          // pointer: crosshair centre or the last mouse release
  uint16_t XX_ALT = 400, YY_ALT = 280;  // where the crosshair was drawn last
  bool PLANETARIUM = false;   // the planetarium calls, not the ecliptic chart
  bool INFOS_ZEIGEN = false;  // the planetarium shows its button panel
  int16_t X1 = 0, Y1 = 0;     // top-left corner of the info box of the current view
  int16_t X2 = 0, Y2 = 0;     // far corner of the rectangle the box image is built from
  // Images of the identification; the planetarium builds P2_BILD, FADENKREUZ,
  // ORIGINAL and P10 itself with these size variables.
  BILD P2_BILD, FADENKREUZ, ORIGINAL, P10;
  uint32_t GROESSE_2 = 0, FADENKREUZ_GROESSE = 0;
  // ---- end of identification ----
};

}  // namespace nb4::ecliptic
