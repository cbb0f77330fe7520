#pragma once
// State of the text utilities and field editors that both programs share.
#include <array>
#include <cstdint>
#include <string>

#include "platform/tabelle.h"

namespace common {

struct Zustand {
  // Frames and colours of the text screens.
  plattform::Tabelle<std::string, 18> KETTE;     // entries 1..17; 4..7 stay empty
  uint8_t TEXTFARBE = 14;                        // current text colour
  uint16_t HINTERGRUNDFARBE = 0;                 // 1 blue (colour monitor) or 0 black
  uint8_t CURSOR_ANFANG = 11, CURSOR_ENDE = 12;  // cursor scan lines found at start-up

  // Field editors: the caller sets the box and the proposal, the editor leaves
  // the accepted text and its value.
  std::string EINGABE_KASTEN;         // "  [", N blanks, "]   ": N = length - 7
  std::string UEBERGABE_ZAHL_STRING;  // proposal, up to 15 characters
  std::string EINGABE_ZAHL;           // up to 10 (main program) or 11 (setup) characters
  double REAL_ZAHL = 0;               // never 0: 0 comes back as 0.000001
  int16_t INTEGER_ZAHL = 0;
  int16_t ERROR = 0;  // 0, or the position of the character that did not convert
  char CH = ' ';      // last key read
  // The setup program's editors: 11 characters, white at the end, a 15 ms beep.
  bool SETUP_FORM = false;
};

}  // namespace common
