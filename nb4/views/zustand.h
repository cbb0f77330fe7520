#pragma once
// Process-wide variables of this module, under their own names.
#include <cstdint>

namespace nb4::views {

struct Zustand {
  // ---- Title screen and star-density question (titel.h) ----
  char MAGNITUDO = ' ';  // density last chosen: 'S' figures, '5' or '6' down to that magnitude
  // ---- end of title screen ----

  // ---- Astronomical calendar (astro_kalender.h) ----
  double KALENDER_SCHRITT = 1.0;  // days per row: 0.25 a quarter year, 1.0 a year
  double LETZTER_TAG = 35;        // day of the month of the last date label; 35 none yet
  bool BEREICH_ZU_ENDE = false;   // the page stopped at the last day of the date range
  // ---- end of astronomical calendar ----

  // ---- Solar-system view (planeten_system.h) ----
  char BAHN_ANSICHT = 'I';   // 'I' the inner planets, 'U' the planets up to Uranus
  int16_t SCHRITT_TAGE = 0;  // days of the last date step
  uint16_t MAUS_X = 50;      // pointer position at the last click taken
  uint16_t MAUS_Y = 300;
  // ---- end of solar-system view ----

  // ---- Jupiter's moons (jupiter_monde.h): the month drawn ----
  int32_t MONDE_JAHR = 0;  // astronomical year (1 BC is 0)
  int16_t MONDE_MONAT = 1;
  int16_t MONDE_TAG = 1;       // the first line lies at 0 h of day 0, the last day of the month before
  double MONDE_STUNDEN = 0;    // hours into that day of the next line
  double MONDE_SCHRITT = 2.0;  // hours per line
  // ---- end of Jupiter's moons ----
};

}  // namespace nb4::views
