/*
 * Runs the interactive ecliptic chart. EKLIPTIK_INTRO draws the chart and then repeats
 * EKLIPTIK_EINGABE until ENDE is set; the key left in EINGABE.CH decides whether the next pass
 * shows another section, comes after the help pages or ends the loop. EkliptikBefehle is handed to
 * the shared identification step as a callback and adds the animation and the print.
 */
#include "nb4/ecliptic/befehle.h"

#include <cstdint>

#include "nb4/ecliptic/animation.h"
#include "nb4/ecliptic/daten_zeigen.h"
#include "nb4/ecliptic/ekliptik.h"
#include "nb4/ecliptic/projektion.h"
#include "nb4/grafik/drucken.h"
#include "nb4/grafik/fusszeile.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/identifizierung.h"
#include "nb4/grafik/maus.h"
#include "nb4/grafik/stern_bilder.h"
#include "nb4/kontext.h"

namespace nb4::ecliptic {
namespace {

// The chart's own commands in its input step: animation and print.
void EkliptikBefehle(Kontext& k, grafik::Identifizierung& e) {
  if (e.CH == 'A') {
    if (k.maus.MAUSDA)
      grafik::HIDE_MAUS(k);
    else
      grafik::FADENKREUZ_ENTFERNEN(k.p.grafik, e);
    EKLIPTIK_ANIMATION(k);
    k.p.grafik.ClearDevice();
    // The animation leaves a cleared screen, so the input step has to end: EKLIPTIK_INTRO then
    // draws the same section again, or leaves if M set EKLIPTIK_VERLASSEN.
    e.ENDE = true;
  } else if (e.CH == 'P') {
    // The print shows the chart without the crosshair, and the next call
    // saves the background anew.
    if (!k.maus.MAUSDA) grafik::FADENKREUZ_ENTFERNEN(k.p.grafik, e);
    grafik::PRINTEKLIPTIK(k);
    // The chart is still on the screen after a print, so the input goes on without a redraw.
    e.ENDE = false;
  }
}

}  // namespace

void EKLIPTIK_EINGABE(Kontext& k) {
  grafik::Identifizierung& e = k.ekliptik.EINGABE;
  grafik::GRAFIK_IDENTIFIZIERUNG(k, e, EkliptikBefehle);
  // Released only at the end of a picture, since the steps before it go on using the images.
  if (e.ENDE) EKLIPTIK_BILDER_FREIGEBEN(k.ekliptik);
}

void EKLIPTIK_INTRO(Kontext& k) {
  Zustand& e = k.ekliptik;
  plattform::Grafik& g = k.p.grafik;
  // Each pass draws one complete picture and sets the mouse up again.
  do {
    k.grafik.B_F = g.GetMaxX() / LAYOUT_BREITE;
    g.SetVisualPage(0);
    g.SetActivePage(1);
    g.ClearDevice();
    g.SetActivePage(0);
    EKLIPTIK(k);
    g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
    grafik::DATEN_ZEIGEN(k, k.astro);
    HORIZONT_U_BREITE(k);
    g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
    g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
    k.maus.GRAFIK = true;
    grafik::INIT_MAUS(k, k.maus.MAUSDA, k.maus.MAXBUTTONS, k.maus.GRAFIK);
    if (!k.maus.MAUSDA) {
      g.OutTextXY(e.EINGABE.X1 + 62, e.EINGABE.Y1 + 7, "Cursor aktiv !");
    } else {
      grafik::SELECT_MAUS(k, grafik::M_STANDARD);  // the reset left the driver's own arrow
      grafik::DEF_SPALTEN(k, 5, static_cast<uint16_t>(g.GetMaxX() - 5));
      grafik::DEF_ZEILEN(k, 1, 339);
      grafik::SET_MAUS(k, 360, 140);
      g.OutTextXY(e.EINGABE.X1 + 62, e.EINGABE.Y1 + 7, "Maus aktiv !");
      grafik::SHOW_MAUS(k);
    }
    do {
      EKLIPTIK_EINGABE(k);
    } while (!e.EINGABE.ENDE);
    // Keys '0' to '5' choose a section by their digit, '3' giving 3. 'A' is left out of the hiding
    // below because EkliptikBefehle has already hidden the pointer.
    const bool ausschnitt = e.EINGABE.CH >= '0' && e.EINGABE.CH <= '5';
    // The pointer goes with every picture: it comes back with the next one.
    if (k.maus.MAUSDA && e.EINGABE.CH != 'A') grafik::HIDE_MAUS(k);
    if (ausschnitt) {
      g.ClearDevice();
      AusschnittSetzen(e, e.EINGABE.CH - '0', k.grafik.B_F);
    } else if (e.EINGABE.CH == '?') {
      grafik::STERN_BILDER(k);
    }
  } while (!e.EKLIPTIK_VERLASSEN && e.EINGABE.CH != '7');
  grafik::GRAPHIK_AUS(k);
  GanzeKarte(e);
}

}  // namespace nb4::ecliptic
