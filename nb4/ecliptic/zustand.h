#pragma once
// Process-wide variables of this module, under their own names.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "nb4/grafik/zustand.h"
#include "platform/tabelle.h"

namespace nb4::ecliptic {

using grafik::BILD;

struct Zustand {
  // The chart's input and identification step.
  grafik::Identifizierung EINGABE;

  // ---- Ecliptic chart (ekliptik.h) ----
  double RECHTER_RAND_FAKTOR = 1.0;  // which stretch of right ascension lies at the right edge
  int16_t X_ACHSEN_FAKTOR = 1;       // 1 whole chart, 3 sections
  double Y_ACHSEN_FAKTOR = 1.0;      // 1.0 or 1.7
  double Y_ACHSEN_FAKTOR_HORIZONT = 1.0;
  int16_t RECHTER_RAND = 720;  // virtual column of right ascension -2 h
  int16_t UNTERER_RAND = 321;  // row of the bottom frame line
  int16_t MITTE = 160;         // row of the equator
  int16_t MAXX = 639, MAXY = 349;
  int16_t EKLIPTIK_STERNE = 0;      // stars the current drawing takes from the list
  bool ZEIGEN = false;              // display-only mode of the data sheets
  bool EKLIPTIK_VERLASSEN = false;  // the user left the chart from the animation
  bool MARKER_WEISS = false;        // "m" or "M" on the command line: every planet marker white
  plattform::Tabelle<std::string_view, 13> STERNBILD_LISTE = {"",    "PSC", "AQR", "CAP", "SGR", "SCO", "LIB",
                                                              "VIR", "LEO", "CNC", "GEM", "TAU", "ARI"};
  BILD SONNE_BILD, MOND_BILD, LINIEN_BILD_KURZ, LINIEN_BILD_MITTEL, LINIEN_BILD_LANG;
  BILD VE_TEXT, ME_TEXT, MA_TEXT, JU_TEXT, SA_TEXT, PLANETEN_BILD, INFO_BILD;
  uint32_t SONNEN_GROESSE = 0, LINIEN_GROESSE = 0, TEXT_GROESSE = 0, PLANETEN_GROESSE = 0, INFO_GROESSE = 0;
  // ---- end of ecliptic chart ----

  // ---- Animation (animation.h) ----
  double SCHRITT = 0.5;  // days per step
  // ---- end of animation ----
};

}  // namespace nb4::ecliptic
