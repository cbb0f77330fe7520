#pragma once
// Process-wide variables of this module, under their own names.

namespace nb4::ecliptic {

struct Zustand {
  // ---- Printer hooks (drucken.h) ----
  bool JETZT_WIRD_GEDRUCKT = false;  // the planetarium prints its next picture
  // ---- end of printer hooks ----
};

}  // namespace nb4::ecliptic
