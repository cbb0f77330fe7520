#include "nb4/ecliptic/ekliptik.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "common/text.h"
#include "nb4/astro/horizont.h"
#include "nb4/astro/reell.h"
#include "nb4/ecliptic/beschriftung.h"
#include "nb4/ecliptic/projektion.h"
#include "nb4/ecliptic/sterne.h"
#include "nb4/kontext.h"
#include "platform/tabelle.h"

namespace nb4::ecliptic {
namespace {

using astro::Round;
using plattform::Grafik;

constexpr int PLANETEN_MITTE = 160;  // the bodies are put with this equator row
constexpr int HORIZONT_PUNKTE = 37;
constexpr int HORIZONT_SPRUNG = 200;  // a longer step of the horizon wraps around the chart

using common::CYAN, common::GELB, common::HELLCYAN, common::HELLGRUEN, common::HELLMAGENTA, common::HELLROT,
    common::SCHWARZ, common::WEISS;

void Freigeben(BILD& bild) { BILD{}.swap(bild); }

// The empty info box, also in display-only mode.
void InfoKastenBauen(Kontext& k) {
  Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  e.EINGABE.X1 = 201, e.EINGABE.Y1 = 201, e.EINGABE.X2 = 325, e.EINGABE.Y2 = 213;
  g.SetActivePage(1);
  g.SetColor(HELLCYAN);
  g.Rectangle(e.EINGABE.X1 + 1, e.EINGABE.Y1 + 1, e.EINGABE.X2 - 1, e.EINGABE.Y2 - 1);
  e.EINGABE.GROESSE_2 = g.ImageSize(e.EINGABE.X1, e.EINGABE.Y1, e.EINGABE.X2, e.EINGABE.Y2);
  e.EINGABE.P2_BILD.assign(e.EINGABE.GROESSE_2, 0);
  g.GetImage(e.EINGABE.X1, e.EINGABE.Y1, e.EINGABE.X2, e.EINGABE.Y2, e.EINGABE.P2_BILD);
}

// One image of `breite` x `hoehe` drawn by `malen` on a cleared page 1.
template <typename Malen>
void BildBauen(Grafik& g, BILD& bild, uint32_t& groesse, int breite, int hoehe, Malen malen) {
  g.ClearDevice();
  malen();
  groesse = g.ImageSize(0, 0, breite - 1, hoehe - 1);
  bild.assign(groesse, 0);
  g.GetImage(0, 0, breite - 1, hoehe - 1, bild);
}

// A disc of radius 9 filled yellow with a letter in the background colour (0).
void Scheibe(Grafik& g, char buchstabe) {
  g.SetColor(WEISS);
  g.Circle(19, 19, 9);
  g.SetFillStyle(plattform::SOLID_FILL, GELB);
  g.FloodFill(19, 19, WEISS);
  g.SetColor(SCHWARZ);
  g.OutTextXY(19, 20, std::string(1, buchstabe));
}

// The symbols, labels and the legend of the animation.
void BilderBauen(Kontext& k) {
  Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  BildBauen(g, e.EINGABE.FADENKREUZ, e.EINGABE.FADENKREUZ_GROESSE, 18, 14, [&] {
    g.SetColor(HELLCYAN);
    g.Line(9, 0, 9, 13);
    g.Line(0, 7, 17, 7);
    g.Rectangle(4, 4, 14, 10);
  });
  e.EINGABE.ORIGINAL.assign(e.EINGABE.FADENKREUZ_GROESSE, 0);
  BildBauen(g, e.SONNE_BILD, e.SONNEN_GROESSE, 40, 40, [&] {
    g.SetColor(WEISS);
    g.Circle(19, 19, 11);
    g.Circle(19, 19, 12);
    Scheibe(g, 'S');
  });
  BildBauen(g, e.MOND_BILD, e.SONNEN_GROESSE, 40, 40, [&] { Scheibe(g, 'M'); });
  const auto linie = [&](BILD& bild, int laenge) {
    BildBauen(g, bild, e.LINIEN_GROESSE, 2, 50, [&] {
      g.SetColor(WEISS);
      g.Line(0, 0, 0, laenge - 1);
    });
  };
  linie(e.LINIEN_BILD_KURZ, 30);
  linie(e.LINIEN_BILD_MITTEL, 40);
  linie(e.LINIEN_BILD_LANG, 50);
  const auto beschriftung = [&](BILD& bild, std::string_view name) {
    BildBauen(g, bild, e.TEXT_GROESSE, 80, 20, [&] {
      g.SetColor(WEISS);
      g.OutTextXY(39, 9, name);
    });
  };
  beschriftung(e.VE_TEXT, "Venus");
  beschriftung(e.ME_TEXT, "Merkur");
  beschriftung(e.MA_TEXT, "Mars");
  beschriftung(e.JU_TEXT, "Jupiter");
  beschriftung(e.SA_TEXT, "Saturn");
  BildBauen(g, e.PLANETEN_BILD, e.PLANETEN_GROESSE, 14, 14, [&] {
    g.SetColor(WEISS);
    g.Circle(6, 6, 4);
    g.SetFillStyle(plattform::SOLID_FILL, WEISS);
    g.FloodFill(6, 6, WEISS);
  });
  BildBauen(g, e.INFO_BILD, e.INFO_GROESSE, 200, 10, [&] {
    g.SetColor(WEISS);
    g.OutTextXY(99, 5, "+  -  Warten  P  Quit");
  });
}

// The info box where the section leaves sky free.
void InfoKastenSetzen(Kontext& k) {
  Zustand& e = k.ekliptik;
  const double f = e.RECHTER_RAND_FAKTOR, b_f = k.grafik.B_F;
  if (f == 1.0) e.EINGABE.X1 = static_cast<int16_t>(e.MAXX - 140), e.EINGABE.Y1 = 31;
  if (f == 1.5) e.EINGABE.X1 = static_cast<int16_t>(Round(120 * b_f)), e.EINGABE.Y1 = 31;
  if (f == 2.0) e.EINGABE.X1 = static_cast<int16_t>(Round(440 * b_f)), e.EINGABE.Y1 = 31;
  if (f == 2.5) e.EINGABE.X1 = 80, e.EINGABE.Y1 = 61;
  if (f > 2.7 && f < 3.1) e.EINGABE.X1 = 80, e.EINGABE.Y1 = 41;
  if (e.X_ACHSEN_FAKTOR == 1) e.EINGABE.X1 = 441, e.EINGABE.Y1 = 281;
}
// The ecliptic as 23.5 degrees times the sine of an angle running with the column.
void EkliptikKurve(Kontext& k) {
  const Zustand& e = k.ekliptik;
  const Himmelsfenster fenster(k);
  const bool ganz = e.X_ACHSEN_FAKTOR == 1;
  const int pixelzahl = ganz ? 680 : 2080, schritt = ganz ? 3 : 6;
  const double zuwachs = ganz ? 0.0327 : 0.0218;
  double z_real = -0.5;  // radians
  for (int i = schritt;; i += schritt) {
    if (i > pixelzahl) i = pixelzahl;
    const int dy = Round(e.Y_ACHSEN_FAKTOR * 2 * 23.5 * std::sin(z_real));
    const int c = Round((e.RECHTER_RAND - i) * k.grafik.B_F);
    if (c > LINKER_RAND) {
      const Punkt p = fenster({static_cast<int16_t>(c), static_cast<int16_t>(e.MITTE - dy)});
      k.p.grafik.PutPixel(p.x, p.y, HELLCYAN);
    }
    z_real += zuwachs;
    if (i == pixelzahl) break;
  }
}
// The arrow from the top of the chart down to the Sun, also at its copies.
void SonnenPfeil(Kontext& k) {
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  const Himmelsfenster fenster(k);
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
  g.SetColor(CYAN);
  for (const double versatz : Versaetze(e)) {
    const Punkt sonne = Projektion(k, k.shell.REKT_SONNE + versatz, k.shell.DEKL_SONNE, e.MITTE);
    const Punkt spitze = fenster({sonne.x, 28}), ende = fenster(sonne);
    g.Line(spitze.x, spitze.y, ende.x, ende.y);
    g.Line(spitze.x, spitze.y, spitze.x + 5, spitze.y + 10);
    g.Line(spitze.x, spitze.y, spitze.x - 5, spitze.y + 10);
  }
  g.SetColor(WEISS);
}
// The chart's marker colour of body i; the "m" switch makes every marker white.
int MarkerFarbe(const Zustand& e, int i) {
  constexpr plattform::Tabelle<int, 10> FARBE = {SCHWARZ,  SCHWARZ, HELLGRUEN, HELLMAGENTA, HELLROT,
                                                 HELLCYAN, CYAN,    WEISS,     WEISS,       WEISS};
  return e.MARKER_WEISS ? WEISS : FARBE[i];
}

// Disc, line and label of a planet, put with XOR; corners relative to the body.
struct Planetenbilder {
  const BILD* linie;
  int linie_dy;
  const BILD* text;
  int text_dy;
};

constexpr int SONNE = 1, MOND = 10, URANUS = 7;

// Body i with its symbol, line and label at p, in the drawing's coordinates.
void KoerperSetzen(Kontext& k, int i, Punkt p) {
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  const plattform::Tabelle<Planetenbilder, 7> PLANETEN = {{{
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {&e.LINIEN_BILD_LANG, -50, &e.ME_TEXT, -65},
      {&e.LINIEN_BILD_KURZ, 0, &e.VE_TEXT, 25},
      {&e.LINIEN_BILD_KURZ, -30, &e.MA_TEXT, -45},
      {&e.LINIEN_BILD_MITTEL, 0, &e.JU_TEXT, 35},
      {&e.LINIEN_BILD_MITTEL, -40, &e.SA_TEXT, -55},
  }}};
  constexpr plattform::Tabelle<std::pair<std::string_view, int>, 3> BUCHSTABEN = {
      {{{"U", 10}, {"N", -10}, {"P", -10}}}};
  const int x = p.x, y = p.y;
  if (i == SONNE || i == MOND) {
    g.PutImage(x - 19, y - 19, i == SONNE ? e.SONNE_BILD : e.MOND_BILD, plattform::XOR_PUT);
    return;
  }
  // The marker is set after the XORed disc: so it shows on the disc, and
  // when the disc is put again to erase it the plus stays in its colour.
  const auto marker = [&] {
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      g.PutPixel(x + dx, y + dy, MarkerFarbe(e, i));
  };
  if (i >= URANUS) {
    marker();
    const int groesse = 3;
    g.Circle(x, y, groesse);
    g.Circle(x, y, groesse + 2);
    const auto& [buchstabe, dy] = BUCHSTABEN[i - URANUS];
    g.OutTextXY(x, y + dy, buchstabe);
    return;
  }
  const Planetenbilder& b = PLANETEN[i];
  g.PutImage(x - 6, y - 6, e.PLANETEN_BILD, plattform::XOR_PUT);
  g.PutImage(x, y + b.linie_dy, *b.linie, plattform::XOR_PUT);
  g.PutImage(x - 40, y + b.text_dy, *b.text, plattform::XOR_PUT);
  marker();
}

// `rekt` (hours) moved by whole turns of 24 h to lie within 12 h of `vorher`.
double Weitergezaehlt(double vorher, double rekt) {
  while (rekt - vorher > 12) rekt -= 24;
  while (vorher - rekt > 12) rekt += 24;
  return rekt;
}

}  // namespace

void EKLIPTIK_BILDER_FREIGEBEN(Zustand& e) {
  for (BILD* bild : {&e.EINGABE.P2_BILD, &e.EINGABE.FADENKREUZ, &e.EINGABE.ORIGINAL, &e.SONNE_BILD, &e.MOND_BILD,
                     &e.LINIEN_BILD_KURZ, &e.LINIEN_BILD_MITTEL, &e.LINIEN_BILD_LANG, &e.VE_TEXT, &e.ME_TEXT,
                     &e.MA_TEXT, &e.JU_TEXT, &e.SA_TEXT, &e.PLANETEN_BILD, &e.INFO_BILD})
    Freigeben(*bild);
}

void HORIZONT_MALEN(Kontext& k, int farbe) {
  const auto& h = k.astro.HORIZONT_KOORDINATEN;
  Grafik& g = k.p.grafik;
  const int mitte = k.ekliptik.MITTE;
  const Himmelsfenster fenster(k);
  const bool ausschnitt = k.ekliptik.X_ACHSEN_FAKTOR != 1;
  for (const double versatz : Versaetze(k.ekliptik)) {
    const Punkt start = fenster(Projektion(k, h[1][1] + versatz, h[1][2], mitte));
    g.MoveTo(start.x, start.y);
    double rekt = h[1][1];  // hours
    for (int n = 2; n <= HORIZONT_PUNKTE; ++n) {
      // A section takes the step across 0 h as it is, not round the chart, so
      // the copies at RA +- 24 h join there.
      rekt = ausschnitt ? Weitergezaehlt(rekt, h[n][1]) : h[n][1];
      const Punkt p = fenster(Projektion(k, rekt + versatz, h[n][2], mitte));
      if (std::abs(p.x - g.GetX()) <= HORIZONT_SPRUNG) {
        g.SetColor(farbe);
        g.LineTo(p.x, p.y);
        g.SetColor(WEISS);
      } else {
        g.MoveTo(p.x, p.y);
      }
    }
  }
}

void EKLIPTIK_PLANETEN_MALEN(Kontext& k, const astro::Zustand& a) {
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  const Himmelsfenster fenster(k);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  for (int i = SONNE; i <= MOND; ++i)
    for (const double versatz : Versaetze(e))
      KoerperSetzen(k, i, fenster(Projektion(k, a.REKT_LISTE[i] + versatz, a.DEKL_LISTE[i], PLANETEN_MITTE)));
}

void EKLIPTIK(Kontext& k, bool praezession) {
  Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  e.EKLIPTIK_VERLASSEN = false;
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  k.grafik.B_F = g.GetMaxX() / LAYOUT_BREITE;
  g.SetBkColor(k.text.HINTERGRUNDFARBE);
  InfoKastenBauen(k);
  e.EINGABE.XX = 400, e.EINGABE.YY = 280;
  if (!e.ZEIGEN) BilderBauen(k);
  g.SetActivePage(0);
  g.SetTextJustify(plattform::LEFT_TEXT, plattform::CENTER_TEXT);
  e.MAXX = static_cast<int16_t>(g.GetMaxX());
  e.MAXY = static_cast<int16_t>(g.GetMaxY());
  e.RECHTER_RAND = static_cast<int16_t>(Round(LAYOUT_BREITE * e.RECHTER_RAND_FAKTOR));
  e.UNTERER_RAND = static_cast<int16_t>(g.GetMaxY() - 28);
  e.MITTE = static_cast<int16_t>(Round(e.UNTERER_RAND / 2.0));
  KarteBeschriften(k, praezession);
  InfoKastenSetzen(k);
  g.SetColor(WEISS);
  EkliptikKurve(k);
  SternDurchgang(k, praezession);
  SonnenPfeil(k);
  astro::HORIZONT_KOORDINATEN_BERECHNEN(k.astro);
  HORIZONT_MALEN(k, HELLGRUEN);
  g.PutImage(e.EINGABE.X1, e.EINGABE.Y1, e.EINGABE.P2_BILD, plattform::COPY_PUT);
  if (e.ZEIGEN)
    Freigeben(e.EINGABE.P2_BILD);
  else
    EKLIPTIK_PLANETEN_MALEN(k, k.astro);
}

void EKLIPTIK(Kontext& k) { EKLIPTIK(k, k.astro.PRAEZESSION_BERUECKSICHTIGEN); }

}  // namespace nb4::ecliptic
