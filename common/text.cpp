/*
 * Builds the frame strings and supplies the small text, key, cursor and sound helpers of the text
 * screens. KETTEN_DEFINITIONEN fills KETTE in the shared Zustand from UNISTR runs, so it has to
 * run before a frame is drawn from those entries. CURSOR_ERMITTELN likewise stores the shape that
 * CURSOR_EIN, and through it WARTE_AUF_TASTE, puts back later.
 */
#include "common/text.h"

#include <algorithm>
#include <cmath>

#include "platform/runden.h"

namespace common {
namespace {

constexpr int16_t UNISTR_HOECHSTENS = 90;
constexpr std::size_t GROSS_ERGEBNIS = 40;  // the 60 of the intermediate text never shows

// "╠" 34 × "═" "╩" 42 × "═" "╣" and its relatives: a line of 79 characters
// with a left end, an inner joint after `links` fill characters and a right end.
std::string Linie(char anfang, char fuellung, int16_t links, char mitte, int16_t rechts, char ende) {
  return anfang + UNISTR(links, fuellung) + mitte + UNISTR(rechts, fuellung) + ende;
}

// 77 fill characters and two ends give the same 79 as 34 + 42 or 38 + 38 with two ends and a
// joint.
std::string Linie(char anfang, char fuellung, char ende) { return anfang + UNISTR(77, fuellung) + ende; }

}  // namespace

void KETTEN_DEFINITIONEN(Zustand& t) {
  constexpr char L = ECKE_OBEN_LINKS, R = ECKE_OBEN_RECHTS, UL = ECKE_UNTEN_LINKS, UR = ECKE_UNTEN_RECHTS;
  constexpr char W = DOPPEL_WAAGRECHT, S = DOPPEL_SENKRECHT;
  constexpr char T_LINKS = '\xCC', T_RECHTS = '\xB9', T_OBEN = '\xCB', T_UNTEN = '\xCA';  // ╠ ╣ ╦ ╩
  auto& K = t.KETTE;
  K[KETTE_FUSSZEILE] = UNISTR(6, ' ') + "NACHTBLICK" + "   V 4.1 " + UNISTR(30, ' ') + "freie Neufassung";
  K[KETTE_UNTERKANTE] = Linie(UL, W, UR);
  K[KETTE_SPALTEN_ENDE] = Linie(T_LINKS, W, 34, T_UNTEN, 42, T_RECHTS);
  K[KETTE_OBERKANTE] = Linie(L, W, R);
  K[KETTE_LEER] = Linie(S, ' ', S);
  K[KETTE_TRENNLINIE] = Linie(T_LINKS, W, T_RECHTS);
  K[KETTE_SPALTEN_ANFANG] = Linie(T_LINKS, W, 34, T_OBEN, 42, T_RECHTS);
  K[KETTE_LEERTEXT] = UNISTR(68, ' ');
  K[KETTE_SPALTEN] = Linie(S, ' ', 34, S, 42, S);
  K[KETTE_SPALTEN_UNTERKANTE] = Linie(UL, W, 34, T_UNTEN, 42, UR);
  K[KETTE_LISTE_ANFANG] = Linie(T_LINKS, W, 38, T_OBEN, 38, T_RECHTS);
  K[KETTE_LISTE] = Linie(S, ' ', 38, S, 38, S);
  K[KETTE_LISTE_UNTERKANTE] = Linie(UL, W, 38, T_UNTEN, 38, UR);
}

std::string UNISTR(int16_t N, char C) {
  // Tested before the cast: a negative N would turn into a huge length as size_t.
  if (N <= 0) return {};
  return std::string(static_cast<std::size_t>(N < UNISTR_HOECHSTENS ? N : UNISTR_HOECHSTENS), C);
}

uint8_t Gross(uint8_t zeichen) { return zeichen >= 'a' && zeichen <= 'z' ? zeichen - ('a' - 'A') : zeichen; }

bool GleicherName(std::string_view a, std::string_view b) {
  // Both ends are passed, so names of different length are unequal. Umlauts are not folded: ä and
  // Ä differ.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Gross(static_cast<uint8_t>(x)) == Gross(static_cast<uint8_t>(y)); });
}

void GROSS_SCHRIFT(std::string& AUSDRUCK) {
  // The umlauts of code page 437 and their capitals: ä Ä, ö Ö, ü Ü.
  const auto gross = [](uint8_t c) -> char {
    switch (c) {
      case 0x84:
        return '\x8E';
      case 0x94:
        return '\x99';
      case 0x81:
        return '\x9A';
      default:
        return static_cast<char>(Gross(c));
    }
  };
  std::string gesperrt = " ";
  for (char c : AUSDRUCK) {
    gesperrt += gross(static_cast<uint8_t>(c));
    gesperrt += ' ';
  }
  // Letter n lands at position 2n, so 20 letters fit and the blank after the twentieth is cut off.
  AUSDRUCK = gesperrt.substr(0, GROSS_ERGEBNIS);
}

void FEHLER_KLICK(plattform::Plattform& p, const Zustand& t) {
  p.Sound(440);
  p.Delay(t.SETUP_FORM ? 15 : 25);
  p.NoSound();
}

// Call this before the first CURSOR_AUS, or the hidden shape could be stored as the one to
// restore.
void CURSOR_ERMITTELN(plattform::Plattform& p, Zustand& t) {
  t.CURSOR_ANFANG = p.text.CursorAnfang();
  t.CURSOR_ENDE = p.text.CursorEnde();
}

// Start line 20h hides the cursor, as on the PC's video BIOS.
void CURSOR_AUS(plattform::Plattform& p) { p.text.SetCursorForm(0x20, 0); }

void CURSOR_EIN(plattform::Plattform& p, const Zustand& t) { p.text.SetCursorForm(t.CURSOR_ANFANG, t.CURSOR_ENDE); }

Taste TasteLesen(plattform::Plattform& p) {
  Taste taste{p.ReadKey()};
  if (taste.erweitert()) taste.scan = p.ReadKey();
  return taste;
}

void WARTE_AUF_TASTE(plattform::Plattform& p, const Zustand& t) {
  p.text.GotoXY(79, 24);
  CURSOR_AUS(p);
  // An extended key ends the wait too: its code is 0, and TasteLesen has already taken its scan
  // code.
  while (TasteLesen(p).code == '{') {
  }
  CURSOR_EIN(p, t);
}

// trunc keeps the sign: -7.30 gives about -30. Binary fractions bring 14.05 only close to 5, so
// the result needs rounding before it is shown.
double MinutenVon(double hhmm) { return 100 * (hhmm - std::trunc(hhmm)); }

void MinutenSchreiben(plattform::Konsole& k, double m) {
  // The rounded value picks the branch: 9.6 shows as 10, and a test of m itself would put the
  // extra zero before it, " : 010".
  if (plattform::Round(m) < 10) {
    k.Write(" : 0");
    k.Write(m, 0, 0);
  } else {
    k.Write(" :");
    k.Write(m, 3, 0);
  }
}

void Schreibe(plattform::Konsole& s, int spalte, int zeile, std::string_view text) {
  s.GotoXY(spalte, zeile);
  s.Write(text);
}

}  // namespace common
