#include "common/rahmen.h"

#include "common/text.h"

namespace common {
namespace {

// Rows 2 to 4 in light cyan ▓ from column 3 to 77, the title in white on the
// background at column `spalte` of row 3.
void TitelBand(plattform::Konsole& k, const Zustand& t, int spalte, const std::string& titel) {
  k.TextColor(11);
  for (int zeile = 2; zeile <= 4; ++zeile) {
    k.GotoXY(3, zeile);
    k.Write(UNISTR(75, BAND));
  }
  k.TextColor(15);
  k.TextBackground(t.HINTERGRUNDFARBE);
  k.GotoXY(spalte, 3);
  k.Write(titel);
}

void Gelb(plattform::Konsole& k, Zustand& t) {
  t.TEXTFARBE = 14;
  k.TextColor(14);
  k.TextBackground(t.HINTERGRUNDFARBE);
}

}  // namespace

void KettenSchreiben(plattform::Konsole& k, const Zustand& t, std::initializer_list<Rahmenzeilen> zeilen) {
  for (const Rahmenzeilen& z : zeilen)
    for (int n = 0; n < z.anzahl; ++n) k.WriteLn(t.KETTE[z.eintrag]);
}

void Doppelrahmen(plattform::Konsole& k, int spalte, int oben, int unten, int breite) {
  const int16_t n = static_cast<int16_t>(breite);
  Schreibe(k, spalte, oben, ECKE_OBEN_LINKS + UNISTR(n, DOPPEL_WAAGRECHT) + ECKE_OBEN_RECHTS);
  for (int zeile = oben + 1; zeile < unten; ++zeile)
    Schreibe(k, spalte, zeile, DOPPEL_SENKRECHT + UNISTR(n, ' ') + DOPPEL_SENKRECHT);
  Schreibe(k, spalte, unten, ECKE_UNTEN_LINKS + UNISTR(n, DOPPEL_WAAGRECHT) + ECKE_UNTEN_RECHTS);
}

void RAHMEN_XY(plattform::Plattform& p, Zustand& t) {
  plattform::Konsole& k = p.text;
  k.ClrScr();
  KettenSchreiben(k, t, {{8, 1}, {9, 3}, {11, 1}, {13, 15}, {3, 1}, {9, 2}, {2, 1}});
  TitelBand(k, t, 10, "      N A C H T B L I C K   4 . 1       ");
  k.GotoXY(55, 3);
  k.Write("freie Neufassung");
  Gelb(k, t);
}

void RAHMEN_STERNE(plattform::Plattform& p, Zustand& t) {
  plattform::Konsole& k = p.text;
  k.ClrScr();
  KettenSchreiben(k, t, {{8, 1}, {9, 3}, {15, 1}, {16, 18}, {17, 1}});
  k.Write(t.KETTE[1]);  // no line break: that would scroll the screen
  t.TEXTFARBE = 11;
  TitelBand(k, t, 20, "      N A C H T B L I C K   4 . 1      ");
  Gelb(k, t);
}

}  // namespace common
