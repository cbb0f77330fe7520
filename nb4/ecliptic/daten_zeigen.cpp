/*
 * Adds the observer's side to the ecliptic chart: HORIZONT_U_BREITE writes latitude and longitude
 * and marks the horizon, and KoerperInDerKarte shows a single body with rings and cross lines
 * until a key is pressed. The latter switches graphics on and off itself.
 */
#include "nb4/ecliptic/daten_zeigen.h"

#include <cmath>
#include <string>

#include "common/text.h"
#include "nb4/astro/reell.h"
#include "nb4/ecliptic/ekliptik.h"
#include "nb4/ecliptic/projektion.h"
#include "nb4/grafik/fusszeile.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/kontext.h"

namespace nb4::ecliptic {

using astro::Round;

void HORIZONT_U_BREITE(Kontext& k) {
  plattform::Grafik& g = k.p.grafik;
  const astro::Zustand& a = k.astro;
  const std::string breite =
      plattform::FormatReal(std::abs(a.EINGABE_BREITE), 7, 2) + (a.EINGABE_BREITE < 0 ? " S" : " N");
  const std::string laenge = plattform::FormatReal(std::abs(a.GEOGR_LAENGE), 7, 2) + (a.GEOGR_LAENGE < 0 ? " E" : " W");
  g.OutTextXY(Round(630 * k.grafik.B_F), 342, breite + laenge);
  g.SetLineStyle(plattform::CENTER_LINE, 0, 1);
  // The declination where the horizon cuts the meridian: phi - 90 in the
  // north, phi + 90 in the south, 2 rows a degree times the section's factor.
  const double faktor = k.ekliptik.Y_ACHSEN_FAKTOR_HORIZONT;
  // At latitude 52 and factor 1, d is 38 and the line falls in row 236, declination -38. At
  // latitude -30, d is 120, becomes -60 and gives row 40, declination +60.
  int d = Round(faktor * (90 - a.EINGABE_BREITE));
  if (d > 90 * faktor) d = Round(d - 180 * faktor);
  const int y = 160 + 2 * d;
  // A horizon outside the section shown gets no mark.
  if (y <= 20 || y >= 320) return;
  g.OutTextXY(100, y, "Horizont -> ");
  g.Line(150, y, 719, y);
}

void KoerperInDerKarte(Kontext& k, const grafik::Markierung& m) {
  plattform::Grafik& g = k.p.grafik;
  astro::Zustand& a = k.astro;
  grafik::GRAPHIK_EIN(k);
  if (k.grafik.FEHLERCODE != 0) return;
  // Set only while the chart is drawn, so that a later interactive chart has its buttons again.
  k.ekliptik.ZEIGEN = true;
  EKLIPTIK(k, m.sterne_des_datums);
  k.ekliptik.ZEIGEN = false;
  grafik::DATEN_ZEIGEN(k, a);
  HORIZONT_U_BREITE(k);
  a.REKTASZ = a.REKT_LISTE[m.koerper];
  a.DEKLINATION = a.DEKL_LISTE[m.koerper];
  const Punkt p = Projektion(k, a.REKTASZ, a.DEKLINATION, 160);
  const Zustand& e = k.ekliptik;
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.OutTextXY(e.EINGABE.X1 + 62, e.EINGABE.Y1 + 7, m.name);
  if (m.stern) {
    grafik::DATEN_ZEIGEN(k, a);
    HORIZONT_U_BREITE(k);
  }
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
  // Four circles with neighbouring radii make one thick ring, 5 to 8 for a smallest ring of 5.
  for (int r = m.kleinster_ring; r < m.kleinster_ring + 4; ++r) {
    g.SetColor(common::GELB);
    g.Circle(p.x, p.y, r);
  }
  g.SetColor(common::WEISS);
  g.SetLineStyle(plattform::USERBIT_LINE, 0x1010, 1);  // one pixel in eight
  g.Line(p.x, 1, p.x, 320);
  g.Line(40, p.y, 719, p.y);
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
  // The two strokes form an arrowhead at the top of the vertical line, in the body's column.
  g.Line(p.x, 28, p.x + 5, 38);
  g.Line(p.x, 28, p.x - 5, 38);
  // Any key except '}' ends the display.
  while (common::TasteLesen(k.p).code == '}') {
  }
  grafik::GRAPHIK_AUS(k);
}

}  // namespace nb4::ecliptic
