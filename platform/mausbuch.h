#pragma once
// What a backend keeps of the mouse between two questions of the program:
// the pointer and the buttons held, and for the left and the right button
// the releases since the program last asked, with the pointer at the last one.
#include <cstdint>

#include "platform/backend.h"

namespace plattform {

class Mausbuch {
 public:
  const MausStand& Stand() const { return stand_; }
  void Bewegt(int x, int y) {
    stand_.x = x;
    stand_.y = y;
  }
  void Knoepfe(uint8_t knoepfe) { stand_.knoepfe = knoepfe; }
  // Button `knopf` (0 left, 1 right, 2 middle) goes down or up where the
  // pointer is; only the left and the right button count their releases.
  void Gedrueckt(int knopf) { stand_.knoepfe |= Bit(knopf); }
  void Losgelassen(int knopf) {
    stand_.knoepfe &= static_cast<uint8_t>(~Bit(knopf));
    if (knopf < 2) Dazu(knopf, {1, stand_.x, stand_.y});
  }
  // Releases counted elsewhere (the page's queue), the last at `weitere`'s place.
  void Dazu(int knopf, const MausLoslassen& weitere) {
    MausLoslassen& z = Zaehler(knopf);
    z = {z.anzahl + weitere.anzahl, weitere.x, weitere.y};
  }
  // The releases of `knopf` (0 left, 1 right) since the previous call.
  MausLoslassen Abholen(int knopf) {
    MausLoslassen& z = Zaehler(knopf);
    const MausLoslassen ergebnis = z;
    z.anzahl = 0;
    return ergebnis;
  }

 private:
  static uint8_t Bit(int knopf) { return static_cast<uint8_t>(1 << knopf); }
  MausLoslassen& Zaehler(int knopf) { return knopf == 0 ? links_ : rechts_; }

  MausStand stand_;
  MausLoslassen links_, rechts_;
};

}  // namespace plattform
