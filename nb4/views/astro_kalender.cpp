#include "nb4/views/astro_kalender.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numbers>

#include "common/rahmen.h"
#include "common/text.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/winkel.h"
#include "nb4/grafik/drucken.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/theorie_marke.h"
#include "nb4/kontext.h"
#include "platform/tasten.h"

namespace nb4::views {
namespace {

constexpr double VIERTELJAHR_SCHRITT = 0.25, JAHR_SCHRITT = 1.0;  // days per row
constexpr int ERSTE_ZEILE = 16, LETZTE_ZEILE = 347;
constexpr int NULL_UHR_SPALTE = 530;  // 0 h; 24 h lies at 50
constexpr int PIXEL_JE_STUNDE = 20;
constexpr int DATUM_SPALTE = 582;
constexpr double KEIN_TAG = 35;  // a day no month has: no label yet
using astro::ZWEI_PI;            // one turn of the node, radians

// A planet's pixel in every row and its letter in two rows.
struct Planetenmarke {
  int16_t koerper;
  uint8_t farbe;
  const char* buchstabe;
  int zeile1, zeile2;
};
constexpr Planetenmarke PLANETEN[] = {
    {2, 3, "m", 50, 200},   {3, 13, "V", 70, 220},  {4, 7, "M", 90, 240},  {5, 11, "J", 110, 260},
    {6, 11, "S", 150, 300}, {7, 13, "U", 170, 320}, {8, 9, "N", 190, 340}, {9, 11, "P", 210, 315},
};
constexpr std::array KNOTEN_ZEILEN = {36, 180};
constexpr std::array MITTERNACHT_ZEILEN = {23, 160, 330};
constexpr std::array BESCHRIFTETE_TAGE = {1, 6, 11, 16, 21, 26};  // in quarter-year steps; else the 1st
constexpr int SONNE = 1, MOND = 10;

template <std::size_t N>
bool Unter(int zeile, const std::array<int, N>& zeilen) {
  return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

// Day number of 31.12. of the last year of the range.
double LetzterTagDesBereichs() {
  astro::Zustand datum;
  datum.JJ = astro::LETZTES_JAHR;
  datum.EINGABE_MONAT = 12;
  datum.TAG = 31;
  astro::TAGESZAHL_BERECHNEN(datum);
  return datum.SUMME;
}

void Koerpermarken(Kontext& k, const astro::Zustand& a, int zeile) {
  plattform::Grafik& g = k.p.grafik;
  g.Circle(KalenderSpalte(a.REKT_LISTE[SONNE]), zeile, 2);
  for (const Planetenmarke& m : PLANETEN) {
    const int x = KalenderSpalte(a.REKT_LISTE[m.koerper]);
    if (zeile == m.zeile1 || zeile == m.zeile2) g.OutTextXY(x, zeile, m.buchstabe);
    g.PutPixel(x, zeile, m.farbe);
  }
  g.Circle(KalenderSpalte(a.REKT_LISTE[MOND]), zeile, 1);
}

void Knotenmarken(Kontext& k, astro::Zustand& a, int zeile) {
  plattform::Grafik& g = k.p.grafik;
  a.KNOTEN = astro::UmEineRunde(astro::EineUmdrehung(a.KNOTEN), ZWEI_PI);
  const Knotenspalten s = KnotenSpalten(a.KNOTEN);
  for (const double x : {s.aufsteigend, s.absteigend}) {
    if (Unter(zeile, KNOTEN_ZEILEN)) g.OutTextXY(astro::Round(x), zeile, "KN");
    g.PutPixel(astro::Round(x), zeile, common::WEISS);
  }
}

void Mitternachtsmarke(Kontext& k, const astro::Zustand& a, int zeile) {
  plattform::Grafik& g = k.p.grafik;
  const int x = MitternachtsSpalte(a.REKT_LISTE[SONNE]);
  g.PutPixel(x, zeile, common::WEISS);
  if (Unter(zeile, MITTERNACHT_ZEILEN)) g.OutTextXY(x, zeile, "MI");
}

// The frame, the title, the hour scale and the chart's border.
void Seitengeruest(Kontext& k) {
  plattform::Grafik& g = k.p.grafik;
  using namespace plattform;
  g.ClearDevice();
  g.SetBkColor(k.text.HINTERGRUNDFARBE);
  g.SetTextJustify(CENTER_TEXT, CENTER_TEXT);
  g.SetTextStyle(SANS_SERIF_FONT, VERT_DIR, 4);
  g.SetColor(common::HELLCYAN);
  g.OutTextXY(17, 155, "NACHTBLICK 4.1");
  grafik::TheorieMarke(g, k.astro.THEORIE, 4, 292, common::HELLCYAN);
  g.SetColor(common::WEISS);
  g.SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  g.OutTextXY(26, 340, "<ESC>");
  g.OutTextXY(24, 325, "Ende:");
  g.Rectangle(0, 0, g.GetMaxX(), g.GetMaxY());
  g.OutTextXY(20, 9, "RA");
  for (int h = 1; h <= 24; ++h) {
    const int x = NULL_UHR_SPALTE - PIXEL_JE_STUNDE * h;
    g.SetColor(common::WEISS);
    g.OutTextXY(x, 9, std::to_string(h));
    g.SetColor(common::DUNKELGRAU);
    g.Line(x, 15, x, 348);
  }
  g.SetColor(common::WEISS);
  g.Rectangle(49, 15, 531, g.GetMaxY() - 1);
}

Seitenende Zeilen(Kontext& k, astro::Zustand& a) {
  const double letzter_tag = LetzterTagDesBereichs();
  for (int zeile = ERSTE_ZEILE; zeile <= LETZTE_ZEILE; ++zeile) {
    if (astro::Int(a.SUMME) > letzter_tag) {
      k.views.BEREICH_ZU_ENDE = true;
      common::FEHLER_KLICK(k.p, k.text);
      return Seitenende::Voll;
    }
    k.p.grafik.SetColor(common::WEISS);
    Koerpermarken(k, a, zeile);
    Knotenmarken(k, a, zeile);
    Mitternachtsmarke(k, a, zeile);
    astro::JULIA_WIRD_BUERGERLICH(a, astro::Tageszahl::WieGesetzt);
    KALENDER_DATUM(k, a, zeile);
    astro::BeobachtungszeitSchreiten(a, k.views.KALENDER_SCHRITT);
    astro::RektaszensionenBerechnen(a);
    if (k.p.KeyPressed()) {
      const common::Taste taste = common::TasteLesen(k.p);
      if (taste.code == plattform::taste::ESC) return Seitenende::Escape;
    }
  }
  // A page that ends on the last day leaves no row for the next one.
  k.views.BEREICH_ZU_ENDE = astro::Int(a.SUMME) > letzter_tag;
  return Seitenende::Voll;
}

// The print legend in the top right corner and the line under the scale.
void Drucklegende(Kontext& k) {
  plattform::Grafik& g = k.p.grafik;
  g.SetColor(k.text.HINTERGRUNDFARBE);
  for (int y = 2; y <= 14; ++y) g.Line(535, y, 638, y);
  g.SetColor(common::HELLCYAN);
  g.OutTextXY(580, 9, "<P> = Drucken");
  g.SetColor(common::WEISS);
  g.OutTextXY(580, 9, " P           ");
  g.Line(0, 15, g.GetMaxX(), 15);
}

// "PgDn" / "Cont." in light red where "Ende:" / "<ESC>" stood.
void Weiterlegende(Kontext& k) {
  plattform::Grafik& g = k.p.grafik;
  using namespace plattform;
  g.SetColor(k.text.HINTERGRUNDFARBE);
  for (int y = 315; y <= 345; ++y) g.Line(4, y, 47, y);  // from 4: the 8 x 8 "E" reaches column 4
  g.SetColor(common::HELLROT);
  g.SetTextStyle(SANS_SERIF_FONT, HORIZ_DIR, 0);
  g.SetUserCharSize(1, 2, 1, 4);
  g.OutTextXY(26, 340, "PgDn");
  g.OutTextXY(24, 325, "Cont.");
  g.SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
}

// After a full page: P prints and waits again, "{" is ignored, PgDn asks for
// the next page (true), every other key ends. At the end of the date range
// PgDn beeps and waits again.
bool NaechsteSeite(Kontext& k) {
  for (;;) {
    const common::Taste taste = common::TasteLesen(k.p);
    if (taste.erweitert()) {
      if (taste.scan != plattform::taste::BILD_AB) return false;
      if (!k.views.BEREICH_ZU_ENDE) return true;
      common::FEHLER_KLICK(k.p, k.text);
      continue;
    }
    const uint8_t zeichen = common::Gross(taste.code);
    if (zeichen == '{') continue;
    if (zeichen != 'P') return false;
    grafik::PRINTEKLIPTIK(k);
  }
}

}  // namespace

Seitenende KalenderSeite(Kontext& k, astro::Zustand& z) {
  Seitengeruest(k);
  const Seitenende ende = Zeilen(k, z);
  Drucklegende(k);
  return ende;
}

int KalenderSpalte(double rekt_h) { return NULL_UHR_SPALTE - astro::Round(PIXEL_JE_STUNDE * rekt_h); }

int MitternachtsSpalte(double rekt_sonne_h) { return KalenderSpalte(astro::UmEineRunde(rekt_sonne_h + 12, 24.0)); }

Knotenspalten KnotenSpalten(double knoten) {
  constexpr double BREITE = 24 * PIXEL_JE_STUNDE;  // one turn
  const double absteigend = astro::UmEineRunde(knoten + std::numbers::pi, ZWEI_PI);
  return {NULL_UHR_SPALTE - BREITE * knoten / ZWEI_PI, NULL_UHR_SPALTE - BREITE * absteigend / ZWEI_PI};
}

std::string KalenderDatumText(double JT, double JM, double JR) {
  char text[32];
  std::snprintf(text, sizeof text, "%2d.%2d.%5d", astro::Trunc(JT), astro::Trunc(JM), astro::Trunc(JR));
  return text;
}

void KALENDER_DATUM(Kontext& k, astro::Zustand& a, int zeile) {
  Zustand& v = k.views;
  // Years before Christ are shown as astronomers count them: 1 BC as 0, 2 BC
  // as -1, so that no label stands for two years.
  if (a.JR < 0) a.JR += 1;
  // The day of the month as the label shows it; the text is made only for the few rows labelled.
  const int tag = astro::Trunc(a.JT);
  bool beschriften = tag == 1;
  if (v.KALENDER_SCHRITT != JAHR_SCHRITT) {
    beschriften = Unter(tag, BESCHRIFTETE_TAGE) && a.JT != v.LETZTER_TAG;
    if (beschriften) v.LETZTER_TAG = a.JT;
  }
  if (!beschriften) return;
  plattform::Grafik& g = k.p.grafik;
  g.OutTextXY(DATUM_SPALTE, zeile, KalenderDatumText(a.JT, a.JM, a.JR));
  const int farbe = g.GetColor();
  g.SetColor(common::DUNKELGRAU);
  g.Line(51, zeile, 530, zeile);
  g.SetColor(farbe);
}

void ZEITRAUM_ERFRAGEN(Kontext& k) {
  plattform::Konsole& text = k.p.text;
  text.TextColor(common::HELLMAGENTA);
  common::DoppelKasten(text, 18, 10, 35, 4);
  text.TextColor(common::WEISS);
  common::Schreibe(text, 20, 11, " Berechnungs - Zeitraum  :     ");
  common::Schreibe(text, 20, 12, " ein Vierteljahr  oder ein Jahr  ");
  common::Schreibe(text, 20, 13, common::UNISTR(27, ' '));
  common::Schreibe(text, 20, 14, "   V / J      ?  ");
  uint8_t zeichen = 0;
  for (;;) {
    text.TextColor(common::BLINKEND_HELLROT);
    common::Schreibe(text, 39, 14, "[   ]");
    const common::Taste taste = common::TasteLesen(k.p);
    zeichen = taste.erweitert() ? ' ' : common::Gross(taste.code);
    if (zeichen == 'J' || zeichen == 'V') break;
    common::FEHLER_KLICK(k.p, k.text);
  }
  k.views.KALENDER_SCHRITT = zeichen == 'V' ? VIERTELJAHR_SCHRITT : JAHR_SCHRITT;
}

void ASTRO_K(Kontext& k) {
  Zustand& v = k.views;
  ZEITRAUM_ERFRAGEN(k);
  v.LETZTER_TAG = KEIN_TAG;
  v.BEREICH_ZU_ENDE = false;
  astro::Zustand a = k.astro;  // the rows step this copy of the observation
  // Rows start at the whole day number in universal time; SUMME is the
  // menu's day number of the entered date.
  astro::BeobachtungszeitSetzen(a, astro::Round(a.WELTZEIT_JD));
  a.SUMME = astro::Round(a.SUMME);
  astro::BERECHNUNGEN(a);
  grafik::GRAPHIK_EIN(k);
  for (;;) {
    if (KalenderSeite(k, a) == Seitenende::Escape) break;
    k.p.TastaturpufferLeeren();
    Weiterlegende(k);
    if (!NaechsteSeite(k)) break;
  }
  grafik::GRAPHIK_AUS(k);
}

}  // namespace nb4::views
