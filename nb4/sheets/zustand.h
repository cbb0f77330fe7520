#pragma once
// Process-wide variables of the data sheets, under their own names.
#include <cstdint>
#include <string>

namespace nb4::sheets {

struct Zustand {
  std::string AUSDRUCK;      // title text of a sheet, up to 40 characters (cp437)
  double EKLIPT_LAENGE = 0;  // ecliptic longitude of the planet shown, degrees 0..360
  double REKT_STD = 0;       // whole hours of the right ascension shown (Moon, star)
  double REKT_MIN = 0;       // whole minutes of that right ascension, 0..60
  int16_t STERN_NR = 0;      // star chosen from the list, 0 for typed coordinates
  std::string STERN_NAME;    // its name, one blank for typed coordinates (cp437)
};

}  // namespace nb4::sheets
