#include "nb4/ecliptic/daten_zeigen.h"

#include <cmath>
#include <string>

#include "common/text.h"
#include "nb4/astro/reell.h"
#include "nb4/ecliptic/ekliptik.h"
#include "nb4/sky/graphikmodus.h"

namespace nb4::ecliptic {

using astro::Round;

std::string DatumText(const astro::Zustand& a) {
  return plattform::FormatReal(a.JT, 2, 0) + "." + plattform::FormatReal(a.JM, 3, 0) + "." +
         plattform::FormatReal(a.JR, 5, 0);
}

void DATEN_ZEIGEN(Kontext& k, const astro::Zustand& a) {
  plattform::Grafik& g = k.p.grafik;
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.OutTextXY(Round(440 * k.sky.B_F), 342, DatumText(a) + plattform::FormatReal(a.EINGABE_ZEIT, 7, 2) + " h");
}

void HORIZONT_U_BREITE(Kontext& k) {
  plattform::Grafik& g = k.p.grafik;
  const astro::Zustand& a = k.astro;
  const std::string breite = plattform::FormatReal(std::abs(a.EINGABE_BREITE), 7, 2) +
                             (a.EINGABE_BREITE < 0 ? " S" : " N");
  const std::string laenge = plattform::FormatReal(std::abs(a.GEOGR_LAENGE), 7, 2) +
                             (a.GEOGR_LAENGE < 0 ? " E" : " W");
  g.OutTextXY(Round(630 * k.sky.B_F), 342, breite + laenge);
  g.SetLineStyle(plattform::CENTER_LINE, 0, 1);
  // The declination where the horizon cuts the meridian: phi - 90 in the
  // north, phi + 90 in the south, 2 rows a degree times the section's factor.
  const double faktor = k.ekliptik.Y_ACHSEN_FAKTOR_HORIZONT;
  int d = Round(faktor * (90 - a.EINGABE_BREITE));
  if (d > 90 * faktor) d = Round(d - 180 * faktor);
  const int y = 160 + 2 * d;
  if (y <= 20 || y >= 320) return;
  g.OutTextXY(100, y, "Horizont -> ");
  g.Line(150, y, 719, y);
}

}  // namespace nb4::ecliptic

namespace nb4::ecliptic {

void KoerperInDerKarte(Kontext& k, const Markierung& m) {
  plattform::Grafik& g = k.p.grafik;
  astro::Zustand& a = k.astro;
  sky::GRAPHIK_EIN(k);
  if (k.sky.FEHLERCODE != 0) return;
  k.ekliptik.ZEIGEN = true;
  EKLIPTIK(k, m.sterne_des_datums);
  k.ekliptik.ZEIGEN = false;
  DATEN_ZEIGEN(k, a);
  HORIZONT_U_BREITE(k);
  a.REKTASZ = a.REKT_LISTE[a.I];
  a.DEKLINATION = a.DEKL_LISTE[a.I];
  const Punkt p = Projektion(k, a.REKTASZ, a.DEKLINATION, 160);
  k.sky.X_KOORDINATE = p.x;
  k.sky.Y_KOORDINATE = p.y;
  const Zustand& e = k.ekliptik;
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.OutTextXY(e.EINGABE.X1 + 62, e.EINGABE.Y1 + 7, m.name);
  if (m.stern) {
    DATEN_ZEIGEN(k, a);
    HORIZONT_U_BREITE(k);
  }
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
  for (int r = m.kleinster_ring; r < m.kleinster_ring + 4; ++r) {
    g.SetColor(14);
    g.Circle(p.x, p.y, r);
  }
  g.SetColor(15);
  g.SetLineStyle(plattform::USERBIT_LINE, 0x1010, 1);  // one pixel in eight
  g.Line(p.x, 1, p.x, 320);
  g.Line(40, p.y, 719, p.y);
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
  g.Line(p.x, 28, p.x + 5, 38);
  g.Line(p.x, 28, p.x - 5, 38);
  while (common::TasteLesen(k.p).code == '}') {
  }
  sky::GRAPHIK_AUS(k);
}

}  // namespace nb4::ecliptic
