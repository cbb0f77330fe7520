#pragma once
// Text utilities of both programs: the frame strings, repeated characters,
// letter-spaced titles, the error beep, the cursor, waiting for a key and the
// minutes of hh.mm times.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/zustand.h"
#include "platform/plattform.h"

namespace common {

// Box characters of code page 437.
inline constexpr char DOPPEL_WAAGRECHT = '\xCD';   // ═
inline constexpr char DOPPEL_SENKRECHT = '\xBA';   // ║
inline constexpr char ECKE_OBEN_LINKS = '\xC9';    // ╔
inline constexpr char ECKE_OBEN_RECHTS = '\xBB';   // ╗
inline constexpr char ECKE_UNTEN_LINKS = '\xC8';   // ╚
inline constexpr char ECKE_UNTEN_RECHTS = '\xBC';  // ╝
inline constexpr char BAND = '\xB2';               // ▓

// Text and graphics colours of the PC (0 to 15, plus 128 to blink) that recur.
inline constexpr uint8_t SCHWARZ = 0;
inline constexpr uint8_t BLAU = 1;
inline constexpr uint8_t CYAN = 3;
inline constexpr uint8_t ROT = 4;
inline constexpr uint8_t DUNKELGRAU = 8;
inline constexpr uint8_t HELLGRUEN = 10;
inline constexpr uint8_t HELLCYAN = 11;     // the title band of the frames
inline constexpr uint8_t HELLROT = 12;      // the text typed into a field
inline constexpr uint8_t HELLMAGENTA = 13;  // the question boxes
inline constexpr uint8_t GELB = 14;         // the normal text of the screens
inline constexpr uint8_t WEISS = 15;        // frames, titles and labels
inline constexpr uint8_t BLINKEND = 128;
inline constexpr uint8_t BLINKEND_HELLROT = BLINKEND + HELLROT;  // an open field or question
inline constexpr uint8_t BLINKEND_WEISS = BLINKEND + WEISS;

// The entries of KETTE: the lines the frames are drawn with, 79 characters
// wide but for the two texts. "34 | 42" and "38 | 38" are the widths of the
// two columns left and right of the inner joint.
enum Kette : int {
  KETTE_FUSSZEILE = 1,            // the program's line in row 25
  KETTE_UNTERKANTE = 2,           // ╚═╝
  KETTE_SPALTEN_ENDE = 3,         // ╠═╩═╣ 34 | 42: the columns end, the frame goes on
  KETTE_OBERKANTE = 8,            // ╔═╗
  KETTE_LEER = 9,                 // ║ ║
  KETTE_TRENNLINIE = 10,          // ╠═╣
  KETTE_SPALTEN_ANFANG = 11,      // ╠═╦═╣ 34 | 42
  KETTE_LEERTEXT = 12,            // 68 blanks
  KETTE_SPALTEN = 13,             // ║ ║ ║ 34 | 42
  KETTE_SPALTEN_UNTERKANTE = 14,  // ╚═╩═╝ 34 | 42
  KETTE_LISTE_ANFANG = 15,        // ╠═╦═╣ 38 | 38
  KETTE_LISTE = 16,               // ║ ║ ║ 38 | 38
  KETTE_LISTE_UNTERKANTE = 17,    // ╚═╩═╝ 38 | 38
};

// Fills KETTE (entries 1 to 3 and 8 to 17).
void KETTEN_DEFINITIONEN(Zustand& t);

// N copies of C; N is capped at 90, N <= 0 gives the empty string.
std::string UNISTR(int16_t N, char C);

// AUSDRUCK becomes " " and every character upper-cased and followed by a
// blank ("Mond" -> " M O N D "), at most 40 characters.
void GROSS_SCHRIFT(std::string& AUSDRUCK);

// The upper-case form of the PC's keyboard: a to z only.
uint8_t Gross(uint8_t zeichen);
// Whether `a` and `b` are the same name, upper or lower case (a to z) aside.
bool GleicherName(std::string_view a, std::string_view b);

// The pause of a wait loop between two looks at the keys and the mouse, in
// ms, where nothing can wake the loop earlier (headless time); the window
// sleeps until the next event instead (Plattform::Ruhen).
inline constexpr int ABFRAGE_MS = 10;

// Error beep: 440 Hz for 25 ms (15 ms in the setup program).
void FEHLER_KLICK(plattform::Plattform& p, const Zustand& t);

// Cursor shape: saved at start-up, hidden, and restored to the saved shape.
void CURSOR_ERMITTELN(plattform::Plattform& p, Zustand& t);
void CURSOR_AUS(plattform::Plattform& p);
void CURSOR_EIN(plattform::Plattform& p, const Zustand& t);

// One key press. An extended key is read whole: `code` is 0 and `scan` its
// scan code, so its second byte is never taken for a key of its own.
struct Taste {
  uint8_t code;
  uint8_t scan = 0;
  bool erweitert() const { return code == 0; }
};
Taste TasteLesen(plattform::Plattform& p);

// Waits at column 79, row 24 with the cursor hidden for any key but "{".
void WARTE_AUF_TASTE(plattform::Plattform& p, const Zustand& t);

// `text` at (spalte, zeile) in the current colour.
void Schreibe(plattform::Konsole& s, int spalte, int zeile, std::string_view text);

// Minutes of an hh.mm time: 100 times its fractional part.
double MinutenVon(double hhmm);
// The minute rule: " : 05", " : 35" for the minutes m (rounded half to even).
void MinutenSchreiben(plattform::Konsole& k, double m);

}  // namespace common
