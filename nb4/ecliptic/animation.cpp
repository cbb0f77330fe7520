#include "nb4/ecliptic/animation.h"

#include <array>

#include "common/text.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/zeitpunkt.h"
#include "nb4/ecliptic/drucken.h"
#include "nb4/ecliptic/ekliptik.h"
#include "platform/tabelle.h"
#include "platform/tasten.h"

namespace nb4::ecliptic {
namespace {

constexpr double START_SCHRITT = 0.5;  // days
constexpr int PAUSE_MS = 400;
// The program's date range: 1 January 4713 BC (JD 0) to 31 December 30000.
constexpr double ERSTER_TAG = 0.0, LETZTER_TAG = 12678700.5;

using Orte = std::array<plattform::Tabelle<double, 11>, 2>;  // right ascensions and declinations 1..10

Orte OrteLesen(const astro::Zustand& a) {
  Orte o{};
  for (int i = 1; i <= 10; ++i) o[0][i] = a.REKT_LISTE[i], o[1][i] = a.DEKL_LISTE[i];
  return o;
}
void OrteSetzen(astro::Zustand& a, const Orte& o) {
  for (int i = 1; i <= 10; ++i) a.REKT_LISTE[i] = o[0][i], a.DEKL_LISTE[i] = o[1][i];
}

// Step 4.1 to 4.6: the date one step on and the bodies moved there; old
// symbols erased in the background colour, new ones drawn in white. At the
// ends of the date range (universal time) the date stays where it is.
void Schritt(Kontext& k) {
  Zustand& e = k.ekliptik;
  astro::Zustand& a = k.astro;
  plattform::Grafik& g = k.p.grafik;
  const double neu = a.JULIANISCHES_DATUM + e.SCHRITT - a.DT;
  if (neu >= ERSTER_TAG && neu <= LETZTER_TAG) astro::BeobachtungszeitSchreiten(a, e.SCHRITT);
  a.PLANETENBEWEGUNG = true;
  const Orte alt = OrteLesen(a);
  astro::JULIA_WIRD_BUERGERLICH(a);
  g.PutImage(e.EINGABE.X1, e.EINGABE.Y1, e.EINGABE.P2_BILD, plattform::COPY_PUT);
  DATUM_SCHREIBEN(k);
  astro::OrteBerechnen(k.astro);
  const Orte jetzt = OrteLesen(a);
  OrteSetzen(a, alt);
  g.SetColor(k.text.HINTERGRUNDFARBE);
  EKLIPTIK_PLANETEN_MALEN(k);
  g.SetColor(15);
  OrteSetzen(a, jetzt);
  EKLIPTIK_PLANETEN_MALEN(k);
}

// Step 4.8: one key, when one is waiting; true when it ends the animation.
bool Taste(Kontext& k) {
  Zustand& e = k.ekliptik;
  if (!k.p.KeyPressed()) return false;
  const common::Taste t = common::TasteLesen(k.p);
  const uint8_t ch = t.erweitert() ? ' ' : common::Gross(t.code);
  switch (ch) {
    case '+': e.SCHRITT = NaechsterSchritt(e.SCHRITT, true); return false;
    case '-': e.SCHRITT = NaechsterSchritt(e.SCHRITT, false); return false;
    case 'W':
      while (!k.p.KeyPressed()) k.p.Ruhen(common::ABFRAGE_MS);
      return false;
    case 'P':
      HORIZONT_MALEN(k, 0);
      PRINTEKLIPTIK(k);
      HORIZONT_MALEN(k, 1);
      return false;
    case 'M':
      e.EKLIPTIK_WIEDERHOLEN = false;
      e.EKLIPTIK_VERLASSEN = true;
      return true;
    case 'Q':
    case plattform::taste::ESC: return true;
    default: return false;
  }
}

}  // namespace

double NaechsterSchritt(double schritt, bool schneller) {
  const double richtung = schneller ? 1 : -1;
  if (schritt > 1.1 || schritt < -1.1) return schritt + richtung;
  const double neu = schritt + 0.25 * richtung;
  return neu > -0.1 && neu < 0.1 ? 0.25 * richtung : neu;
}

void DATUM_SCHREIBEN(Kontext& k) {
  const astro::Zustand& a = k.astro;
  const Zustand& e = k.ekliptik;
  plattform::Grafik& g = k.p.grafik;
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.OutTextXY(e.EINGABE.X1 + 60, e.EINGABE.Y1 + 7,
              plattform::FormatReal(a.JT, 2, 0) + "." + plattform::FormatReal(a.JM, 3, 0) + "." +
                  plattform::FormatReal(a.JR, 5, 0));
}

// The observation time is put back as it was rather than derived again from
// the date, so that the bodies are those of the dialog again.
void EKLIPTIK_ANIMATION(Kontext& k) {
  Zustand& e = k.ekliptik;
  astro::Zustand& a = k.astro;
  e.EKLIPTIK_WIEDERHOLEN = true;
  const astro::Zeitpunkt beobachtung = astro::ZeitpunktMerken(a);
  // The day count of the local date at the observation's moment in universal
  // time (day N runs from N - 0.5 to N + 0.5), so that the box shows the date
  // of every step; the menu's whole day count would lag a day on afternoon
  // starts.
  a.SUMME = a.JULIANISCHES_DATUM - a.DT + a.DIFF_ZU_UTC / 24 + 0.5;
  e.SCHRITT = START_SCHRITT;
  HORIZONT_MALEN(k, k.text.HINTERGRUNDFARBE);
  k.p.grafik.PutImage(297, 337, e.INFO_BILD, plattform::NOT_PUT);
  bool ende = false;
  do {
    Schritt(k);
    k.p.Delay(PAUSE_MS);
    ende = Taste(k);
  } while (!ende);
  astro::ZeitpunktZurueck(a, beobachtung);
  a.PLANETENBEWEGUNG = true;  // the date from SUMME as it was
  astro::JULIA_WIRD_BUERGERLICH(a);
  astro::BerechnungenKurzImJahr(k.astro, a.JJ);
}

}  // namespace nb4::ecliptic
