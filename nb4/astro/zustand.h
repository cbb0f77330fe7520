#pragma once
// The shared observation state and the body result tables of the
// computations. Reals are doubles; 16-bit values keep their exact width.
#include <array>
#include <cstdint>
#include <string>

namespace nb4::astro {

struct Zustand {
  // Observation as entered (input dialog) and derived from it (calendar).
  int16_t JJ = 0;              // year for computing: astronomical numbering while computing
  int16_t AKTUELLES_JAHR = 0;  // year as entered, historical numbering
  int16_t EINGABE_MONAT = 1, MONAT = 1;
  int16_t LIMIT = 31;          // days of the month being entered
  int16_t INTEGER_TAG = 1;
  double TAG = 1;              // day of the month as entered
  double EINGABE_TAG = 1;      // day plus the universal-time fraction
  int16_t FLAG = 0;
  double EINGABE_ZEIT = 0;          // zone time, hh.mm
  double EINGABE_ZEIT_DEZIMAL = 0;  // zone time, decimal hours
  double DIFF_ZU_UTC = 1;           // zone time minus UT, whole hours
  double UTC = 0;                   // universal time, decimal hours 0..24
  double UTC_ST_MIN = 0;            // universal time, hh.mm, for display
  double EINGABE_BREITE = 52.0;     // latitude dd.mm, south negative
  double GEOGR_LAENGE = -7.0;       // longitude dd.mm, east negative
  std::string STADT_NAME;           // up to 15 characters

  // Julian date and time scales.
  double J = 0, M = 0, A = 0, B = 0;
  double JULIANISCHES_DATUM = 0;  // ephemeris time after the dialog
  double SUMME = 0;               // day number for the civil-date conversion
  double T = 0;                   // Julian centuries since JD 2415020.0
  double DT = 0;                  // ET - UT, days
  double EP = 0;                  // obliquity of the ecliptic, radians
  double JR = 0, JM = 0, JT = 0;  // civil date; JR historical
  int16_t JZ = 2;                 // 1 before Christ, 2 after Christ
  int16_t WTAG = 1;               // 1 Monday .. 7 Sunday
  bool MONDBERECHNUNG = false, PLANETENBEWEGUNG = false;

  // Local mean time and sidereal time.
  double ORTSZEIT = 0;
  int16_t ORTS_STUNDE = 0, ORTS_MINUTE = 0;
  double STERN_ZEIT = 0;  // local sidereal time, hours 0 <= s < 24
  int16_t STERN_STUNDE = 0, STERN_MINUTE = 0;

  bool BERECHNET = false;  // the result tables hold the current observation
  int16_t I = -1;          // body index (1 Sun .. 9 Pluto, 10 Moon, 11 star)
};

}  // namespace nb4::astro
