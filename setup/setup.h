#pragma once
// The setup program: asks for two places of observation, the printer and the
// monitor and writes NB4.INI into the current folder.
#include <cstdint>
#include <string>

#include "common/zustand.h"
#include "platform/plattform.h"

namespace common {
class IniDatei;
}

namespace setup {

using common::IniDatei;

struct Zustand {
  std::string NAME;                                                   // place name, up to 11 characters
  std::string STRG;                                                   // formatted number of the next file line
  std::string DRUCKER_ART;                                            // printer type name, 7 characters
  std::string DRUCKGRAFIK, ZEILENABSTAND, NORMABSTAND, PRINTERRESET;  // printer control strings
  std::string ZUFALLSZAHL;                                            // one of the closing numbers, 6 characters
  uint8_t CH = ' ';                                                   // key of the current question
  bool ENDE = false;                                                  // the user confirmed the answers
  int16_t X = 0, Y = 0;                                               // position of the current number field
};

struct Kontext {
  explicit Kontext(plattform::Plattform& plattform) : p(plattform) { text.SETUP_FORM = true; }
  plattform::Plattform& p;
  common::Zustand text;
  Zustand setup;
};

// The whole dialog; ends the program with exit code 0.
void SETUP(Kontext& k);

// The two places: NB4.INI lines 1 to 8.
void BEOBACHTUNGSORTE(Kontext& k, IniDatei& datei);
// The printer type: lines 9 to 13.
void WELCHER_DRUCKER(Kontext& k, IniDatei& datei);
// Colour or monochrome: line 14.
void MONITOR(Kontext& k, IniDatei& datei);

}  // namespace setup
