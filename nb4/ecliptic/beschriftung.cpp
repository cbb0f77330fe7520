/*
 * Draws everything on the chart that is not sky: frame, scales, titles, buttons and legend.
 * KarteBeschriften runs the helpers in a fixed order, because they share the colour, line style
 * and text alignment of the graphics object and several leave them changed. An X_ACHSEN_FAKTOR of
 * 3 means a section and 1 the whole chart, and each has its own declination scale. With ZEIGEN set
 * the chart only displays a body, so buttons and section digits give way to plain titles.
 */
#include "nb4/ecliptic/beschriftung.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text.h"
#include "nb4/astro/reell.h"
#include "nb4/ecliptic/projektion.h"
#include "nb4/grafik/theorie_marke.h"
#include "nb4/kontext.h"

namespace nb4::ecliptic {
namespace {

using astro::Round;
using common::CYAN, common::HELLCYAN, common::WEISS;
using plattform::Grafik;

constexpr uint16_t PUNKTE_1_AUS_16 = 0x1000;

// The attribution in the top line, between the scale's title and the buttons.
constexpr std::string_view HERKUNFT = "Sterne: Hipparcos";

void Text(Grafik& g, int x, int y, std::string_view text) { g.OutTextXY(x, y, text); }

// The frame of the chart, open to the left of column 30.
void Rahmen(Kontext& k) {
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  g.SetColor(e.ZEIGEN ? HELLCYAN : WEISS);
  g.Line(LINKER_RAND, 0, e.MAXX, 0);
  g.Line(LINKER_RAND, 26, e.MAXX, 26);
  g.Line(e.MAXX, 0, e.MAXX, e.UNTERER_RAND);
  g.Line(e.MAXX, e.UNTERER_RAND, LINKER_RAND, e.UNTERER_RAND);
  g.Line(LINKER_RAND, e.UNTERER_RAND, LINKER_RAND, 0);
}

// A label and the point it is centred on, in screen columns and rows.
struct Beschriftung {
  int x, y;
  std::string_view text;
};

// The equator and the dotted parallels of +-23.5 degrees, `abstand` rows away.
void Parallelen(Kontext& k, int abstand) {
  // The caller sets the dotted line style first; the equator needs a solid line, so the style is
  // solid on return. Rows count downward, so MITTE + abstand is the southern parallel.
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  g.SetColor(CYAN);
  g.Line(LINKER_RAND, e.MITTE + abstand, e.MAXX, e.MITTE + abstand);
  g.Line(LINKER_RAND, e.MITTE - abstand, e.MAXX, e.MITTE - abstand);
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
  g.Line(LINKER_RAND, e.MITTE, e.MAXX, e.MITTE);
  g.SetColor(WEISS);
  Text(g, 12, e.MITTE, "  0");
}

// The sections' declination scale and precession note.
void AusschnittSkala(Kontext& k, bool praezession) {
  constexpr std::array<Beschriftung, 7> SKALA = {{
      {12, 126, " 10"},
      {12, 92, " 20"},
      {12, 58, " 30"},
      {12, 24, " 40"},
      {14, 194, "-10"},
      {14, 228, "-20"},
      {14, 262, "-30"},
  }};
  Grafik& g = k.p.grafik;
  // The sections have 3.4 rows a degree: 23.5 degrees make 79.9, about 80 rows, and the label for
  // 10 degrees stands at 160 - 34 = 126. The label rows are fixed and fit only an equator in row
  // 160.
  Parallelen(k, 80);
  for (const Beschriftung& b : SKALA) Text(g, b.x, b.y, b.text);
  if (praezession) Text(g, 350, 310, "Die Praezession im Vergleich zum Jahr 2000 ist beruecksichtigt ");
}

// The whole chart's declination scale, zodiac labels or precession note.
void GanzeKarteSkala(Kontext& k, bool praezession) {
  constexpr std::array<Beschriftung, 11> SKALA = {{
      {12, 140, " 10"},
      {12, 120, " 20"},
      {12, 100, " 30"},
      {12, 80, " 40"},
      {12, 60, " 50"},
      {12, 40, " 60"},
      {14, 180, "-10"},
      {14, 200, "-20"},
      {14, 220, "-30"},
      {14, 240, "-40"},
      {14, 260, "-50"},
  }};
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  // Here a degree takes 2 rows: 23.5 degrees make 47, and 10 degrees north is row 160 - 20 = 140.
  Parallelen(k, 47);
  for (const Beschriftung& b : SKALA) Text(g, b.x, b.y, b.text);
  if (!praezession) {
    // The names are counted from 1; their centres lie 48 layout columns apart, from 85 to 613,
    // before scaling by B_F.
    for (int i = 1; i <= 12; ++i)
      Text(g, Round((48 * i + 37) * k.grafik.B_F), e.UNTERER_RAND - 10, e.STERNBILD_LISTE[i]);
  } else {
    Text(g, Round((e.MAXX - 20) / 2.0), e.UNTERER_RAND - 10,
         "Die Praezession im Vergleich zu 2000 ist beruecksichtigt ");
  }
}

// Hours brought into 1..24.
int StundeEinsBisVierundzwanzig(int h) { return h > 24 ? h - 24 : h <= 0 ? h + 24 : h; }

// Local meridian-transit hours in row 20, 12 at the Sun's column.
void MeridianSkala(Kontext& k, int xs) {
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  const double b_f = k.grafik.B_F;
  const auto beschriften = [&](int schritt) {
    // Right ascension grows to the left, so a body left of the Sun transits later. With both
    // factors 1 and the Sun in column 400, step 1 writes 13 in column 376.
    const int c = Round(xs - 24.0 * schritt * e.X_ACHSEN_FAKTOR * b_f);
    const std::string stunde = std::to_string(StundeEinsBisVierundzwanzig(12 + schritt));
    // A label that would run into the right frame line is left out rather than cut.
    const int breite = g.TextWidth(stunde), rechts = c - breite / 2 + breite - 1;
    if (c > LINKER_RAND && rechts < e.MAXX) Text(g, c, 20, stunde);
    return c;
  };
  // Each way the label that fails the test is still written.
  for (int schritt = 0; beschriften(schritt) >= 60; ++schritt) {
  }
  for (int schritt = 0;; --schritt) {
    beschriften(schritt);
    if (xs - 24.0 * schritt * e.X_ACHSEN_FAKTOR > 680) break;
  }
}

// The hour scale along the bottom, 24.1 columns an hour, with the 0 h lines.
void StundenSkala(Kontext& k) {
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  // 28 hours are more than a day, so the scale overlaps itself: i = 26 and i = 2 both give 24, and
  // two 0 h lines are drawn, 578.4 columns apart at factor 1.
  for (int i = 28; i >= 1; --i) {
    const int z = Round(i * 24.1 * e.X_ACHSEN_FAKTOR);
    const int stunde = StundeEinsBisVierundzwanzig(i - 2);
    const int c = Round((e.RECHTER_RAND - z) * k.grafik.B_F);
    if (stunde == 24) g.Line(c, 26, c, e.UNTERER_RAND);
    Text(g, c, 328, std::to_string(stunde));
  }
}

// The rectangle around the digit of the current section.
void AusschnittMarke(Kontext& k) {
  // The right-edge factor tells the sections apart; 1.0 is shared by section 5 and the whole
  // chart, which X_ACHSEN_FAKTOR separates. Apart from the first, the values are compared exactly,
  // so a slightly different factor would leave the digit unmarked. The column pairs follow the
  // legend text centred on 205 in Beschriftungen and must move with it.
  const Zustand& e = k.ekliptik;
  const double f = e.RECHTER_RAND_FAKTOR;
  int von = 0, bis = 0;
  if (f > 2.8 && f < 3.1) von = 120, bis = 132;
  if (f == 2.5) von = 135, bis = 148;
  if (f == 2.0) von = 150, bis = 163;
  if (f == 1.5) von = 167, bis = 181;
  if (f == 1.0 && e.X_ACHSEN_FAKTOR == 3) von = 182, bis = 195;
  if (f == 1.0 && e.X_ACHSEN_FAKTOR == 1 && !e.ZEIGEN) von = 198, bis = 213;
  if (bis > 0) k.p.grafik.Rectangle(von, e.MAXY - 14, bis, e.MAXY - 2);
}
// The axis titles, buttons, scales and the bottom legend.
void Beschriftungen(Kontext& k) {
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  g.SetColor(HELLCYAN);
  Text(g, 15, 10, "Dk");
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::VERT_DIR, 1);
  Text(g, 17, 294, "Dekli");
  // Back to horizontal, or all the lettering that follows would stand upright.
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  if (!e.ZEIGEN) {
    g.Rectangle(e.MAXX - 60, 2, e.MAXX - 2, 13);
    g.Rectangle(e.MAXX - 180, 2, e.MAXX - 66, 13);
  }
  Text(g, 17, e.UNTERER_RAND + 7, "RA >");
  g.SetColor(WEISS);
  if (!e.ZEIGEN) {
    Text(g, e.MAXX - 31, 8, "F1 = ?");
    Text(g, e.MAXX - 120, 8, "Animation");
  } else {
    Text(g, e.MAXX - 90, 8, "NACHTBLICK 4.1");
  }
  StundenSkala(k);
  g.SetColor(HELLCYAN);
  g.Rectangle(0, 0, e.MAXX, e.MAXY);
  if (!e.ZEIGEN) {
    Text(g, 57, e.UNTERER_RAND + 21, "Ausschnitt-Nr.");
    Text(g, 205, e.UNTERER_RAND + 21, "1 2 3 4 5 0  P  Menue");
  } else {
    Text(g, 61, e.UNTERER_RAND + 21, "Darstellung d.");
    Text(g, 211, e.UNTERER_RAND + 21, "ekliptiknahen Regionen");
  }
}

}  // namespace

void KarteBeschriften(Kontext& k, bool praezession) {
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  Rahmen(k);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.SetLineStyle(plattform::USERBIT_LINE, PUNKTE_1_AUS_16, 1);
  if (e.X_ACHSEN_FAKTOR == 3) AusschnittSkala(k, praezession);
  // AusschnittSkala leaves white behind, but on the whole chart the frame's colour would still be
  // set here.
  g.SetColor(WEISS);
  const Punkt sonne = Projektion(k, k.shell.REKT_SONNE, k.shell.DEKL_SONNE, e.MITTE);
  Text(g, 185, 8, "Meridian-Durchgang (Ortszeit)");
  Text(g, e.MAXX - 260, 8, HERKUNFT);
  grafik::TheorieMarke(g, k.astro.THEORIE, 40, 30, common::HELLCYAN);
  MeridianSkala(k, sonne.x);
  g.SetLineStyle(plattform::USERBIT_LINE, PUNKTE_1_AUS_16, 1);
  if (e.X_ACHSEN_FAKTOR == 1) GanzeKarteSkala(k, praezession);
  // On a section the dotted style is still active here, and the hour lines and button boxes need a
  // solid one.
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
  Beschriftungen(k);
  g.SetColor(WEISS);
  AusschnittMarke(k);
}

}  // namespace nb4::ecliptic
