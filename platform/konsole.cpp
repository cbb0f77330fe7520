/*
 * Turns text into coloured cells, and cells into pixels. Every Write overload ends in Zeichen,
 * which stores a cell with the current attribute, moves the cursor and scrolls through Rollen when
 * it leaves the last row; numbers become text first. Male only reads the cells, so new text
 * reaches a picture when Male next runs. Between calls the cursor stays within 80 columns and 25
 * rows, and the writing code relies on that because Stelle checks nothing.
 */
#include "platform/konsole.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/schriften.h"

namespace plattform {

// The colour numbers in the attributes index this table directly, so the order is fixed.
// Backgrounds have three bits and reach only the first eight entries.
const std::array<Rgb, 16> STANDARD_PALETTE = {{{0x00, 0x00, 0x00},
                                               {0x00, 0x00, 0xAA},
                                               {0x00, 0xAA, 0x00},
                                               {0x00, 0xAA, 0xAA},
                                               {0xAA, 0x00, 0x00},
                                               {0xAA, 0x00, 0xAA},
                                               {0xAA, 0x55, 0x00},
                                               {0xAA, 0xAA, 0xAA},
                                               {0x55, 0x55, 0x55},
                                               {0x55, 0x55, 0xFF},
                                               {0x55, 0xFF, 0x55},
                                               {0x55, 0xFF, 0xFF},
                                               {0xFF, 0x55, 0x55},
                                               {0xFF, 0x55, 0xFF},
                                               {0xFF, 0xFF, 0x55},
                                               {0xFF, 0xFF, 0xFF}}};

std::string FormatReal(double zahl, int breite, int dezimalen) {
  if (!std::isfinite(zahl)) zahl = 0;  // nothing unprintable reaches the screen
  // The largest double has 309 digits before the point, so it fits with a moderate number of
  // decimals; snprintf cuts longer text instead of overrunning.
  char puffer[400];
  std::snprintf(puffer, sizeof puffer, "%*.*f", breite, dezimalen < 0 ? 0 : dezimalen, zahl);
  return puffer;
}

std::string FormatGanz(long zahl, int breite) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%*ld", breite, zahl);
  return puffer;
}

void Konsole::GotoXY(int spalte, int zeile) {
  if (spalte < 1 || spalte > SPALTEN || zeile < 1 || zeile > ZEILEN) return;
  spalte_ = spalte;
  zeile_ = zeile;
}

// With attribute 0x17, colour 142 (0x8E) gives 0x10 | 0x0E | 0x80 = 0x9E. The background stays,
// and a colour without bit 7 ends blinking.
void Konsole::TextColor(int farbe) {
  // Bit 7 of the colour number is the blink bit of the attribute.
  attribut_ = static_cast<uint8_t>((attribut_ & 0x70) | (farbe & 0x0F) | (farbe & 0x80));
}

void Konsole::TextBackground(int farbe) {
  // 0x8F keeps the blink bit and the foreground; colour 9 is stored as 1.
  attribut_ = static_cast<uint8_t>((attribut_ & 0x8F) | ((farbe & 0x07) << 4));
}

void Konsole::ClrScr() {
  // Blanks drop the blink bit but keep the foreground, because Male draws the cursor in the
  // foreground colour of its cell. attribut_ itself is unchanged, so later text still blinks.
  zellen_.fill(Zelle{' ', static_cast<uint8_t>(attribut_ & 0x7F)});
  spalte_ = zeile_ = 1;
}

void Konsole::ClrEol() {
  for (int s = spalte_; s <= SPALTEN; ++s)
    zellen_[Stelle(s, zeile_)] = Zelle{' ', static_cast<uint8_t>(attribut_ & 0x7F)};
}

void Konsole::Rollen() {
  // The ranges overlap, hence memmove. The upper 24 rows are overwritten by the ones below them;
  // the cursor is left to the caller.
  std::memmove(zellen_.data(), zellen_.data() + SPALTEN, sizeof(Zelle) * SPALTEN * (ZEILEN - 1));
  for (int s = 1; s <= SPALTEN; ++s) zellen_[Stelle(s, ZEILEN)] = Zelle{' ', static_cast<uint8_t>(attribut_ & 0x7F)};
}

void Konsole::Zeichen(uint8_t zeichen) {
  switch (zeichen) {
    case 7:  // bell: the console does not draw it
      return;
    case 13:
      spalte_ = 1;
      return;
    case 10:
      // A line feed keeps the column, which is why WriteLn sends 13 first. From row 25 the counter
      // reaches 26, the screen scrolls and the cursor returns to row 25.
      if (++zeile_ > ZEILEN) {
        Rollen();
        zeile_ = ZEILEN;
      }
      return;
    case 8:
      // Moves without erasing and stops at column 1; to wipe a character the caller writes
      // backspace, space, backspace.
      if (spalte_ > 1) --spalte_;
      return;
    default:
      break;
  }
  zellen_[Stelle(spalte_, zeile_)] = Zelle{zeichen, attribut_};
  // The wrap happens at once, not at the next character: filling column 80 of row 25 already
  // scrolls the screen.
  if (++spalte_ > SPALTEN) {
    spalte_ = 1;
    if (++zeile_ > ZEILEN) {
      Rollen();
      zeile_ = ZEILEN;
    }
  }
}

void Konsole::Write(std::string_view text) {
  for (char c : text) Zeichen(static_cast<uint8_t>(c));
}

void Konsole::Write(char zeichen) { Zeichen(static_cast<uint8_t>(zeichen)); }

void Konsole::WriteLn(std::string_view text) {
  Write(text);
  Zeichen(13);
  Zeichen(10);
}

void Konsole::Write(long zahl, int breite) { Write(FormatGanz(zahl, breite)); }

void Konsole::Write(double zahl, int breite, int dezimalen) { Write(FormatReal(zahl, breite, dezimalen)); }

std::string Konsole::ZeileText(int zeile) const {
  std::string text;
  for (int s = 1; s <= SPALTEN; ++s) text += static_cast<char>(ZelleBei(s, zeile).zeichen);
  return text;
}

void Konsole::Male(Bild& bild, bool blinkphase) const {
  constexpr int BREITE = 8, HOEHE = 14;
  bild.palette = STANDARD_PALETTE;  // the graphics screen may have changed colour 0
  for (int z = 0; z < ZEILEN; ++z) {
    for (int s = 0; s < SPALTEN; ++s) {
      const Zelle& zelle = ZelleBei(s + 1, z + 1);
      const uint8_t vorn = zelle.attribut & 0x0F;
      const uint8_t hinten = (zelle.attribut >> 4) & 0x07;
      // In the dark phase all bits of a blinking cell count as background, so the character
      // vanishes but its coloured box stays.
      const bool unsichtbar = (zelle.attribut & 0x80) && !blinkphase;
      const auto& glyphe = SCHRIFT_8X14[zelle.zeichen];
      // Straight through the rows: this runs for every picture the window shows.
      uint8_t* ziel = &bild.bei(s * BREITE, z * HOEHE);
      for (const uint8_t bits : glyphe) {
        const uint8_t reihe = unsichtbar ? 0 : bits;
        // Bit 7 is the leftmost pixel: a row of 0xC0 puts the foreground colour at x = 0 and 1.
        for (int x = 0; x < BREITE; ++x) ziel[x] = (reihe & (0x80 >> x)) ? vorn : hinten;
        ziel += BILD_BREITE;
      }
    }
  }
  if (!CursorSichtbar() || !blinkphase) return;
  // The cursor's scan lines, in the foreground colour of its cell.
  const int anfang = cursor_anfang_ & 0x1F, ende = cursor_ende_ & 0x1F;
  const uint8_t farbe = ZelleBei(spalte_, zeile_).attribut & 0x0F;
  for (int y = anfang; y <= ende && y < HOEHE; ++y)
    for (int x = 0; x < BREITE; ++x) bild.bei((spalte_ - 1) * BREITE + x, (zeile_ - 1) * HOEHE + y) = farbe;
}

}  // namespace plattform
