#pragma once
// Process-wide variables of what the graphical views share: the graphics
// mode, the star list, the star symbols, the print hooks, the mouse and the
// input and identification step.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nb4/grafik/stern.h"
#include "nb4/kontext_vorwaerts.h"
#include "platform/installation.h"

namespace nb4::grafik {

// A saved graphics image (GetImage/PutImage); empty when released.
using BILD = std::vector<uint8_t>;

// A screen column and row.
struct Punkt {
  int16_t x, y;
};

// What the input and identification step (identifizierung.h) takes from
// and gives back to the view that calls it; the planetarium and the chart
// each own one.
struct Identifizierung {
  char CH = ' ';                        // the command on return; ' ' for an identification or nothing
  bool ENDE = false;                    // the caller has to act on CH
  uint16_t XX = 400, YY = 280;          // pointer: crosshair centre or the last mouse release
  uint16_t XX_ALT = 400, YY_ALT = 280;  // where the crosshair was drawn last
  bool PLANETARIUM = false;             // the planetarium calls, not the ecliptic chart
  bool INFOS_ZEIGEN = false;            // the planetarium shows its button panel
  int16_t X1 = 0, Y1 = 0;               // top-left corner of the info box of the view
  int16_t X2 = 0, Y2 = 0;               // far corner of the rectangle the box image is built from
  // The view's images for the step, built with these size variables.
  BILD P2_BILD, FADENKREUZ, ORIGINAL, P10;
  uint32_t GROESSE_2 = 0, FADENKREUZ_GROESSE = 0;
};

// What a data sheet marks in the display-only chart.
struct Markierung {
  int16_t koerper;         // index of the result tables (nb4/astro/koerper_namen.h)
  std::string name;        // written into the info box
  int kleinster_ring;      // radius of the innermost of the four yellow rings
  bool stern;              // a star: the observation data are written again after the name
  bool sterne_des_datums;  // the marked place is of the equinox of the date: so are the stars
};

struct Zustand {
  // ---- Graphics mode and screen pages (graphikmodus.h) ----
  bool GRAPHIK_AN = false;  // the graphics screen is up
  int16_t MO = 0;           // graphics mode number
  int16_t FEHLERCODE = 0;   // GraphResult of the last graphics start
  double B_F = 0;           // horizontal scale factor GetMaxX / 720 of layouts made 720 wide
  int16_t STERNE = 0;       // stars every star pass uses, from the head of the list
  // ---- end of graphics mode ----

  // ---- Star catalogue and star list (sternkatalog.h) ----
  ZEIGER WURZEL = nullptr;  // head node: holds the header line, is no star
  ZEIGER P1 = nullptr;      // the loader's tail cursor: the last star read without fault
  int16_t I = 0;            // the loader's star counter: the number of the star at P1 (not the body index)
  std::vector<std::unique_ptr<STERN>> STERN_KNOTEN;    // owns every node ever allocated
  std::string DATENORDNER = plattform::Datenordner();  // where the installed program keeps STERNE.DAT
  // ---- end of star catalogue ----

  // ---- Star symbols (stern_symbol.h), shared by the planetarium and the ecliptic chart ----
  char K_P = 'K';            // planetarium picture type: 'K' cartesian, 'P' polar
  double POLARFAKTOR_X = 0;  // polar: 2.5, 5.0 or 10.0 px per degree before B_F; 0 otherwise
  uint16_t PIXELFARBE = 15;  // colour of the single pixels of faint stars
  // ---- end of star symbols ----

  // ---- Printer hooks (drucken.h) ----
  bool JETZT_WIRD_GEDRUCKT = false;  // the planetarium prints its next picture
  // ---- end of printer hooks ----

  // The data sheets' answer J: the chart in display-only mode with the
  // marked body. The chart sits beside the sheets, so the program context
  // fills this in (nb4/kontext.cpp).
  std::function<void(Kontext&, const Markierung&)> KOERPER_IN_DER_KARTE;
};

// The mouse module (maus.h).
struct MausZustand {
  bool MAUSDA = false;                       // a mouse driver answered the last detection
  uint16_t MAXBUTTONS = 0;                   // buttons it reported
  bool GRAFIK = false;                       // the pointer is meant for a monochrome graphics screen
  std::function<void()> ALTE_EXIT_PROZEDUR;  // kept by MAUS_START, put back by MAUS_ENDE
};

}  // namespace nb4::grafik
