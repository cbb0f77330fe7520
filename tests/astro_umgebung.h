#pragma once
// A fresh program context on a headless console for the computation tests,
// and the readers of the reference tables.
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "nb4/astro/kalender.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"
#include "platform/headless.h"
#include "platform/plattform.h"

namespace astro_test {

struct Umgebung {
  plattform::Plattform p{std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{})};
  nb4::Kontext k{p};

  // Text of row `zeile` from column `spalte`, `laenge` characters, as UTF-8.
  std::string Text(int spalte, int zeile, int laenge) const {
    return plattform::Cp437ZuUtf8(p.text.ZeileText(zeile).substr(spalte - 1, laenge));
  }
};

// A place of observation, degrees as the dialog takes them (dd.mm, north and
// west positive).
struct Ort {
  double breite, laenge;
};
inline constexpr Ort BERLIN = {52.31, -13.24};

// An observation as the input dialog leaves it, with the Julian date and the
// sidereal time computed. Without a place the longitude is 0 and the latitude
// stays as it is.
inline void Beobachtung(nb4::astro::Zustand& a, int jahr, int monat, double tag, double zeit, double zone = 0,
                        std::optional<Ort> ort = std::nullopt) {
  a.JJ = static_cast<int16_t>(jahr);
  a.EINGABE_MONAT = static_cast<int16_t>(monat);
  a.TAG = tag;
  a.EINGABE_ZEIT = zeit;
  a.DIFF_ZU_UTC = zone;
  if (ort) a.EINGABE_BREITE = ort->breite;
  a.GEOGR_LAENGE = ort ? ort->laenge : 0;
  nb4::astro::JULIANISCHES_DATUM_BERECHNEN(a);
}

// The rows of a reference table under tests/daten, comment lines skipped.
inline std::vector<std::istringstream> Zeilen(const std::string& datei) {
  std::ifstream ein(std::string(NB_TESTDATEN) + "/" + datei);
  std::vector<std::istringstream> zeilen;
  for (std::string zeile; std::getline(ein, zeile);)
    if (!zeile.empty() && zeile[0] != '#') zeilen.emplace_back(zeile);
  return zeilen;
}

// Angle between two directions given as right ascension (hours) and
// declination (degrees), in degrees.
inline double Winkelabstand(double rekt1, double dekl1, double rekt2, double dekl2) {
  constexpr double GRAD = M_PI / 180;
  const double c = std::sin(dekl1 * GRAD) * std::sin(dekl2 * GRAD) +
                   std::cos(dekl1 * GRAD) * std::cos(dekl2 * GRAD) * std::cos((rekt1 - rekt2) * 15 * GRAD);
  return std::acos(std::min(1.0, c)) / GRAD;
}

}  // namespace astro_test
