#include "nb4/grafik/fusszeile.h"

#include <string>

#include "nb4/astro/reell.h"
#include "nb4/kontext.h"

namespace nb4::grafik {

void DATEN_ZEIGEN(Kontext& k) {
  plattform::Grafik& g = k.p.grafik;
  const astro::Zustand& a = k.astro;
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  const std::string text = plattform::FormatReal(a.JT, 2, 0) + "." + plattform::FormatReal(a.JM, 3, 0) + "." +
                           plattform::FormatReal(a.JR, 5, 0) + plattform::FormatReal(a.EINGABE_ZEIT, 7, 2) + " h";
  g.OutTextXY(astro::Round(440 * k.grafik.B_F), 342, text);
}

}  // namespace nb4::grafik
