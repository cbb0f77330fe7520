#include "nb4/ecliptic/ekliptik.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "common/text.h"
#include "nb4/astro/horizont.h"
#include "nb4/astro/praezession.h"
#include "nb4/astro/reell.h"
#include "nb4/ecliptic/animation.h"
#include "nb4/ecliptic/daten_zeigen.h"
#include "nb4/grafik/drucken.h"
#include "nb4/grafik/fusszeile.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/identifizierung.h"
#include "nb4/grafik/maus.h"
#include "nb4/grafik/stern_bilder.h"
#include "nb4/grafik/stern_symbol.h"
#include "nb4/kontext.h"
#include "platform/tabelle.h"

namespace nb4::ecliptic {
namespace {

using astro::Round;
using plattform::Grafik;

constexpr int LINKER_RAND = 30;  // column of the chart's left frame line
constexpr int KOPF_UNTEN = 26;   // row of the frame line under the title and the meridian scale
constexpr double LAYOUT_BREITE = 720;
constexpr int PLANETEN_MITTE = 160;          // the bodies are put with this equator row
constexpr int16_t GANZE_KARTE_STERNE = 434;  // the whole chart takes stars 1 to 433
constexpr int FIGUREN_STERNE = 500;          // figure lines start from the first 499 stars only
constexpr double FIGUR_RA_GRENZE = 10;       // hh.mm: no figure line across 0 h
constexpr int HORIZONT_PUNKTE = 37;
constexpr int HORIZONT_SPRUNG = 200;  // a longer step of the horizon wraps around the chart

constexpr uint16_t PUNKTE_1_AUS_16 = 0x1000, PUNKTE_1_AUS_4 = 0x1111;
using common::CYAN, common::GELB, common::HELLCYAN, common::HELLGRUEN, common::HELLMAGENTA, common::HELLROT,
    common::SCHWARZ, common::WEISS;

// The attribution in the top line, between the scale's title and the buttons.
constexpr std::string_view HERKUNFT = "Sterne: Hipparcos";

// A section: the factors its key sets.
struct Ausschnitt {
  char taste;
  double rechter_rand;
  int16_t x_faktor;
  double y_faktor;
};
constexpr plattform::Tabelle<Ausschnitt, 6> AUSSCHNITTE = {{{
    {'0', 1.0, 1, 1.0},
    {'1', 3.0, 3, 1.7},
    {'2', 2.5, 3, 1.7},
    {'3', 2.0, 3, 1.7},
    {'4', 1.5, 3, 1.7},
    {'5', 1.0, 3, 1.7},
}}};
constexpr double SCHMALER_SCHIRM = 0.9;  // below this B_F section 1 starts at 2.9
constexpr double AUSSCHNITT_1_SCHMAL = 2.9;

void Freigeben(BILD& bild) { BILD{}.swap(bild); }

// The sky of a section stays inside the chart's frame: while this lives the
// drawing goes through a viewport clipped to the inside of the frame, whose
// coordinates the call operator makes of screen places. The whole chart draws
// on the full screen.
class Himmelsfenster {
 public:
  explicit Himmelsfenster(Kontext& k) : g_(k.p.grafik) {
    const Zustand& e = k.ekliptik;
    if (e.X_ACHSEN_FAKTOR == 1) return;
    ecke_ = {LINKER_RAND + 1, KOPF_UNTEN + 1};
    g_.SetViewPort(ecke_.x, ecke_.y, e.MAXX - 1, e.UNTERER_RAND - 1, true);
  }
  ~Himmelsfenster() {
    if (ecke_.x != 0) g_.SetViewPort(0, 0, g_.GetMaxX(), g_.GetMaxY(), true);
  }
  Himmelsfenster(const Himmelsfenster&) = delete;
  Himmelsfenster& operator=(const Himmelsfenster&) = delete;

  Punkt operator()(Punkt p) const { return {static_cast<int16_t>(p.x - ecke_.x), static_cast<int16_t>(p.y - ecke_.y)}; }

 private:
  Grafik& g_;
  Punkt ecke_{0, 0};
};

// Right-ascension shifts (hours) at which the sky is drawn. Sections 1 and 5
// reach beyond 0 h, so a section also draws everything at RA +- 24 h (at most
// one of the three places lies inside it); the whole chart draws each thing once.
std::span<const double> Versaetze(const Zustand& e) {
  static constexpr std::array<double, 3> VERSAETZE = {0, 24, -24};
  return std::span(VERSAETZE).first(e.X_ACHSEN_FAKTOR == 1 ? 1 : VERSAETZE.size());
}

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

struct Beschriftung {
  int x, y;
  std::string_view text;
};

// The equator and the dotted parallels of +-23.5 degrees, `abstand` rows away.
void Parallelen(Kontext& k, int abstand) {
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
  Parallelen(k, 47);
  for (const Beschriftung& b : SKALA) Text(g, b.x, b.y, b.text);
  if (!praezession) {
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
  for (int i = 28; i >= 1; --i) {
    const int z = Round(i * 24.1 * e.X_ACHSEN_FAKTOR);
    const int stunde = StundeEinsBisVierundzwanzig(i - 2);
    const int c = Round((e.RECHTER_RAND - z) * k.grafik.B_F);
    if (stunde == 24) g.Line(c, 26, c, e.UNTERER_RAND);
    Text(g, c, 328, std::to_string(stunde));
  }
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

// The rectangle around the digit of the current section.
void AusschnittMarke(Kontext& k) {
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

// The place of `stern` for the chart: hh.mm and dd.mm, precessed to the
// observation's date when asked.
astro::Sternort SternOrt(const Kontext& k, const grafik::STERN& stern, bool praezession) {
  const astro::Sternort ort{stern.REKT / 100.0, stern.DEKL / 100.0};
  return praezession ? astro::Praezession(ort, k.astro.JULIANISCHES_DATUM) : ort;
}

bool ImBild(const Zustand& e, int x, int y, int oben) {
  return oben < y && y < e.UNTERER_RAND && LINKER_RAND < x && x < e.MAXX;
}

// Rows a star symbol of the whole chart reaches above its centre: the plus, or its rings by MAGN.
int Reichweite(const grafik::STERN& stern) { return stern.MAGN < 0 ? 4 : stern.MAGN < 20 ? 2 : 1; }

// Whether the pass draws the star in row y. The whole chart keeps its
// symbols below the title and the meridian scale, which stars north of
// about +67 degrees would cover.
bool SternGezeigt(const Zustand& e, const grafik::STERN& stern, int y) {
  return e.X_ACHSEN_FAKTOR != 1 || y - Reichweite(stern) > KOPF_UNTEN;
}

// Where the identification finds the star drawn at screen place p. A star
// the whole chart leaves out under its title cannot be found either; of the
// copies beyond 0 h only one on the screen counts.
void Fundort(const Zustand& e, grafik::STERN& stern, Punkt p, bool kopie) {
  if (p.y >= 330 || p.x <= 20 || !SternGezeigt(e, stern, p.y)) return;
  if (kopie && p.x >= 720) return;
  if (p.x < 720) stern.STERN_POS_X = p.x;
  if (p.y > 0) stern.STERN_POS_Y = p.y;
}

// A star at screen place p, on the whole chart as a plus
// with rings by MAGN; in the sections the symbol of the planetarium.
void SternZeichnen(Kontext& k, const grafik::STERN& stern, Punkt p, const Himmelsfenster& fenster) {
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  const Punkt f = fenster(p);
  if (e.X_ACHSEN_FAKTOR == 1) {
    if (!SternGezeigt(e, stern, p.y)) return;
    if (p.y < e.UNTERER_RAND)
      for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        g.PutPixel(f.x + dx, f.y + dy, k.grafik.PIXELFARBE);
    if (stern.MAGN < 20) {
      if (stern.MAGN < 0) {
        g.Circle(f.x, f.y, 4);
        g.Circle(f.x, f.y, 1);
      }
      g.Circle(f.x, f.y, 2);
    }
  } else if (ImBild(e, p.x, p.y, 25)) {
    g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
    grafik::PUT_STAR(g, k.grafik, f.x, f.y, stern.MAGN);
  }
}

// Right ascension and declination (hours, degrees) of the next
// star of the figure, unless the line to it would cross 0 h (RA0 in hh.mm).
std::optional<std::pair<double, double>> FigurZiel(const Kontext& k, const grafik::STERN& stern, float ra0,
                                                   bool praezession) {
  const grafik::ZEIGER naechster = stern.NAECHSTER;
  if (!naechster) return std::nullopt;
  const astro::Sternort ziel = SternOrt(k, *naechster, praezession);
  if (std::abs(ziel.rekt_hhmm - ra0) > FIGUR_RA_GRENZE) return std::nullopt;
  return std::pair{astro::Dezimal(ziel.rekt_hhmm), astro::Dezimal(ziel.dekl_ddmm)};
}

// A dotted figure line from screen place `von` to `ziel`.
void FigurLinie(Kontext& k, Punkt von, Punkt ziel, const Himmelsfenster& fenster) {
  // On the whole chart no line runs up into the title and the meridian scale.
  if (k.ekliptik.X_ACHSEN_FAKTOR == 1 && ziel.y <= KOPF_UNTEN) return;
  Grafik& g = k.p.grafik;
  const Punkt a = fenster(von), b = fenster(ziel);
  g.SetLineStyle(plattform::USERBIT_LINE, PUNKTE_1_AUS_4, 1);  // the star symbols draw solid
  g.MoveTo(a.x, a.y);
  g.LineTo(b.x, b.y);
}

// The stars of the list, their screen places for the identification,
// and the figure lines; in a section also their copies beyond 0 h.
void SternDurchgang(Kontext& k, bool praezession) {
  Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  const Himmelsfenster fenster(k);
  e.EKLIPTIK_STERNE = e.X_ACHSEN_FAKTOR == 1 ? GANZE_KARTE_STERNE : k.grafik.STERNE;
  for (const auto [stern, nummer] : grafik::SternFolge(k.grafik.WURZEL, k.grafik.STERNE)) {
    stern.STERN_POS_X = 0;
    stern.STERN_POS_Y = 0;
    if (nummer >= e.EKLIPTIK_STERNE) continue;  // not in this picture: not to be found either
    const astro::Sternort ort = SternOrt(k, stern, praezession);
    const float ra0 = static_cast<float>(ort.rekt_hhmm);
    const double ra = astro::Dezimal(ort.rekt_hhmm), dekl = astro::Dezimal(ort.dekl_ddmm);
    const bool figur = nummer < FIGUREN_STERNE && stern.MAGN % 2 != 0;  // odd codes, negative ones too
    const auto ziel = figur ? FigurZiel(k, stern, ra0, praezession) : std::nullopt;
    for (const double versatz : Versaetze(e)) {
      const Punkt p = Projektion(k, ra + versatz, dekl, e.MITTE);
      Fundort(e, stern, p, versatz != 0);
      SternZeichnen(k, stern, p, fenster);
      if (ziel && ImBild(e, p.x, p.y, LINKER_RAND))
        FigurLinie(k, p, Projektion(k, ziel->first + versatz, ziel->second, e.MITTE), fenster);
    }
  }
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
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

// The axis titles, buttons, scales and the bottom legend.
void Beschriftungen(Kontext& k) {
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  g.SetColor(HELLCYAN);
  Text(g, 15, 10, "Dk");
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::VERT_DIR, 1);
  Text(g, 17, 294, "Dekli");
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

// The chart's own commands in its input step: animation and print.
void EkliptikBefehle(Kontext& k, grafik::Identifizierung& e) {
  if (e.CH == 'A') {
    if (k.maus.MAUSDA)
      grafik::HIDE_MAUS(k);
    else
      grafik::FADENKREUZ_ENTFERNEN(k.p.grafik, e);
    EKLIPTIK_ANIMATION(k);
    k.p.grafik.ClearDevice();
    e.ENDE = true;
  } else if (e.CH == 'P') {
    // The print shows the chart without the crosshair, and the next call
    // saves the background anew.
    if (!k.maus.MAUSDA) grafik::FADENKREUZ_ENTFERNEN(k.p.grafik, e);
    grafik::PRINTEKLIPTIK(k);
    e.ENDE = false;
  }
}

}  // namespace

Punkt Projektion(const Kontext& k, double ra, double dekl, int mitte) {
  const Zustand& e = k.ekliptik;
  return {static_cast<int16_t>(Round((e.RECHTER_RAND - 24.0 * e.X_ACHSEN_FAKTOR * (ra + 2)) * k.grafik.B_F)),
          static_cast<int16_t>(Round(mitte - 2 * e.Y_ACHSEN_FAKTOR * dekl))};
}

void GanzeKarte(Zustand& e) {
  const Ausschnitt& a = AUSSCHNITTE[0];
  e.RECHTER_RAND_FAKTOR = a.rechter_rand;
  e.X_ACHSEN_FAKTOR = a.x_faktor;
  e.Y_ACHSEN_FAKTOR = a.y_faktor;
  e.Y_ACHSEN_FAKTOR_HORIZONT = a.y_faktor;
}

void EKLIPTIK_BILDER_FREIGEBEN(Zustand& e) {
  for (BILD* bild : {&e.EINGABE.P2_BILD, &e.EINGABE.FADENKREUZ, &e.EINGABE.ORIGINAL, &e.SONNE_BILD, &e.MOND_BILD,
                     &e.LINIEN_BILD_KURZ, &e.LINIEN_BILD_MITTEL, &e.LINIEN_BILD_LANG, &e.VE_TEXT, &e.ME_TEXT,
                     &e.MA_TEXT, &e.JU_TEXT, &e.SA_TEXT, &e.PLANETEN_BILD, &e.INFO_BILD})
    Freigeben(*bild);
}

namespace {

// `rekt` (hours) moved by whole turns of 24 h to lie within 12 h of `vorher`.
double Weitergezaehlt(double vorher, double rekt) {
  while (rekt - vorher > 12) rekt -= 24;
  while (vorher - rekt > 12) rekt += 24;
  return rekt;
}

}  // namespace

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
  Rahmen(k);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.SetLineStyle(plattform::USERBIT_LINE, PUNKTE_1_AUS_16, 1);
  if (e.X_ACHSEN_FAKTOR == 3) AusschnittSkala(k, praezession);
  g.SetColor(WEISS);
  const Punkt sonne = Projektion(k, k.shell.REKT_SONNE, k.shell.DEKL_SONNE, e.MITTE);
  Text(g, 185, 8, "Meridian-Durchgang (Ortszeit)");
  Text(g, e.MAXX - 260, 8, HERKUNFT);
  MeridianSkala(k, sonne.x);
  g.SetLineStyle(plattform::USERBIT_LINE, PUNKTE_1_AUS_16, 1);
  if (e.X_ACHSEN_FAKTOR == 1) GanzeKarteSkala(k, praezession);
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
  Beschriftungen(k);
  g.SetColor(WEISS);
  InfoKastenSetzen(k);
  AusschnittMarke(k);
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

void EKLIPTIK_EINGABE(Kontext& k) {
  grafik::Identifizierung& e = k.ekliptik.EINGABE;
  grafik::GRAFIK_IDENTIFIZIERUNG(k, e, EkliptikBefehle);
  if (e.ENDE) EKLIPTIK_BILDER_FREIGEBEN(k.ekliptik);
}

void EKLIPTIK(Kontext& k) { EKLIPTIK(k, k.astro.PRAEZESSION_BERUECKSICHTIGEN); }

void EKLIPTIK_INTRO(Kontext& k) {
  Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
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
      Text(g, e.EINGABE.X1 + 62, e.EINGABE.Y1 + 7, "Cursor aktiv !");
    } else {
      grafik::SELECT_MAUS(k, grafik::M_STANDARD);  // the reset left the driver's own arrow
      grafik::DEF_SPALTEN(k, 5, static_cast<uint16_t>(g.GetMaxX() - 5));
      grafik::DEF_ZEILEN(k, 1, 339);
      grafik::SET_MAUS(k, 360, 140);
      Text(g, e.EINGABE.X1 + 62, e.EINGABE.Y1 + 7, "Maus aktiv !");
      grafik::SHOW_MAUS(k);
    }
    do {
      EKLIPTIK_EINGABE(k);
    } while (!e.EINGABE.ENDE);
    const bool ausschnitt = e.EINGABE.CH >= '0' && e.EINGABE.CH <= '5';
    // The pointer goes with every picture: it comes back with the next one.
    if (k.maus.MAUSDA && e.EINGABE.CH != 'A') grafik::HIDE_MAUS(k);
    if (ausschnitt) {
      g.ClearDevice();
      const Ausschnitt& a = AUSSCHNITTE[e.EINGABE.CH - '0'];
      e.RECHTER_RAND_FAKTOR = a.rechter_rand;
      if (a.taste == '1' && k.grafik.B_F < SCHMALER_SCHIRM) e.RECHTER_RAND_FAKTOR = AUSSCHNITT_1_SCHMAL;
      e.X_ACHSEN_FAKTOR = a.x_faktor;
      e.Y_ACHSEN_FAKTOR = a.y_faktor;
      e.Y_ACHSEN_FAKTOR_HORIZONT = a.y_faktor;
    } else if (e.EINGABE.CH == '?') {
      grafik::STERN_BILDER(k);
    }
  } while (!e.EKLIPTIK_VERLASSEN && e.EINGABE.CH != '7');
  grafik::GRAPHIK_AUS(k);
  GanzeKarte(e);
}

}  // namespace nb4::ecliptic
