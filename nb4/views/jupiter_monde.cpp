/*
 * Draws one month of Jupiter's four moons as tracks running down the screen, time downwards and
 * the offset from Jupiter sideways, beside a panel of data. JU_MONDE sets the month's start in the
 * shared view state, switches graphics on, paints the fixed picture, then the tracks, and waits
 * for keys. For each line of two hours the date becomes a day count from the 1900 epoch, and
 * either the classic series here or the exact theory turns it into four offsets in Jupiter radii.
 * Both must deliver the moons in the order of MONDE, since colours and tracks go by index.
 */
#include "nb4/views/jupiter_monde.h"

#include <cmath>
#include <string>
#include <string_view>

#include "common/text.h"
#include "nb4/astro/genau_jupitermonde.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/grafik/drucken.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/theorie_marke.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"
#include "platform/konsole.h"
#include "platform/tabelle.h"

namespace nb4::views {
namespace {

using astro::GRAD_ZU_BOGEN_KURZ;
using astro::Round;
using astro::ZWEI_GRAD_ZU_BOGEN_KURZ;
using plattform::Grafik;

// Index 0 is a filler, so that a month number 1 to 12 can be used directly as the index.
constexpr plattform::Tabelle<std::string_view, 13> MONATS_NAMEN = {
    "",     "Januar", "Februar",   "Maerz",   "April",    "Mai",     "Juni",
    "Juli", "August", "September", "Oktober", "November", "Dezember"};

struct Mond {
  double laenge;    // mean longitude at the epoch, degrees
  double bewegung;  // degrees a day
  double abstand;   // orbit radius, Jupiter radii
  int farbe;
};

// From the innermost moon outwards; the colours are those of the matching text blocks in
// MONDDATEN.
constexpr std::array<Mond, 4> MONDE = {{{84.55061, 203.405863, 5.906, 15},
                                        {41.50155, 101.291632, 9.397, 11},
                                        {109.97702, 50.2345169, 14.989, 13},
                                        {176.35864, 21.4879802, 26.364, 3}}};
constexpr int GANYMED = 2;

constexpr int LINIEN = 384;  // of two hours: 32 days
constexpr int LINIEN_JE_TAG = 12;
constexpr int JUPITER_SPALTE = 190;  // Jupiter's centre
constexpr int PIXEL_JE_RADIUS = 5;
constexpr double ZEILEN_JE_LINIE = 0.9;

struct Paneltext {
  int y, farbe;
  std::string_view text;  // UTF-8
};

constexpr std::array<Paneltext, 12> MONDDATEN = {{
    {106, 15, "IO                innere Bahn"},
    {126, 15, "Dist.421500 km  Spez.Dichte 3.5g/cm3"},
    {141, 15, "Radius 1817 km  Umlaufdauer 1.77 Tge"},
    {165, 11, "EUROPA                2. Bahn"},
    {185, 11, "Dist.670500 km  Spez.Dichte 3.3g/cm3"},
    {200, 11, "Radius 1533 km  Umlaufdauer 3.50 Tge"},
    {224, 13, "GANIMED               3. Bahn"},
    {244, 13, "Dist.1.07Mio Km Spez.Dichte 1.9g/cm3"},
    {259, 13, "Radius 2600 km  Umlaufdauer 7.19 Tge"},
    {283, 3, "CALLISTO            Außenbahn"},
    {303, 3, "Dist.1.9 Mio Km Spez.Dichte 1.6g/cm3"},
    {318, 3, "Radius 2420 km  Umlaufdauer 16.7 Tge"},
}};

// Screen row of line k. The 384 lines run from k = 3 (2.7, row 3) to k = 386 (347.4, row 347),
// which is 345 rows, so some neighbouring lines share a row.
int Zeile(int k) { return Round(ZEILEN_JE_LINIE * k); }

// The frame, the panel of names and data on the right and Jupiter's band.
void FestesBild(Kontext& k) {
  Grafik& g = k.p.grafik;
  const int max_x = g.GetMaxX(), max_y = g.GetMaxY();
  const int c = Round((max_x - 342) / 2.0) + 342;  // centre of the panel
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.SetColor(common::WEISS);
  g.Rectangle(1, 1, max_x, max_y);
  g.Rectangle(2, 2, 340, max_y - 1);
  g.Line(341, 2, 341, max_y - 1);
  g.SetColor(common::HELLCYAN);
  g.Rectangle(342, 2, max_x - 1, max_y - 1);

  g.SetColor(common::WEISS);
  g.SetTextStyle(plattform::SANS_SERIF_FONT, plattform::HORIZ_DIR, 4);
  g.OutTextXY(c, 20, "NACHTBLICK  4.1");
  g.SetTextStyle(plattform::SANS_SERIF_FONT, plattform::HORIZ_DIR, 2);
  g.OutTextXY(c, 50, "Jupiter - Monde");
  g.OutTextXY(c, 75,
              "im " + std::string(MONATS_NAMEN[k.astro.EINGABE_MONAT]) +
                  plattform::FormatGanz(astro::HistorischesJahr(k.astro.JJ), 6));
  for (const int y : {94, 152, 210, 271, 330}) g.Line(342, y, max_x - 1, y);
  grafik::TheorieMarke(g, k.astro.THEORIE, max_x - 44, 84, common::HELLCYAN);

  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  for (const Paneltext& t : MONDDATEN) {
    g.SetColor(t.farbe);
    g.OutTextXY(c, t.y, plattform::Utf8ZuCp437(t.text));
  }
  // Brackets and words light cyan, the keys white.
  g.SetColor(common::WEISS);
  // Both strings must keep the same 36 characters' length: they are centred on the same point, and
  // the second recolours everything except the key names, where it has blanks.
  g.OutTextXY(c, 340, "  <P> = Druck      <Taste> = Ende   ");
  g.SetColor(common::HELLCYAN);
  g.OutTextXY(c, 340, "  < > = Druck      <     > = Ende   ");

  g.SetColor(common::CYAN);
  g.Line(187, 3, 187, max_y - 2);
  g.Line(193, 3, 193, max_y - 2);
}

// The offsets of the line `tag` days into the month (day 0 its first) in
// the theory chosen: the classic model counts days without Delta T, the exact
// theory takes the line's time as UT.
std::array<double, 4> LinienVersaetze(astro::Theorie theorie, const views::Zustand& v, double tag) {
  // The count is relative to the epoch, as the classic series needs it; the exact branch adds the
  // epoch back to regain a full Julian date. `tag` reaches about 31.9 even in a shorter month and
  // then runs on into the next.
  const double tage = JupiterTage(v.MONDE_JAHR, v.MONDE_MONAT, tag);
  if (theorie == astro::Theorie::Klassisch) return MondVersaetze(tage);
  return astro::genau::JupitermondVersaetze(astro::genau::TTAusUT1(tage + astro::EPOCHE_1900_JD));
}

}  // namespace

double JupiterTage(int32_t jahr, int16_t monat, double tag) {
  return astro::KalenderZuJulianischemDatum(jahr, monat, tag) - astro::EPOCHE_1900_JD;
}

// Offsets in Jupiter radii from a short series: first the angle at the Sun between Earth and
// Jupiter, then the distance and the viewing angle from that triangle, last each moon's angle on
// its orbit.
std::array<double, 4> MondVersaetze(double tage) {
  const double d = tage;
  const double sonne = 358.476 + 0.9856003 * d;  // mean anomaly of the Sun, degrees
  // Grows by one turn in about 399 days, the interval between oppositions. The two corrections
  // below, in degrees, allow for the uneven motion of Earth (1 / 0.521 is about 1.92) and of
  // Jupiter (bc).
  double jupiter = 221.647 + 0.9025179 * d;
  const double knoten = 225.328 + 0.0830853 * d;
  jupiter += std::sin(GRAD_ZU_BOGEN_KURZ * sonne) / 0.521 + std::sin(ZWEI_GRAD_ZU_BOGEN_KURZ * sonne) / 50;
  const double bc =
      5.5372 * std::sin(GRAD_ZU_BOGEN_KURZ * knoten) + 0.1673 * std::sin(ZWEI_GRAD_ZU_BOGEN_KURZ * knoten);
  jupiter -= bc;
  // Law of cosines with orbit radii 1 and 5.203: 1 + 5.203² = 28.07 and 2 * 5.203 = 10.406. The
  // distance thus stays between about 4.2 and 6.2, and the root's argument is positive.
  const double delta = std::sqrt(28.07 - 10.406 * std::cos(GRAD_ZU_BOGEN_KURZ * jupiter));  // AU
  const double s = std::sin(GRAD_ZU_BOGEN_KURZ * jupiter) / delta;
  // Arc sine written with atan: the angle at Jupiter between Sun and Earth. |s| is at most about
  // 0.24, so the divisor cannot become zero.
  const double psi = std::atan(s / std::sqrt(1 - s * s));  // radians
  const double lichtzeit = delta / 173;                    // days
  std::array<double, 4> x{};
  for (std::size_t i = 0; i < MONDE.size(); ++i) {
    const Mond& mond = MONDE[i];
    const double u = mond.laenge + mond.bewegung * d;
    // The moon is seen where it stood when the light left. At distance 6.2 that is about 0.036
    // days, in which Io moves some 7 degrees. psi is already in radians and therefore stays
    // outside the conversion.
    const double winkel = psi + GRAD_ZU_BOGEN_KURZ * (u - bc - mond.bewegung * lichtzeit);
    x[i] = -mond.abstand * std::sin(winkel);
  }
  return x;
}

// Advances MONDE_STUNDEN from 0 to 768 without carrying into MONDE_TAG, so the caller must reset
// it before each drawing.
void JUPITER_MONDE_MALEN(Kontext& k) {
  Grafik& g = k.p.grafik;
  views::Zustand& v = k.views;
  std::array<int, 4> vorher{};
  int zeile = 3;
  for (int n = 1; n <= LINIEN; ++n, ++zeile) {
    const double tag = v.MONDE_TAG - 1 + v.MONDE_STUNDEN / 24;
    const std::array<double, 4> x = LinienVersaetze(k.astro.THEORIE, v, tag);
    v.MONDE_STUNDEN += v.MONDE_SCHRITT;
    // Day rules come at n = 12, 24, ... 372 with the labels 1 to 31; the last line, 384 / 12 = 32,
    // gets none. They are drawn before the moons so that the tracks lie on top.
    if (n % LINIEN_JE_TAG == 0 && n / LINIEN_JE_TAG < 32) {
      g.SetColor(common::CYAN);
      g.OutTextXY(20, Zeile(zeile) + 6, plattform::FormatGanz(n / LINIEN_JE_TAG, 2) + ".");
      g.Line(3, Zeile(zeile), 339, Zeile(zeile));
    }
    for (std::size_t i = 0; i < MONDE.size(); ++i) {
      // Truncating before the centre is added keeps both sides symmetric: Io at ±5.906 gives
      // ±29.53, cut to ±29, columns 219 and 161. Callisto's 26.364 reaches 131 columns, still
      // inside the frame.
      const int spalte = astro::Trunc(PIXEL_JE_RADIUS * x[i]) + JUPITER_SPALTE;
      // The first line has no predecessor; joining it to the zeros in `vorher` would draw strokes
      // from the left edge.
      if (n == 1) {
        g.PutPixel(spalte, Zeile(zeile), i == GANYMED ? 15 : MONDE[i].farbe);
      } else {
        g.SetColor(MONDE[i].farbe);
        g.Line(vorher[i], Zeile(zeile - 1), spalte, Zeile(zeile));
      }
      vorher[i] = spalte;
    }
  }
}

// Copies year and month into the view state and leaves the observation itself unchanged.
void JU_MONDE(Kontext& k) {
  views::Zustand& v = k.views;
  const astro::Zustand& a = k.astro;
  v.MONDE_JAHR = a.JJ;
  v.MONDE_MONAT = a.EINGABE_MONAT;
  v.MONDE_TAG = 1;
  v.MONDE_STUNDEN = 0;
  v.MONDE_SCHRITT = 2.0;
  grafik::GRAPHIK_EIN(k);
  FestesBild(k);
  JUPITER_MONDE_MALEN(k);

  // Drops keys typed during the drawing, which would otherwise close or print the picture at once.
  k.p.TastaturpufferLeeren();
  for (;;) {
    const common::Taste taste = common::TasteLesen(k.p);
    if (!taste.erweitert() && taste.code == '{') continue;
    // An extended key ends the display before its code is looked at; after P the loop waits again,
    // so the picture can be printed repeatedly.
    if (taste.erweitert() || common::Gross(taste.code) != 'P') break;
    grafik::PRINTEKLIPTIK(k);
  }
  grafik::GRAPHIK_AUS(k);
}

}  // namespace nb4::views
