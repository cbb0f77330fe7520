#include "nb4/grafik/maus.h"

#include <utility>

#include "common/text.h"
#include "nb4/kontext.h"

namespace nb4::grafik {
namespace {

// Masks as 16 words, first row first; hot spot last.
constexpr std::array<MAUS_CURSOR, 9> FORMEN = {{
    // 1 arrow up and left with a tail
    {{0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F,
      0xF87F, 0xFC3F},
     {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00, 0x7F80, 0x78C0, 0x7C00, 0x4600, 0x0600, 0x0300,
      0x0300, 0x0180},
     -1,
     -1},
    // 2 small arrow that inverts the screen
    {{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
      0xFFFF, 0xFFFF},
     {0x8000, 0xE000, 0xF800, 0xFE00, 0xD800, 0x0C00, 0x0600, 0x0300, 0, 0, 0, 0, 0, 0, 0, 0},
     -1,
     -1},
    // 3 arrow up
    {{0xF9FF, 0xF0FF, 0xE07F, 0xE07F, 0xC03F, 0xC03F, 0x801F, 0x801F, 0x000F, 0x000F, 0xF0FF, 0xF0FF, 0xF0FF, 0xF0FF,
      0xF0FF, 0xF0FF},
     {0x0000, 0x0600, 0x0F00, 0x0F00, 0x1F80, 0x1F80, 0x3FC0, 0x3FC0, 0x7FE0, 0x0600, 0x0600, 0x0600, 0x0600, 0x0600,
      0x0600, 0x0000},
     5,
     0},
    // 4 arrow left
    {{0xFE1F, 0xF01F, 0x0000, 0x0000, 0x0000, 0xF01F, 0xFE1F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
      0xFFFF, 0xFFFF},
     {0x0000, 0x00C0, 0x07C0, 0x7FFE, 0x07C0, 0x00C0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     0,
     3},
    // 5 check mark
    {{0xFFF0, 0xFFE0, 0xFFC0, 0xFF81, 0xFF03, 0x0607, 0x000F, 0x001F, 0xC03F, 0xF07F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
      0xFFFF, 0xFFFF},
     {0x0000, 0x0006, 0x000C, 0x0018, 0x0030, 0x0060, 0x70C0, 0x1D80, 0x0700, 0, 0, 0, 0, 0, 0, 0},
     6,
     7},
    // 6 hand with the index finger up
    {{0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE000, 0xE000, 0xE000, 0, 0, 0, 0, 0, 0, 0, 0},
     {0x1E00, 0x1200, 0x1200, 0x1200, 0x1200, 0x13FF, 0x1249, 0x1249, 0xF249, 0x9001, 0x9001, 0x9001, 0x8001, 0x8001,
      0x8001, 0xFFFF},
     5,
     0},
    // 7 diagonal cross
    {{0x07E0, 0x0180, 0x0000, 0xC003, 0xF00F, 0xC003, 0x0000, 0x0180, 0x07E0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
      0xFFFF, 0xFFFF},
     {0x0000, 0x700E, 0x1C38, 0x0660, 0x03C0, 0x0660, 0x1C38, 0x700E, 0, 0, 0, 0, 0, 0, 0, 0},
     7,
     2},
    // 8 plus sign
    {{0xFC3F, 0xFC3F, 0xFC3F, 0x0000, 0x8003, 0x0000, 0xFC3F, 0xFC3F, 0xFC3F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
      0xFFFF, 0xFFFF},
     {0x0000, 0x0100, 0x0100, 0x0100, 0x3FF8, 0x0100, 0x0100, 0x0100, 0, 0, 0, 0, 0, 0, 0, 0},
     7,
     4},
    // 9 hourglass
    {{0x0000, 0x0000, 0x0000, 0x0000, 0x8001, 0xC003, 0xE007, 0xF00F, 0xE007, 0xC003, 0x8001, 0x0000, 0x0000, 0x0000,
      0x0000, 0xFFFF},
     {0x0000, 0x7FFE, 0x6006, 0x300C, 0x1818, 0x0C30, 0x0660, 0x0C30, 0x0660, 0x0C30, 0x1998, 0x33CC, 0x67E7, 0x7FFE,
      0x0000, 0x0000},
     7,
     7},
}};

}  // namespace

const MAUS_CURSOR& MausForm(uint16_t n) { return FORMEN[(n >= 1 && n <= 9 ? n : M_STANDARD) - 1]; }

// On a monochrome adapter the detection switches the BIOS mode byte
// (0040:0049) from text mode 7 to 6 so that the driver draws a graphics
// pointer on the Hercules screen. This platform has no such adapter and no
// BIOS data area: the mode is never 7, so `graphics` changes nothing here.
void INIT_MAUS(Kontext& k, bool& present, uint16_t& buttons, bool) {
  const plattform::Maustreiber::Kennung kennung = k.p.maus.Zuruecksetzen();
  present = kennung.vorhanden;
  buttons = kennung.knoepfe;
}

void SHOW_MAUS(Kontext& k) { k.p.maus.Zeigen(); }
void HIDE_MAUS(Kontext& k) { k.p.maus.Verbergen(); }
void SET_MAUS(Kontext& k, uint16_t x, uint16_t y) { k.p.maus.Setzen(x, y); }

void MAUS_FREI(Kontext& k, uint16_t button, uint16_t& status, uint16_t& count, uint16_t& x, uint16_t& y) {
  const plattform::Maustreiber::Freigabe f = k.p.maus.Losgelassen(button);
  status = f.status;
  count = f.anzahl;
  x = f.x;
  y = f.y;
}

bool KlickOderTaste(Kontext& k, uint16_t& x, uint16_t& y) {
  for (;;) {
    if (k.maus.MAUSDA) {
      uint16_t status = 0, anzahl = 0;
      MAUS_FREI(k, 0, status, anzahl, x, y);
      if (anzahl == 1) return true;
    }
    if (k.p.KeyPressed()) return false;
    k.p.Ruhen(common::ABFRAGE_MS);
  }
}

void SWAPWORD(uint16_t& a, uint16_t& b) { std::swap(a, b); }

void DEF_SPALTEN(Kontext& k, uint16_t min, uint16_t max) {
  if (min > max) SWAPWORD(min, max);
  k.p.maus.Spalten(min, max);
}

void DEF_ZEILEN(Kontext& k, uint16_t min, uint16_t max) {
  if (min > max) SWAPWORD(min, max);
  k.p.maus.Zeilen(min, max);
}

void DEF_GRAPHIC_MAUS(Kontext& k, const MAUS_CURSOR& cursor) {
  std::array<uint16_t, 32> masken{};
  std::copy(cursor.SCREEN.begin(), cursor.SCREEN.end(), masken.begin());
  std::copy(cursor.CURSOR.begin(), cursor.CURSOR.end(), masken.begin() + 16);
  k.p.maus.Form(cursor.X_HOT, cursor.Y_HOT, masken);
}

void SELECT_MAUS(Kontext& k, uint16_t n) { DEF_GRAPHIC_MAUS(k, MausForm(n)); }

void MAUS_START(Kontext& k) {
  MausZustand& m = k.maus;
  INIT_MAUS(k, m.MAUSDA, m.MAXBUTTONS, m.GRAFIK);
  if (!m.MAUSDA) return;
  SELECT_MAUS(k, M_STANDARD);
  m.ALTE_EXIT_PROZEDUR = std::move(k.p.laufzeit.ExitProc);
  k.p.laufzeit.ExitProc = [&k] { MAUS_ENDE(k); };
  k.p.CheckBreak(false);
}

// At the end the monochrome text mode 7 would go back into the BIOS mode
// byte; see INIT_MAUS: nothing to undo on this platform.
void MAUS_ENDE(Kontext& k) {
  k.p.maus.Zuruecksetzen();
  k.p.laufzeit.ExitProc = k.maus.ALTE_EXIT_PROZEDUR;
}

}  // namespace nb4::grafik
