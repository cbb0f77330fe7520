/*
 * Labels pictures of the exact theory and returns at once for others; colour and text settings are
 * saved before the drawing changes them and put back after it.
 */
#include "nb4/grafik/theorie_marke.h"

namespace nb4::grafik {

void TheorieMarke(plattform::Grafik& g, astro::Theorie theorie, int x, int y, int farbe) {
  if (theorie != astro::Theorie::Genau) return;
  const int farbe_vorher = g.GetColor();
  const plattform::Grafik::TextEinstellung text_vorher = g.GetTextSettings();
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetTextJustify(plattform::LEFT_TEXT, plattform::TOP_TEXT);
  g.SetColor(farbe);
  g.OutTextXY(x, y, "genau");
  g.SetTextSettings(text_vorher);
  g.SetColor(farbe_vorher);
}

}  // namespace nb4::grafik
