#pragma once
// The 80 x 25 text console: cells of a cp437 character and an attribute, a
// cursor and the current text attribute, with the operations of a PC console.
// Pure model: it draws into a Bild on request and knows no device.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bild.h"

namespace plattform {

struct Zelle {
  uint8_t zeichen = ' ';
  uint8_t attribut = 0x07;  // low nibble foreground, bits 4-6 background, bit 7 blink
};

class Konsole {
 public:
  static constexpr int SPALTEN = 80;
  static constexpr int ZEILEN = 25;

  // Cursor position (column, row) from (1, 1); positions outside are ignored.
  void GotoXY(int spalte, int zeile);
  int WhereX() const { return spalte_; }
  int WhereY() const { return zeile_; }

  // Foreground 0..15, +128 blinks; background 0..7 (higher numbers use their low 3 bits).
  void TextColor(int farbe);
  void TextBackground(int farbe);
  uint8_t TextAttr() const { return attribut_; }
  void SetTextAttr(uint8_t attribut) { attribut_ = attribut; }

  void ClrScr();  // whole screen in the current background, cursor to (1, 1)
  void ClrEol();  // from the cursor to the end of its row

  // Text is cp437. Writing past column 80 wraps; past row 25 the screen scrolls.
  // Character 7 (bell) is not drawn; 13 and 10 move the cursor as on a console.
  void Write(std::string_view text);
  void Write(char zeichen);
  void WriteLn(std::string_view text = {});
  // Numbers right-aligned in `breite` columns, wider when they do not fit.
  void Write(long zahl, int breite);
  void Write(double zahl, int breite, int dezimalen);

  // Cursor shape as start and end scan line; start line bit 5 (0x20) hides it.
  void SetCursorForm(uint8_t anfang, uint8_t ende) { cursor_anfang_ = anfang, cursor_ende_ = ende; }
  uint8_t CursorAnfang() const { return cursor_anfang_; }
  uint8_t CursorEnde() const { return cursor_ende_; }
  bool CursorSichtbar() const { return (cursor_anfang_ & 0x20) == 0; }

  const Zelle& ZelleBei(int spalte, int zeile) const { return zellen_[Stelle(spalte, zeile)]; }
  // Row as cp437 text of 80 characters.
  std::string ZeileText(int zeile) const;

  // Draws the cells with the 8 x 14 font into `bild`; blinking cells and the
  // cursor show only when `blinkphase` is true.
  void Male(Bild& bild, bool blinkphase) const;

 private:
  void Zeichen(uint8_t zeichen);
  void Rollen();

  // Cell (spalte, zeile), both from 1, as the offset in zellen_.
  static constexpr std::size_t Stelle(int spalte, int zeile) {
    return static_cast<std::size_t>(zeile - 1) * SPALTEN + static_cast<std::size_t>(spalte - 1);
  }
  std::array<Zelle, std::size_t{SPALTEN} * ZEILEN> zellen_{};
  int spalte_ = 1, zeile_ = 1;
  uint8_t attribut_ = 0x07;
  uint8_t cursor_anfang_ = 11, cursor_ende_ = 12;
};

// Pascal's Write(x:breite:dezimalen) and Write(n:breite) as text.
std::string FormatReal(double zahl, int breite, int dezimalen);
std::string FormatGanz(long zahl, int breite);

}  // namespace plattform
