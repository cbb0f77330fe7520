/*
 * Paints the title over a pseudo-random star field and turns one key into the number of catalogue
 * stars to use. The title is built from back to front: stars first, then boxes cleared out of
 * them, then frames and lettering, so the order of the drawing calls matters. The two entry points
 * share no state of their own; the question leaves its result in the Kontext.
 */
#include "nb4/views/titel.h"

#include <string>

#include "common/rahmen.h"
#include "common/text.h"
#include "nb4/astro/reell.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/stern.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"

namespace nb4::views {
namespace {

constexpr int STERNE_IM_TITEL = 2000;
// The stars of the answers S and 5 from the head of the catalogue; 6 takes all (STERNZAHL).
constexpr int16_t STERNE_DER_BILDER = 450, STERNE_BIS_GROESSE_5 = 1545;
// The fixed seed gives the same sky at each start. The program symbol is cut from this picture, so
// another seed or star count changes it too.
constexpr uint32_t TITEL_SAAT = 1991;
// Reading the catalogue takes milliseconds now; the title is meant to be seen.
constexpr int TITEL_MINDESTENS_MS = 2000;

// Pixels outside the screen are clipped away by the graphics screen.
void Sternfeld(Kontext& k) {
  plattform::Grafik& g = k.p.grafik;
  k.p.RandSeed(TITEL_SAAT);
  for (int i = 0; i < STERNE_IM_TITEL; ++i) {
    const int x = k.p.Random(g.GetMaxX());
    const int y = k.p.Random(g.GetMaxY());
    g.PutPixel(x, y, common::WEISS);
    // A column divisible by 10 gets four extra pixels and looks like a brighter star: (120, 50)
    // also sets (122, 51), (119, 48), (118, 51) and (120, 48).
    if (x % 10 != 0) continue;
    g.PutPixel(x + 2, y + 1, common::WEISS);
    g.PutPixel(x - 1, y - 2, common::WEISS);
    g.PutPixel(x - 2, y + 1, common::WEISS);
    g.PutPixel(x, y - 2, common::WEISS);
  }
}

// Clears the window (x1, y1)-(x2, y2) and draws in it with window-relative
// coordinates; the whole screen is the window again afterwards.
template <typename F>
void ImFenster(plattform::Grafik& g, int x1, int y1, int x2, int y2, F zeichnen) {
  g.SetViewPort(x1, y1, x2, y2, false);
  g.ClearViewPort();
  zeichnen();
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), false);
}

}  // namespace

void TITEL_2(Kontext& k) {
  plattform::Grafik& g = k.p.grafik;
  // Taken before graphics start, so switching modes and drawing count towards the minimum time.
  const uint64_t anfang = k.p.Millisekunden();
  grafik::GRAPHIK_EIN(k);
  Sternfeld(k);
  g.SetColor(common::HELLCYAN);
  g.SetBkColor(k.text.HINTERGRUNDFARBE);
  g.SetTextStyle(plattform::SANS_SERIF_FONT, plattform::HORIZ_DIR, 6);
  const int max_x = g.GetMaxX(), max_y = g.GetMaxY();
  g.Rectangle(0, 0, max_x, max_y);
  g.Rectangle(1, 1, max_x - 1, max_y - 1);

  // Nothing is drawn inside; the call only wipes the stars behind the heading. The frame follows
  // in screen coordinates.
  ImFenster(g, 38, 26, max_x - 37, 87, [] {});
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.Rectangle(38, 26, max_x - 37, 87);
  g.Rectangle(39, 27, max_x - 38, 86);
  g.SetColor(common::WEISS);
  const int c = astro::Round(max_x / 2.0);
  // Three copies, each one pixel further right, make the strokes bolder.
  for (int fett = 0; fett <= 2; ++fett) g.OutTextXY(c + fett, 47, "NACHTBLICK  4.1");

  g.SetTextStyle(plattform::SANS_SERIF_FONT, plattform::HORIZ_DIR, 2);
  // With max_x = 639 the window spans columns 160 to 480, so the frame's relative 1 to 320 just
  // fits.
  ImFenster(g, astro::Round(max_x / 2.0 - 160), 217, astro::Round(max_x / 2.0 + 160), 282, [&] {
    g.SetColor(common::HELLCYAN);
    g.Rectangle(1, 1, 320, 65);
    g.Rectangle(2, 2, 319, 64);
  });
  g.OutTextXY(c + 3, 230, "Astronomische Datenbank");
  g.OutTextXY(c + 3, 260, "+  Planetariumsprogramm");

  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  ImFenster(g, astro::Round(max_x / 2.0 - 130), 320, astro::Round(max_x / 2.0 + 130), 335, [&] {
    g.SetColor(common::WEISS);
    g.Rectangle(1, 1, 260, 15);
  });
  g.OutTextXY(c, 329, "Die Daten werden gelesen ..");

  const uint64_t gezeigt = k.p.Millisekunden() - anfang;
  // The test keeps the unsigned difference from wrapping: after 300 ms the wait is 1700 ms, after
  // 2000 ms or more there is none.
  if (gezeigt < TITEL_MINDESTENS_MS) k.p.Delay(static_cast<int>(TITEL_MINDESTENS_MS - gezeigt));
}

void GROESSE_ERFRAGEN(Kontext& k) {
  using namespace common;
  plattform::Konsole& text = k.p.text;
  text.TextColor(HELLMAGENTA);
  DoppelKasten(text, 18, 10, 35, 5);

  text.TextColor(WEISS);
  Schreibe(text, 20, 11, " Abbildung der Sternbilder oder");
  Schreibe(text, 20, 12, " Darstellung aller Sterne bis zur");
  Schreibe(text, 20, 13, " 5. oder 6. Größenklasse  ? "_cp);
  Schreibe(text, 20, 15, " S / 5 / 6      ?  ");

  // A reference to the shared CH, so rejected keys pass through it as well; MAGNITUDO changes only
  // after a valid answer.
  char& ch = k.text.CH;
  for (;;) {
    text.GotoXY(45, 15);
    text.TextColor(BLINKEND_HELLROT);
    text.Write("[   ]");
    ch = static_cast<char>(Gross(k.p.ReadKey()));
    if (ch == 'S' || ch == '5' || ch == '6') break;
    FEHLER_KLICK(k.p, k.text);
  }
  k.views.MAGNITUDO = ch;
  text.TextColor(k.text.TEXTFARBE);
  k.grafik.STERNE = ch == 'S' ? STERNE_DER_BILDER : ch == '5' ? STERNE_BIS_GROESSE_5 : grafik::STERNZAHL;
}

}  // namespace nb4::views
