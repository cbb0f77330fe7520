/*
 * Formats the numbers to fixed widths and draws them as one string, so the centring applies to the
 * whole line.
 */
#include "nb4/sheets/daten_zeigen.h"

#include "nb4/astro/reell.h"

namespace nb4::sheets {

void DATEN_ZEIGEN(Kontext& k) {
  plattform::Grafik& g = k.p.grafik;
  const astro::Zustand& a = k.astro;
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  using plattform::FormatReal;
  // The widths supply the gaps: 5, 3, 1994 and 21.3 give " 5.  3. 1994  21.30 h".
  const std::string datum = FormatReal(a.JT, 2, 0) + "." + FormatReal(a.JM, 3, 0) + "." +
                            FormatReal(a.JR, 5, 0) + FormatReal(a.EINGABE_ZEIT, 7, 2) + " h";
  g.OutTextXY(astro::Round(440 * k.sky.B_F), 342, datum);
}

}  // namespace nb4::sheets
