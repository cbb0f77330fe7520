#pragma once
// NB4.INI: the user's two places, the printer strings and the monitor.
#include <string_view>

#include "nb4/kontext_vorwaerts.h"
#include "nb4/shell/zustand.h"

namespace nb4::shell {

// Reads NB4.INI of the current folder (its name matched ignoring case) into
// the configuration strings. A missing file (or anything that is no regular
// file) or a defective number line shows
// its message and ends the program with exit code 0.
void KUNDEN_DATEN_LESEN(Kontext& k);

// The reading itself on the file's bytes: false at the first number line that
// does not convert or lies outside its range (latitude -90..90, longitude
// -180..180, minutes below 60, zone difference -12..12); the lines after it
// are not read.
bool KundenDatenAuswerten(Zustand& s, std::string_view inhalt);

}  // namespace nb4::shell
