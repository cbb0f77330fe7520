#include "common/zahlen.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace common {
namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// Position from 1 of index `i`.
int16_t Stelle(std::size_t i) { return static_cast<int16_t>(i + 1); }

// Leading blanks, then an optional sign; returns the index after them.
std::size_t Anfang(std::string_view text, bool& negativ) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  negativ = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
  return i;
}

}  // namespace

Umwandlung ReelleZahl(std::string_view text) {
  bool negativ;
  std::size_t i = Anfang(text, negativ);
  std::string ganz, bruch;
  while (i < text.size() && Ziffer(text[i])) ganz += text[i++];
  const bool punkt = i < text.size() && text[i] == '.';
  if (punkt)
    for (++i; i < text.size() && Ziffer(text[i]); ++i) bruch += text[i];
  if (i < text.size() || (ganz.empty() && !punkt)) return {0, Stelle(i)};
  // Written out in full, so that "." and "5." read like "0.0" and "5.0".
  const std::string zahl = (ganz.empty() ? "0" : ganz) + "." + (bruch.empty() ? "0" : bruch);
  // The programs keep the "C" locale, so strtod reads the point; it rounds
  // correctly like from_chars, which the browser build's library lacks for reals.
  const double wert = std::strtod(zahl.c_str(), nullptr);
  return {negativ ? -wert : wert, 0};
}

Umwandlung GanzeZahl(std::string_view text) {
  bool negativ;
  std::size_t i = Anfang(text, negativ);
  const std::size_t erste_ziffer = i;
  int32_t wert = 0;
  for (; i < text.size() && Ziffer(text[i]); ++i) {
    wert = wert * 10 + (text[i] - '0');
    if (wert > (negativ ? 32768 : 32767)) return {0, Stelle(i)};
  }
  if (i < text.size() || i == erste_ziffer) return {0, Stelle(i)};
  return {static_cast<double>(negativ ? -wert : wert), 0};
}

bool MinutenGueltig(double zahl) {
  const double hundertstel = std::round(std::fabs(zahl) * 100);
  return std::fmod(hundertstel, 100) < 60;  // false for a value too large to hold hundredths
}

}  // namespace common
