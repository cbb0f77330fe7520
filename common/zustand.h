#pragma once
// State of the text utilities and field editors that both programs share.
#include <array>
#include <cstdint>
#include <string>

namespace common {

struct Zustand {
  // Frames and colours of the text screens.
  std::array<std::string, 18> KETTE;  // entries 1..17 used
  uint8_t TEXTFARBE = 14;
  uint16_t HINTERGRUNDFARBE = 0;
  uint8_t CURSOR_ANFANG = 11, CURSOR_ENDE = 12;

  // Field editors.
  std::string EINGABE_KASTEN;         // up to 15 characters
  std::string UEBERGABE_ZAHL_STRING;  // up to 15 characters
  std::string EINGABE_ZAHL;           // up to 10 (main program) or 11 (setup) characters
  double REAL_ZAHL = 0;
  int16_t INTEGER_ZAHL = 0;
  int16_t ERROR = 0;
  char CH = ' ';
  bool SETUP_FORM = false;  // the setup program's variant of the editors
};

}  // namespace common
