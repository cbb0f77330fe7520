#pragma once
// The context of the computation tests (a view context without a folder), the
// observation as the computations take it, and the readers of the reference tables.
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "nb4/astro/kalender.h"
#include "tests/hilfen/ansicht.h"

namespace astro_test {

struct Umgebung : testhilfen::Ansicht {
  Umgebung() : Ansicht("", {.ordner = false}) {}
};

// A place of observation, degrees as the dialog takes them (dd.mm, north and
// west positive).
struct Ort {
  double breite, laenge;
};
inline constexpr Ort BERLIN = {52.31, -13.24};

// An observation as the input dialog leaves it (astronomical year), with the
// Julian date computed. Without a place the longitude is 0 and the latitude
// and the place's name stay as they are.
inline void Beobachtung(nb4::astro::Zustand& a, int jahr, int monat, double tag, double zeit, double zone = 0,
                        std::optional<Ort> ort = std::nullopt) {
  testhilfen::Eintragen(a, {.jahr = testhilfen::JahrWieEingegeben(jahr),
                            .monat = monat,
                            .tag = tag,
                            .zeit = zeit,
                            .zone = zone,
                            .breite = ort ? ort->breite : a.EINGABE_BREITE,
                            .laenge = ort ? ort->laenge : 0,
                            .ort = a.STADT_NAME});
}

// The rows of a reference table under tests/daten, comment lines skipped.
inline std::vector<std::istringstream> Zeilen(const std::string& datei) {
  std::ifstream ein(std::string(NB_TESTDATEN) + "/" + datei);
  std::vector<std::istringstream> zeilen;
  for (std::string zeile; std::getline(ein, zeile);)
    if (!zeile.empty() && zeile[0] != '#') zeilen.emplace_back(zeile);
  return zeilen;
}

// The rows of one kind of such a table (the first word of a row), numbers only.
inline std::vector<std::vector<double>> Reihen(const std::string& datei, const std::string& art) {
  std::vector<std::vector<double>> reihen;
  for (auto& zeile : Zeilen(datei)) {
    std::string name;
    zeile >> name;
    if (name != art) continue;
    std::vector<double> werte;
    for (double w; zeile >> w;) werte.push_back(w);
    reihen.push_back(werte);
  }
  return reihen;
}

// The rows "jd body a b c" of a reference table under tests/daten by the
// Julian date and the body, the three numbers read into the three members of T.
template <typename T>
std::map<double, std::map<int, T>> JeZeitUndKoerper(const std::string& datei) {
  std::map<double, std::map<int, T>> tafel;
  for (auto& zeile : Zeilen(datei)) {
    double jd;
    int koerper;
    T wert{};
    auto& [a, b, c] = wert;
    zeile >> jd >> koerper >> a >> b >> c;
    tafel[jd][koerper] = wert;
  }
  return tafel;
}

// A principal phase of the Moon as USNO publishes it (tests/daten/usno_mondphasen.txt).
struct UsnoPhase {
  int art;                                           // 1 new Moon .. 4 last quarter
  std::chrono::sys_time<std::chrono::minutes> zeit;  // UT, to the minute
};

inline std::vector<UsnoPhase> UsnoMondphasen() {
  std::vector<UsnoPhase> phasen;
  for (auto& zeile : Zeilen("usno_mondphasen.txt")) {
    int art, jahr;
    unsigned monat, tag;
    int stunde, minute;
    zeile >> art >> jahr >> monat >> tag >> stunde >> minute;
    const std::chrono::year_month_day datum{std::chrono::year{jahr}, std::chrono::month{monat}, std::chrono::day{tag}};
    phasen.push_back({art, std::chrono::sys_days{datum} + std::chrono::hours{stunde} + std::chrono::minutes{minute}});
  }
  return phasen;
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
