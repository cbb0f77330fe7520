#pragma once
// Process-wide variables of this module, under their own names.

namespace nb4::views {

struct Zustand {
  // ---- Title screen and star-density question (titel.h) ----
  char MAGNITUDO = ' ';  // density last chosen: 'S' figures, '5' or '6' down to that magnitude
  // ---- end of title screen ----
};

}  // namespace nb4::views
