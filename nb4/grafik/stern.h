#pragma once
// One node of the star list and the list's constants.
#include <cstdint>
#include <iterator>
#include <string>

#include "nb4/astro/drehung.h"

namespace nb4::grafik {

struct STERN;
using ZEIGER = STERN*;

struct STERN {
  std::string NAME;               // columns 1-9 of the star's line, cp437, unchanged
  int16_t REKT = 0;               // right ascension J2000, hhmm
  int16_t DEKL = 0;               // declination J2000, +-ddmm (the sign belongs to the whole value)
  int16_t REKT_NEU = 0;           // right ascension in radians x 100 (0 to 628)
  int16_t STERN_POS_X = 0;        // screen column last drawn at; 0 = not on the screen
  int16_t STERN_POS_Y = 0;        // screen row of the same; 0 = not on the screen
  int16_t AZI_LISTE = 0;          // azimuth for the current observation, tenths of a degree from north
  int16_t HOEHE_LISTE = 0;        // altitude for the current observation, tenths of a degree
  int8_t SIN = 0;                 // 100 x sin(declination)
  int8_t COS = 0;                 // 100 x cos(declination)
  int8_t MAGN = 0;                // brightness code; odd below 50: a figure line to the next star
  astro::Vektor RICHTUNG_2000{};  // equatorial unit vector of REKT and DEKL, for the precessed pass
  ZEIGER NAECHSTER = nullptr;
};

constexpr int16_t STERNZAHL = 3340;  // stars the catalogue provides for the views

// A star of a pass and its number in the list, from 1.
struct Nummeriert {
  STERN& stern;
  int nummer;
};

// The first `anzahl` stars behind the head node `wurzel` (no star), in list
// order, as far as the list reaches: each pass walks them with a cursor of its own.
class SternFolge {
 public:
  SternFolge(ZEIGER wurzel, int anzahl) : wurzel_(wurzel), anzahl_(anzahl) {}

  class Cursor {
   public:
    Cursor(ZEIGER stern, int anzahl) : stern_(stern), anzahl_(anzahl) {}
    Nummeriert operator*() const { return {*stern_, nummer_}; }
    Cursor& operator++() {
      stern_ = ++nummer_ <= anzahl_ ? stern_->NAECHSTER : nullptr;
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return stern_ == nullptr; }

   private:
    ZEIGER stern_;
    int nummer_ = 1;
    int anzahl_;
  };

  Cursor begin() const { return {wurzel_ && anzahl_ >= 1 ? wurzel_->NAECHSTER : nullptr, anzahl_}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  ZEIGER wurzel_;
  int anzahl_;
};

}  // namespace nb4::grafik
