#pragma once
// Conversion of number texts as the field editors, NB4.INI and the place list
// read them: leading blanks, an optional sign, digits (reals: with an optional
// decimal point), nothing after them, not even a blank.
#include <cstdint>
#include <string_view>

namespace common {

struct Umwandlung {
  double wert = 0;
  int16_t fehler = 0;  // 0, or the position (from 1) of the first character that does not fit
};

// "." alone reads as 0, ".5" as 0.5, "5." as 5.
Umwandlung ReelleZahl(std::string_view text);
// Whole numbers from -32768 to 32767.
Umwandlung GanzeZahl(std::string_view text);

// An hh.mm time or a dd.mm angle has minutes below 60: the minutes of its
// absolute value, as they show with two decimals (12.599 shows as 12.60).
bool MinutenGueltig(double zahl);

}  // namespace common
