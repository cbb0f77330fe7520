/*
 * Draws whole text screens from the prepared lines in KETTE, so KETTEN_DEFINITIONEN must have run
 * first, or the rows come out empty. Both frame functions clear the screen, write 24 rows from the
 * top, lay the title band over the blank rows and finish in yellow, with TEXTFARBE and the console
 * colour in step. DoppelKasten needs no KETTE and places its box by coordinates.
 */
#include "common/rahmen.h"

#include "common/text.h"

namespace common {
namespace {

// Rows 2 to 4 in light cyan ▓ from column 3 to 77, the title in white on the
// background at column `spalte` of row 3.
void TitelBand(plattform::Konsole& k, const Zustand& t, int spalte, const std::string& titel) {
  k.TextColor(HELLCYAN);
  for (int zeile = 2; zeile <= 4; ++zeile) {
    k.GotoXY(3, zeile);
    k.Write(UNISTR(75, BAND));
  }
  k.TextColor(WEISS);
  // Set only after the band is written, so the ▓ cells keep the background that was current
  // before.
  k.TextBackground(t.HINTERGRUNDFARBE);
  k.GotoXY(spalte, 3);
  k.Write(titel);
}

void Gelb(plattform::Konsole& k, Zustand& t) {
  t.TEXTFARBE = GELB;
  k.TextColor(GELB);
  k.TextBackground(t.HINTERGRUNDFARBE);
}

}  // namespace

void KettenSchreiben(plattform::Konsole& k, const Zustand& t, std::initializer_list<Rahmenzeilen> zeilen) {
  for (const Rahmenzeilen& z : zeilen)
    for (int n = 0; n < z.anzahl; ++n) k.WriteLn(t.KETTE[z.eintrag]);
}

// `breite` and `zeilen` count the inside alone: from zeile 10, 3 rows put the lower edge in row
// 14, and breite 20 covers 22 columns. The blanks erase what stood there.
void DoppelKasten(plattform::Konsole& k, int spalte, int zeile, int breite, int zeilen) {
  const auto b = static_cast<int16_t>(breite);
  Schreibe(k, spalte, zeile, ECKE_OBEN_LINKS + UNISTR(b, DOPPEL_WAAGRECHT) + ECKE_OBEN_RECHTS);
  for (int n = 1; n <= zeilen; ++n)
    Schreibe(k, spalte, zeile + n, DOPPEL_SENKRECHT + UNISTR(b, ' ') + DOPPEL_SENKRECHT);
  Schreibe(k, spalte, zeile + zeilen + 1, ECKE_UNTEN_LINKS + UNISTR(b, DOPPEL_WAAGRECHT) + ECKE_UNTEN_RECHTS);
}

void RAHMEN_XY(plattform::Plattform& p, Zustand& t) {
  plattform::Konsole& k = p.text;
  k.ClrScr();
  // 1 + 3 + 1 + 15 + 1 + 2 + 1 = 24 rows: the last line break ends in row 25 and does not scroll.
  KettenSchreiben(k, t,
                  {{KETTE_OBERKANTE, 1},
                   {KETTE_LEER, 3},
                   {KETTE_SPALTEN_ANFANG, 1},
                   {KETTE_SPALTEN, 15},
                   {KETTE_SPALTEN_ENDE, 1},
                   {KETTE_LEER, 2},
                   {KETTE_UNTERKANTE, 1}});
  TitelBand(k, t, 10, "      N A C H T B L I C K   4 . 1       ");
  k.GotoXY(55, 3);
  k.Write("freie Neufassung");
  Gelb(k, t);
}

void RAHMEN_STERNE(plattform::Plattform& p, Zustand& t) {
  plattform::Konsole& k = p.text;
  k.ClrScr();
  KettenSchreiben(
      k, t,
      {{KETTE_OBERKANTE, 1}, {KETTE_LEER, 3}, {KETTE_LISTE_ANFANG, 1}, {KETTE_LISTE, 18}, {KETTE_LISTE_UNTERKANTE, 1}});
  k.Write(t.KETTE[KETTE_FUSSZEILE]);  // no line break: that would scroll the screen
  t.TEXTFARBE = 11;
  TitelBand(k, t, 20, "      N A C H T B L I C K   4 . 1      ");
  Gelb(k, t);
}

}  // namespace common
