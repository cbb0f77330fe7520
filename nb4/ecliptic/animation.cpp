#include "nb4/ecliptic/animation.h"

#include "common/text.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/ecliptic/ekliptik.h"
#include "nb4/grafik/drucken.h"
#include "nb4/grafik/fusszeile.h"
#include "nb4/kontext.h"
#include "platform/tasten.h"

namespace nb4::ecliptic {
namespace {

constexpr double START_SCHRITT = 0.5;  // days
constexpr int PAUSE_MS = 400;
// The view's observation `bahn` one step on and the bodies
// moved there; old symbols erased in the background colour, new ones drawn
// in white. A step that would take the date the box shows (the zone's local
// date, SUMME) out of the program's date range is not taken.
void Schritt(Kontext& k, astro::Zustand& bahn) {
  const Zustand& e = k.ekliptik;
  plattform::Grafik& g = k.p.grafik;
  const astro::Zustand vorher = bahn;
  if (astro::ImDatumsbereich(bahn.SUMME + e.SCHRITT)) astro::BeobachtungszeitSchreiten(bahn, e.SCHRITT);
  astro::JULIA_WIRD_BUERGERLICH(bahn, astro::Tageszahl::WieGesetzt);
  g.PutImage(e.EINGABE.X1, e.EINGABE.Y1, e.EINGABE.P2_BILD, plattform::COPY_PUT);
  DATUM_SCHREIBEN(k, bahn);
  astro::OrteBerechnen(bahn);
  g.SetColor(k.text.HINTERGRUNDFARBE);
  EKLIPTIK_PLANETEN_MALEN(k, vorher);
  g.SetColor(common::WEISS);
  EKLIPTIK_PLANETEN_MALEN(k, bahn);
}

// One key, when one is waiting; true when it ends the animation.
bool Taste(Kontext& k) {
  Zustand& e = k.ekliptik;
  if (!k.p.KeyPressed()) return false;
  const common::Taste t = common::TasteLesen(k.p);
  const uint8_t ch = t.erweitert() ? ' ' : common::Gross(t.code);
  switch (ch) {
    case '+':
      e.SCHRITT = NaechsterSchritt(e.SCHRITT, true);
      return false;
    case '-':
      e.SCHRITT = NaechsterSchritt(e.SCHRITT, false);
      return false;
    case 'W':
      while (!k.p.KeyPressed()) k.p.Ruhen(common::ABFRAGE_MS);
      return false;
    case 'P':
      HORIZONT_MALEN(k, 0);
      grafik::PRINTEKLIPTIK(k);
      HORIZONT_MALEN(k, 1);
      return false;
    case 'M':
      e.EKLIPTIK_VERLASSEN = true;
      return true;
    case 'Q':
    case plattform::taste::ESC:
      return true;
    default:
      return false;
  }
}

}  // namespace

double NaechsterSchritt(double schritt, bool schneller) {
  const double richtung = schneller ? 1 : -1;
  if (schritt > 1.1 || schritt < -1.1) return schritt + richtung;
  const double neu = schritt + 0.25 * richtung;
  return neu > -0.1 && neu < 0.1 ? 0.25 * richtung : neu;
}

void DATUM_SCHREIBEN(Kontext& k, const astro::Zustand& a) {
  const Zustand& e = k.ekliptik;
  plattform::Grafik& g = k.p.grafik;
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.OutTextXY(e.EINGABE.X1 + 60, e.EINGABE.Y1 + 7, grafik::DatumText(a));
}

// The animation steps its own copy of the observation; the shared one, and
// with it the chart's bodies, stays that of the dialog.
void EKLIPTIK_ANIMATION(Kontext& k) {
  Zustand& e = k.ekliptik;
  astro::Zustand bahn = k.astro;
  // The day count of the local date at the observation's moment in universal
  // time (day N runs from N - 0.5 to N + 0.5), so that the box shows the date
  // of every step; the menu's whole day count would lag a day on afternoon
  // starts.
  bahn.SUMME = bahn.WELTZEIT_JD + bahn.DIFF_ZU_UTC / 24 + 0.5;
  e.SCHRITT = START_SCHRITT;
  HORIZONT_MALEN(k, k.text.HINTERGRUNDFARBE);
  k.p.grafik.PutImage(297, 337, e.INFO_BILD, plattform::NOT_PUT);
  bool ende = false;
  do {
    Schritt(k, bahn);
    k.p.Delay(PAUSE_MS);
    ende = Taste(k);
  } while (!ende);
}

}  // namespace nb4::ecliptic
