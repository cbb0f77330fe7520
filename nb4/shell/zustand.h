#pragma once
// Process-wide variables of the program shell: the configuration of NB4.INI,
// the menu and the place list.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "nb4/shell/orte.h"
#include "platform/tabelle.h"

namespace nb4::shell {

struct Zustand {
  // NB4.INI as read: texts of up to 11 characters (printer strings 3, type 7,
  // monitor 5); the numbers are converted again where they are used.
  std::string ORTS_NAME_1, ORTS_LAENGE_1, ORTS_BREITE_1, UTC_DIFF_1;
  std::string ORTS_NAME_2, ORTS_LAENGE_2, ORTS_BREITE_2, UTC_DIFF_2;
  std::string DRUCKGRAFIK, ZEILENABSTAND, NORMABSTAND, PRINTERRESET, DRUCKER_ART;
  std::string MONITOR;  // "Color" or "Mono "

  // The place list; entries 1 and 2 are filled from NB4.INI when it is shown.
  plattform::Tabelle<Ort, ORTE_IN_DER_LISTE + 1> ORTS_LISTE = OrtsListeVorgabe();

  // Menu and program run.
  uint16_t PIXELFARBE = 15;               // star colour of the graphics views
  uint8_t DURCHGANG = 1;                  // 1 until the input dialog has been shown once
  bool PROGRAMMENDE = false;              // the user confirmed the end
  uint8_t CH1 = ' ';                      // menu key, upper-cased
  uint8_t ANSICHT_AUS_ADRESSE = 0;        // the key of the view the page's address opens first; 0: none
  uint8_t CH = ' ', ANTWORT = ' ';        // answers to the precession question and the quit box
  std::function<void()> ALT_EXIT;         // exit procedure installed before ALLGEMEINER_FEHLER
  double REKT_SONNE = 0, DEKL_SONNE = 0;  // the Sun's right ascension (hours) and declination (degrees)
};

}  // namespace nb4::shell
