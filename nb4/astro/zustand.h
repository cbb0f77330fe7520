#pragma once
// The shared observation state and the body result tables of the
// computations. Reals are doubles; 16-bit values keep their exact width.
#include <array>
#include <cstdint>
#include <string>

#include "nb4/astro/theorie.h"
#include "platform/tabelle.h"

namespace nb4::astro {

struct Zustand {
  // The theory the computations take (the menu, --genau, THEORIE.INI).
  Theorie THEORIE = Theorie::Klassisch;

  // Observation as entered (input dialog) and derived from it (calendar).
  int16_t JJ = 0;              // year of the date, astronomical numbering (1 BC is 0)
  int16_t AKTUELLES_JAHR = 0;  // year as entered and shown, historical numbering (1 BC is -1)
  int16_t EINGABE_MONAT = 1;
  int16_t MONAT = 1;   // the month once more: the planetarium's info panel reads it
  int16_t LIMIT = 31;  // days of the month being entered
  int16_t INTEGER_TAG = 1;
  double TAG = 1;                   // day of the month as entered
  double EINGABE_ZEIT = 0;          // zone time, hh.mm
  double EINGABE_ZEIT_DEZIMAL = 0;  // zone time, decimal hours
  double DIFF_ZU_UTC = 1;           // zone time minus UT, whole hours
  double UTC = 0;                   // universal time, decimal hours 0..24
  double UTC_ST_MIN = 0;            // universal time, hh.mm, for display
  double EINGABE_BREITE = 52.0;     // latitude dd.mm, south negative
  double GEOGR_LAENGE = -7.0;       // longitude dd.mm, east negative
  std::string STADT_NAME;           // up to 15 characters

  // Julian date and time scales. B: after BAHNELEMENTE the body's ecliptic
  // latitude (radians).
  double B = 0;
  double JULIANISCHES_DATUM = 0;  // the observation, Julian date in ephemeris time
  double WELTZEIT_JD = 0;         // the same instant, Julian date in universal time
  double SUMME = 0;               // day number for the civil-date conversion
  double T = 0;                   // Julian centuries since JD 2415020.0
  double DT = 0;                  // ET - UT, days
  double EP = 0;                  // obliquity of the ecliptic, radians
  double JR = 0, JM = 0, JT = 0;  // civil date; JR historical
  int16_t JZ = 2;                 // 1 before Christ, 2 after Christ
  int16_t WTAG = 1;               // 1 Monday .. 7 Sunday

  // Local mean time and sidereal time.
  double ORTSZEIT = 0;
  int16_t ORTS_STUNDE = 0, ORTS_MINUTE = 0;
  double STERN_ZEIT = 0;  // local sidereal time, hours 0 <= s < 24
  int16_t STERN_STUNDE = 0, STERN_MINUTE = 0;

  bool BERECHNET = false;  // the result tables hold the current observation
  int16_t I = -1;          // body index (1 Sun .. 9 Pluto, 10 Moon, 11 star)

  // Body result tables, index 1..9 (Sun to Pluto), 10 Moon, 11 fixed star.
  plattform::Tabelle<double, 12> REKT_LISTE{};     // right ascension, hours
  plattform::Tabelle<double, 12> DEKL_LISTE{};     // declination, degrees
  plattform::Tabelle<double, 10> DISTANZ{};        // from the Earth, AU
  plattform::Tabelle<double, 10> PHASENWINKEL{};   // Sun-body-Earth, radians
  plattform::Tabelle<double, 10> ELONG{};          // from the Sun, radians 0..pi
  plattform::Tabelle<double, 10> HELLIGKEIT{};     // apparent magnitude
  plattform::Tabelle<double, 10> HALBMESSER{};     // apparent semidiameter, degrees
  plattform::Tabelle<double, 10> LAENGE_EKLIPT{};  // geocentric, radians, not reduced
  plattform::Tabelle<double, 10> BREITE_EKLIPT{};  // geocentric, radians

  // Mean elements of the body just set (radians, AU); AF the correction of
  // Jupiter's or Saturn's mean longitude (radians).
  double MITTL_HELIOZENTR_LAENGE = 0;  // after BAHNELEMENTE: geocentric longitude
  double MITTL_ANOMALIE = 0, NUM_EXZENTR = 0, GR_HALBACHSE = 0;
  double BAHN_NEIGUNG = 0, KNOTEN_LAENGE = 0;
  double AF = 0;
  double T2 = 0, T3 = 0;  // T squared and cubed, set before the first body

  // Working values of BAHNELEMENTE and the magnitudes.
  double SONNEN_LAENGE = 0;       // geocentric longitude of the Sun, radians, not reduced
  double RADIUS = 1;              // Sun-Earth, AU
  double RADIUS_VEKTOR = 1;       // Sun-body, AU
  double U = 0;                   // argument of latitude, radians
  double ELH = 0;                 // cosine of the elongation
  double OS = 0, IS = 0, SB = 0;  // Saturn's ring plane: node, inclination, sine of elevation

  // The Moon, and the coordinates handed between the sheets, precession and
  // the horizon (units as the operation says).
  double REKTASZ = 0, DEKLINATION = 0;
  double MOND_HALBM = 0;       // semidiameter, radians
  double MOND_ALTER = 0;       // days since new Moon
  double MOND_TERMINATOR = 0;  // elongation, whole degrees
  double KNOTEN = 0;           // ascending node, radians, not reduced; the astronomical calendar reads it

  // The answer to the ecliptic chart's question: stars carried to the date.
  bool PRAEZESSION_BERUECKSICHTIGEN = false;

  // The horizon: entry k = 1..38 holds right ascension (hours) and
  // declination (degrees) of the horizon at azimuth 10 (k - 1) degrees.
  plattform::Tabelle<std::array<double, 3>, 41> HORIZONT_KOORDINATEN{};
};

}  // namespace nb4::astro
