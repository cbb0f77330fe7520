/*
 * Joins day, month and year into one date string and draws it with the time as a single footer
 * line.
 */
#include "nb4/grafik/fusszeile.h"

#include "nb4/astro/reell.h"
#include "nb4/kontext.h"

namespace nb4::grafik {

std::string DatumText(const astro::Zustand& a) {
  return plattform::FormatReal(a.JT, 2, 0) + "." + plattform::FormatReal(a.JM, 3, 0) + "." +
         plattform::FormatReal(a.JR, 5, 0);
}

void DATEN_ZEIGEN(Kontext& k, const astro::Zustand& a) {
  plattform::Grafik& g = k.p.grafik;
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  // B_F is set by GRAPHIK_EIN, which must run first; with GetMaxX() 639 it is 639 / 720 = 0.8875,
  // putting the centre at 390.5 before rounding.
  g.OutTextXY(astro::Round(440 * k.grafik.B_F), 342, DatumText(a) + plattform::FormatReal(a.EINGABE_ZEIT, 7, 2) + " h");
}

}  // namespace nb4::grafik
