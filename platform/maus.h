#pragma once
// The mouse driver: detection, a pointer that can be shown and hidden, its
// position within ranges, release counts, and a graphics pointer shape made
// of an AND and an XOR mask. The pointer is painted into the presented
// picture only, never into the pages the program draws on.
#include <array>
#include <cstdint>

#include "platform/backend.h"
#include "platform/bild.h"

namespace plattform {

class Maustreiber {
 public:
  explicit Maustreiber(Backend& geraet) : geraet_(geraet) {}

  struct Kennung {
    bool vorhanden;
    uint16_t knoepfe;
  };
  struct Freigabe {
    uint16_t status;  // buttons held now: bit 0 left, bit 1 right, bit 2 middle
    uint16_t anzahl;  // releases of the button since the last question
    uint16_t x, y;    // pointer at the last release
  };

  // Function 0: pointer hidden, whole screen as range, the driver's arrow.
  Kennung Zuruecksetzen();
  // Functions 1 and 2: every hide needs a show before the pointer appears again.
  void Zeigen();
  void Verbergen();
  void Setzen(int x, int y);               // function 4, kept within the ranges
  Freigabe Losgelassen(int knopf);         // function 6: 0 left, 1 right
  void Spalten(int minimum, int maximum);  // function 7
  void Zeilen(int minimum, int maximum);   // function 8
  // Function 9: hot spot and 32 mask words, the screen (AND) mask first;
  // bit 15 of a word is the leftmost pixel of its row.
  void Form(int x_hot, int y_hot, const std::array<uint16_t, 32>& masken);

  bool Sichtbar() const { return da_ && verborgen_ == 0; }
  int X() const { return x_; }
  int Y() const { return y_; }
  // The pointer over `bild`, at the last position the program asked for.
  void Male(Bild& bild) const;

 private:
  void Abfragen();  // position from the device, kept within the ranges

  Backend& geraet_;
  bool da_ = false;
  int verborgen_ = -1;  // 0: shown
  int x_min_ = 0, x_max_ = BILD_BREITE - 1, y_min_ = 0, y_max_ = BILD_HOEHE - 1;
  int x_ = 0, y_ = 0;
  int x_hot_ = 0, y_hot_ = 0;
  std::array<uint16_t, 32> masken_{};
};

}  // namespace plattform
