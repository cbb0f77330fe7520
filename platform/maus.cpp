/*
 * Keeps the pointer's position, ranges and shape, and paints it into a picture. Setzen clamps a
 * position and passes it to the device if there is a mouse; Abfragen goes the other way, reading
 * the device and clamping what it gets. New ranges go through Setzen, so the pointer moves inside
 * them at once. Device movement reaches X, Y and Male only after Losgelassen has called Abfragen.
 */
#include "platform/maus.h"

#include <algorithm>
#include <utility>

namespace plattform {
namespace {

// The driver's own pointer after a reset: an arrow pointing up and left.
constexpr std::array<uint16_t, 32> PFEIL = {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                                            0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F,
                                            0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                                            0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

constexpr int KNOEPFE = 2;

}  // namespace

Maustreiber::Kennung Maustreiber::Zuruecksetzen() {
  da_ = geraet_.MausVorhanden();
  verborgen_ = -1;
  x_min_ = 0, x_max_ = BILD_BREITE - 1, y_min_ = 0, y_max_ = BILD_HOEHE - 1;
  x_hot_ = y_hot_ = 0;
  masken_ = PFEIL;
  if (!da_) return {false, 0};
  // Must follow the assignments above: Setzen clamps to the ranges and reaches the device only
  // when da_ is true.
  Setzen(BILD_BREITE / 2, BILD_HOEHE / 2);
  return {true, KNOEPFE};
}

void Maustreiber::Zeigen() {
  // Stops at 0, so surplus shows are not saved up. Two hides from 0 give -2 and need two shows.
  if (verborgen_ < 0) ++verborgen_;
}

void Maustreiber::Verbergen() { --verborgen_; }

void Maustreiber::Setzen(int x, int y) {
  x_ = std::clamp(x, x_min_, x_max_);
  y_ = std::clamp(y, y_min_, y_max_);
  if (da_) geraet_.SetzeMaus(x_, y_);
}

void Maustreiber::Abfragen() {
  if (!da_) return;
  const MausStand stand = geraet_.Maus();
  x_ = std::clamp(stand.x, x_min_, x_max_);
  y_ = std::clamp(stand.y, y_min_, y_max_);
}

Maustreiber::Freigabe Maustreiber::Losgelassen(int knopf) {
  if (!da_) return {0, 0, static_cast<uint16_t>(x_), static_cast<uint16_t>(y_)};
  const MausLoslassen los = geraet_.Loslassen(knopf);
  Abfragen();
  const uint16_t status = geraet_.Maus().knoepfe & 0x07;
  // With no release to report, the current position takes the place of the release position.
  if (los.anzahl == 0) return {status, 0, static_cast<uint16_t>(x_), static_cast<uint16_t>(y_)};
  return {status, static_cast<uint16_t>(los.anzahl), static_cast<uint16_t>(std::clamp(los.x, x_min_, x_max_)),
          static_cast<uint16_t>(std::clamp(los.y, y_min_, y_max_))};
}

void Maustreiber::Spalten(int minimum, int maximum) {
  // std::clamp needs its lower bound first; Spalten(100, 50) becomes the range 50 to 100.
  if (minimum > maximum) std::swap(minimum, maximum);
  x_min_ = std::clamp(minimum, 0, BILD_BREITE - 1);
  x_max_ = std::clamp(maximum, 0, BILD_BREITE - 1);
  Setzen(x_, y_);
}

void Maustreiber::Zeilen(int minimum, int maximum) {
  if (minimum > maximum) std::swap(minimum, maximum);
  y_min_ = std::clamp(minimum, 0, BILD_HOEHE - 1);
  y_max_ = std::clamp(maximum, 0, BILD_HOEHE - 1);
  Setzen(x_, y_);
}

void Maustreiber::Form(int x_hot, int y_hot, const std::array<uint16_t, 32>& masken) {
  x_hot_ = x_hot;
  y_hot_ = y_hot;
  masken_ = masken;
}

// Each pixel under the 16 x 16 pointer: AND with the screen mask (a clear
// bit makes it 0 in all four planes), then XOR with the cursor mask (a set
// bit inverts all four planes).
void Maustreiber::Male(Bild& bild) const {
  if (!Sichtbar()) return;
  // The hot spot lies on (x_, y_), so these can be negative near an edge; the loops then skip the
  // outside pixels instead of shifting the shape.
  const int links = x_ - x_hot_, oben = y_ - y_hot_;
  for (std::size_t zeile = 0; zeile < 16; ++zeile) {
    const int y = oben + static_cast<int>(zeile);
    if (y < 0 || y >= BILD_HOEHE) continue;
    for (int spalte = 0; spalte < 16; ++spalte) {
      const int x = links + spalte;
      if (x < 0 || x >= BILD_BREITE) continue;
      const uint16_t bit = static_cast<uint16_t>(0x8000u >> spalte);
      uint8_t& pixel = bild.bei(x, y);
      // The AND step must come first, or it would wipe out the XOR result. Clear and set bits give
      // 0, then 15; two set bits turn colour 5 into 10.
      if (!(masken_[zeile] & bit)) pixel = 0;
      if (masken_[16 + zeile] & bit) pixel ^= 0x0F;
    }
  }
}

}  // namespace plattform
