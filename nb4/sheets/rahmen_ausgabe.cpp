#include "nb4/sheets/rahmen_ausgabe.h"

#include <cmath>

#include "common/rahmen.h"
#include "common/text.h"
#include "nb4/astro/kalender.h"
#include "nb4/kontext.h"

namespace nb4::sheets {
namespace {

using namespace common;

// Name of a table entry; an index outside the table gives the empty text.
template <typename Tabelle>
std::string_view Eintrag(const Tabelle& tabelle, int index) {
  return index >= 1 && index < static_cast<int>(tabelle.size()) ? tabelle[index] : std::string_view();
}

// At (spalte, zeile): the label, the hours in `breite` columns, the minutes by
// the minute rule and the ending.
void Zeit(plattform::Konsole& s, int spalte, int zeile, std::string_view label, double stunden, int breite,
          double minuten, std::string_view ende) {
  s.GotoXY(spalte, zeile);
  s.Write(label);
  s.Write(stunden, breite, 0);
  MinutenSchreiben(s, minuten);
  s.Write(ende);
}

}  // namespace

void RAHMEN_AUSGABE(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  common::Zustand& t = k.text;
  astro::Zustand& a = k.astro;

  s.ClrScr();
  t.TEXTFARBE = WEISS;
  s.TextColor(WEISS);
  KettenSchreiben(s, t,
                  {{KETTE_OBERKANTE, 1},
                   {KETTE_LEER, 1},
                   {KETTE_TRENNLINIE, 1},
                   {KETTE_LEER, 1},
                   {KETTE_TRENNLINIE, 1},
                   {KETTE_LEER, 1},
                   {KETTE_TRENNLINIE, 1},
                   {KETTE_LEER, 1},
                   {KETTE_TRENNLINIE, 1},
                   {KETTE_LEER, 1},
                   {KETTE_SPALTEN_ANFANG, 1},
                   {KETTE_SPALTEN, 12},
                   {KETTE_SPALTEN_UNTERKANTE, 1}});
  s.Write(t.KETTE[KETTE_FUSSZEILE]);  // no line break: that would scroll the screen
  // The exact theory names itself in the top edge; the classic sheet stays as it was.
  if (a.THEORIE == astro::Theorie::Genau) Schreibe(s, 68, 1, " genau ");
  t.TEXTFARBE = GELB;
  s.TextColor(GELB);

  s.GotoXY(5, 10);
  s.Write("Julianisches Datum  ");
  s.Write(a.JULIANISCHES_DATUM, 7, 2);

  s.GotoXY(5, 6);
  astro::JULIA_WIRD_BUERGERLICH(a, astro::Tageszahl::AusDemDatum);
  s.Write(Eintrag(astro::WOCHE, a.WTAG));
  s.Write(a.JT, 2, 0);
  s.Write(".");
  s.Write(a.JM, 2, 0);
  s.Write(".");
  s.Write(std::fabs(a.JR), 5, 0);
  s.Write("  ");
  s.Write(Eintrag(astro::ZEIT, a.JZ));

  // Clock time and Universal Time are hh.mm numbers, the other two hours and minutes.
  Zeit(s, 50, 6, "Uhrzeit     ", std::trunc(a.EINGABE_ZEIT), 2, MinutenVon(a.EINGABE_ZEIT), "  Uhr");
  Zeit(s, 5, 8, "Orts - Zeit   = ", a.ORTS_STUNDE, 3, a.ORTS_MINUTE, "");
  Zeit(s, 50, 8, "Stern - Zeit   = ", a.STERN_STUNDE, 3, a.STERN_MINUTE, "");
  Zeit(s, 50, 10, "UTC =      ", std::trunc(a.UTC_ST_MIN), 3, MinutenVon(a.UTC_ST_MIN), "  Uhr");

  s.GotoXY(4, 2);
}

}  // namespace nb4::sheets
