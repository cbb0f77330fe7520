#pragma once
// The layout of NB4.INI, for the setup program that writes it and the main
// program that reads it: 20 lines in code page 437 ended by CR LF, of which
// the main program reads the first 14.
#include <array>
#include <cstddef>
#include <string_view>

namespace common {

enum class IniArt {
  TEXT,       // taken as it stands
  REELL,      // dd.mm with its range and minutes below 60
  GANZ,       // a whole number with its range
  UNGELESEN,  // written by the setup program only
};

struct IniZeile {
  IniArt art;
  std::size_t gelesen;  // characters the main program takes; the rest of the line is skipped
  int breite = 0;       // as the setup program writes the line: names padded, numbers right-aligned
  int dezimalen = 0;
  double kleinste = 0, groesste = 0;  // range of a number, both ends included
};

inline constexpr std::size_t NAMENSLAENGE = 11, DRUCKERBEFEHL = 3, DRUCKERTYP = 7, BILDSCHIRM = 5;
// Degrees.minutes, east and south negative; the zone difference in hours. The
// longitude takes 180 (the setup program accepts it), the same meridian as -180.
inline constexpr IniZeile NAME = {IniArt::TEXT, NAMENSLAENGE, NAMENSLAENGE},
                          LAENGE = {IniArt::REELL, NAMENSLAENGE, 7, 2, -180, 180},
                          BREITE = {IniArt::REELL, NAMENSLAENGE, 6, 2, -90, 90},
                          ZONE = {IniArt::GANZ, NAMENSLAENGE, 3, 0, -12, 12}, DRUCKER = {IniArt::TEXT, DRUCKERBEFEHL},
                          ZUFALL = {IniArt::UNGELESEN, 0, 6};

inline constexpr std::size_t INI_ZEILEN = 20, INI_GELESEN = 14;
// clang-format off
inline constexpr std::array<IniZeile, INI_ZEILEN> NB4_INI = {{
    NAME, LAENGE, BREITE, ZONE,                // place 1
    NAME, LAENGE, BREITE, ZONE,                // place 2
    DRUCKER, DRUCKER, DRUCKER, DRUCKER,        // graphics, line spacing, normal spacing, reset
    {IniArt::TEXT, DRUCKERTYP},                // printer type
    {IniArt::TEXT, BILDSCHIRM},                // "Color" or "Mono "
    ZUFALL, ZUFALL, ZUFALL, ZUFALL, ZUFALL,    // five random numbers 0..9998
    {IniArt::UNGELESEN, 0},                    // the closing line
}};
// clang-format on

// A line as the main program takes it: a number line converts, nothing
// follows it (not even a blank), and its value lies in the line's range.
bool IniZeileGueltig(const IniZeile& zeile, std::string_view text);

}  // namespace common
