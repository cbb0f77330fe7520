#pragma once
// Process-wide variables of this module, under their own names.
#include <array>
#include <cstdint>

namespace nb4::views {

struct Zustand {
  // ---- Title screen and star-density question (titel.h) ----
  char MAGNITUDO = ' ';  // density last chosen: 'S' figures, '5' or '6' down to that magnitude
  // ---- end of title screen ----

  // ---- Astronomical calendar (astro_kalender.h) ----
  double SCHRITT = 1.0;                     // days per row: 0.25 a quarter year, 1.0 a year
  double LETZTER_TAG = 35;                  // day of the month of the last date label; 35 none yet
  bool BEREICH_ZU_ENDE = false;             // the page stopped at the last day of the date range
  std::array<double, 12> REKT_LISTE_ALT{};  // the tables and the time of the observation,
  std::array<double, 12> DEKL_LISTE_ALT{};  // kept while the calendar steps through time
  double JULIANISCHES_DATUM_ALT = 0, SUMME_ALT = 0, T_ALT = 0, DT_ALT = 0, EP_ALT = 0;
  // ---- end of astronomical calendar ----
};

}  // namespace nb4::views
