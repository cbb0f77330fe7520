#pragma once
// The module MAUS: the mouse driver's functions under their names, and the
// nine pointer shapes of the program.
#include <array>
#include <cstdint>

#include "nb4/kontext_vorwaerts.h"

namespace nb4::grafik {

enum BUTTON : uint16_t { NOB, LEFTB, RIGHTB, BOTHB };
constexpr uint16_t LEFTBUTTON = 1;  // bits of the button status word
constexpr uint16_t RIGHTBUTTON = 2;

struct MAUS_CURSOR {
  std::array<uint16_t, 16> SCREEN;  // ANDed into the 16 x 16 pixels under the pointer
  std::array<uint16_t, 16> CURSOR;  // then XORed; bit 15 is the leftmost pixel
  int16_t X_HOT, Y_HOT;             // the pixel of the shape that is the pointer's position
};

constexpr uint16_t M_STANDARD = 1, M_KLEIN = 2, M_HOCHPFEIL = 3, M_LINKSPFEIL = 4, M_HAKEN = 5, M_HAND = 6, M_KREUZ = 7,
                   M_PLUS = 8, M_GLAS = 9;

// The shape with number n (1 to 9).
const MAUS_CURSOR& MausForm(uint16_t n);

void INIT_MAUS(Kontext& k, bool& present, uint16_t& buttons, bool graphics);
void SHOW_MAUS(Kontext& k);
void HIDE_MAUS(Kontext& k);
void SET_MAUS(Kontext& k, uint16_t x, uint16_t y);
// Releases of `button` (0 left, 1 right) since the last call, the buttons
// held now and the position of the last release.
void MAUS_FREI(Kontext& k, uint16_t button, uint16_t& status, uint16_t& count, uint16_t& x, uint16_t& y);
// Waits for exactly one release of the left button since the last look
// (true) or a key, which stays unread (false). With a mouse, (x, y) is the
// pointer at that release or, when a key came, at the last look.
bool KlickOderTaste(Kontext& k, uint16_t& x, uint16_t& y);
void DEF_SPALTEN(Kontext& k, uint16_t min, uint16_t max);
void DEF_ZEILEN(Kontext& k, uint16_t min, uint16_t max);
void DEF_GRAPHIC_MAUS(Kontext& k, const MAUS_CURSOR& cursor);
// Shape n from 1 to 9; any other n gives shape 1.
void SELECT_MAUS(Kontext& k, uint16_t n);
void SWAPWORD(uint16_t& a, uint16_t& b);

// Once at program start: detection, shape 1, MAUS_ENDE into the exit chain.
void MAUS_START(Kontext& k);
// At program end, in the exit chain: the driver reset; the next procedure runs after it.
void MAUS_ENDE(Kontext& k);

}  // namespace nb4::grafik
