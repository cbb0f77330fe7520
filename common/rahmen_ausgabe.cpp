/*
 * Builds the result sheet: a white frame first, then the date, the Julian date and the times in
 * yellow from the astro state. In the upper part of the frame blank rows alternate with
 * separators, which puts the values in rows 6, 8 and 10 and leaves rows 2 and 4 free. The calendar
 * conversion is called before the date fields are printed.
 */
#include "common/rahmen_ausgabe.h"

#include <cmath>

#include "common/rahmen.h"
#include "common/text.h"
#include "nb4/astro/kalender.h"

namespace common {
namespace {

// Name of a table entry; an index outside the table gives the empty text.
template <typename Tabelle>
std::string_view Eintrag(const Tabelle& tabelle, int index) {
  // Index 0 counts as outside too, since entries start at 1.
  return index >= 1 && index < static_cast<int>(tabelle.size()) ? tabelle[index] : std::string_view();
}

}  // namespace

void RAHMEN_AUSGABE(nb4::Kontext& k) {
  plattform::Konsole& s = k.p.text;
  Zustand& t = k.text;
  nb4::astro::Zustand& a = k.astro;

  s.ClrScr();
  t.TEXTFARBE = 15;
  s.TextColor(15);
  KettenSchreiben(s, t, {{8, 1}, {9, 1}, {10, 1}, {9, 1}, {10, 1}, {9, 1}, {10, 1}, {9, 1}, {10, 1}, {9, 1},
                         {11, 1}, {13, 12}, {14, 1}});
  s.Write(t.KETTE[1]);  // no line break: that would scroll the screen
  t.TEXTFARBE = 14;
  s.TextColor(14);
  // AUF_UND_UNTERGANG picks its rows by this flag: a leftover true would start the rise block in
  // row 18 instead of 16.
  a.MONDBERECHNUNG = false;

  s.GotoXY(5, 10);
  s.Write("Julianisches Datum  ");
  s.Write(a.JULIANISCHES_DATUM, 7, 2);

  s.GotoXY(5, 6);
  nb4::astro::JULIA_WIRD_BUERGERLICH(a);
  s.Write(Eintrag(nb4::astro::WOCHE, a.WTAG));
  s.Write(a.JT, 2, 0);
  s.Write(".");
  s.Write(a.JM, 2, 0);
  s.Write(".");
  s.Write(std::fabs(a.JR), 5, 0);
  s.Write("  ");
  s.Write(Eintrag(nb4::astro::ZEIT, a.JZ));

  // Clock time and Universal Time are hh.mm numbers.
  s.GotoXY(50, 6);
  s.Write("Uhrzeit     ");
  // trunc keeps the hour from being rounded up: 21.59 without decimals would show as 22.
  s.Write(std::trunc(a.EINGABE_ZEIT), 2, 0);
  MinutenSchreiben(s, MinutenVon(a.EINGABE_ZEIT));
  s.Write("  Uhr");

  s.GotoXY(5, 8);
  s.Write("Orts - Zeit   = ");
  s.Write(long{a.ORTS_STUNDE}, 3);
  MinutenSchreiben(s, a.ORTS_MINUTE);

  s.GotoXY(50, 8);
  s.Write("Stern - Zeit   = ");
  s.Write(long{a.STERN_STUNDE}, 3);
  MinutenSchreiben(s, a.STERN_MINUTE);

  s.GotoXY(50, 10);
  s.Write("UTC =      ");
  s.Write(std::trunc(a.UTC_ST_MIN), 3, 0);
  MinutenSchreiben(s, MinutenVon(a.UTC_ST_MIN));
  s.Write("  Uhr");

  s.GotoXY(4, 2);
}

}  // namespace common
