#include "nb4/views/planeten_system.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/winkel.h"
#include "nb4/astro/zeitpunkt.h"
#include "nb4/grafik/drucken.h"
#include "nb4/grafik/fusszeile.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/maus.h"
#include "nb4/grafik/theorie_marke.h"
#include "nb4/kontext.h"
#include "platform/tabelle.h"
#include "platform/tasten.h"

namespace nb4::views {
namespace {

using astro::Round;
using plattform::Grafik;

constexpr uint32_t STERNEN_SAAT = 1991;
constexpr int HINTERGRUNDSTERNE = 1000;
constexpr int SONNE_Y = 167;
constexpr int MERKUR = 2, MARS = 4, SATURN = 6, NEPTUN = 8, PLUTO = 9, MOND = 10;

// Letters of bodies 2 to 9.
constexpr std::string_view PLANETEN_BUCHSTABEN = "  mVMJSUNP";

struct Punkt {
  int x, y;
};

// A fixed orbit circle: radius and centre relative to the Sun.
struct Bahnkreis {
  int radius, dx, dy;
};

// The two views, "I" and "U".
struct Ansicht {
  int r;                                    // pixels per astronomical unit, the radius of the Earth's orbit
  double f;                                 // size factor of the Earth's circles
  int erster, letzter;                      // bodies drawn as discs
  int scheibe;                              // disc radius
  int abstand;                              // of the letter from the disc's centre
  int rand;                                 // discs closer than this to the right edge get a second letter
  bool zweiter_oben;                        // that letter goes above the disc ("I") or to its left ("U")
  plattform::Tabelle<Bahnkreis, 4> bahnen;  // by body, from `erster` on
  bool mit_mond;                            // the Moon ("I"), or the arrows towards Neptune and Pluto ("U")
};

constexpr Ansicht INNEN = {110, 0.08, MERKUR, MARS, 4, 15, 25, true, {{{{42, 8, 3}, {80, 0, 0}, {167, -8, 11}}}}, true};
constexpr Ansicht AUSSEN = {
    10, 0.5, MARS, 7, 5, 20, 15, false, {{{{15, -1, 2}, {52, 0, 3}, {96, 5, 3}, {193, 2, -5}}}}, false};

enum class Befehl { Schritt, Ausgangsdatum, Drucken, Menue };

// The menu on the left: box k is (20, 22k + 51)-(38, 22k + 66); a click in
// columns 20 to 35 and the rows given selects it.
struct Menuezeile {
  char taste;  // also the box's label
  int zeile_von, zeile_bis;
  Befehl befehl;
  int16_t tage;
  std::string_view text;  // padded to 17 characters
};

constexpr plattform::Tabelle<Menuezeile, 11> BAHN_MENUE = {{{
    {'1', 73, 89, Befehl::Schritt, 1, "1 Tag vor        "},
    {'2', 95, 111, Befehl::Schritt, -1, "1 Tag zurueck    "},
    {'3', 117, 132, Befehl::Schritt, 10, "10 Tage vor      "},
    {'4', 139, 154, Befehl::Schritt, -10, "10 Tage zurueck  "},
    {'5', 161, 176, Befehl::Schritt, 100, "100 Tage vor     "},
    {'6', 183, 198, Befehl::Schritt, -100, "100 Tage zurueck "},
    {'7', 205, 220, Befehl::Schritt, 1000, "1000 Tage vor    "},
    {'8', 227, 242, Befehl::Schritt, -1000, "1000 Tage zurueck"},
    {'9', 250, 263, Befehl::Ausgangsdatum, 0, "Ausgangsdatum    "},
    {'P', 272, 285, Befehl::Drucken, 0, "Ausdrucken       "},
    {'M', 294, 307, Befehl::Menue, 0, "Menue            "},
}}};
constexpr int MENUE_SPALTE_VON = 20, MENUE_SPALTE_BIS = 35;
constexpr int KLICK_SPALTEN = 50;  // clicks further right are not for the menu

struct Beschriftung {
  int x, y;  // x in the 720-column layout where `skaliert`
  bool skaliert;
  std::string_view text;
};

// The zodiac along the frame: the top and bottom rows, then the two columns.
constexpr std::array<Beschriftung, 8> TIERKREIS_WAAGRECHT = {{{275, 13, true, "ARI"},
                                                              {420, 13, true, "PSC"},
                                                              {580, 13, true, "AQR"},
                                                              {680, 13, true, "CAP"},
                                                              {231, 320, true, "CNC"},
                                                              {350, 320, true, "LEO"},
                                                              {550, 320, true, "VIR"},
                                                              {660, 320, true, "LIB"}}};
constexpr std::array<Beschriftung, 8> TIERKREIS_SENKRECHT = {{{200, 23, false, "ARI"},
                                                              {200, 90, false, "TAU"},
                                                              {200, 180, false, "GEM"},
                                                              {200, 290, false, "CNC"},
                                                              {704, 23, true, "CAP"},
                                                              {704, 120, true, "SGR"},
                                                              {704, 230, true, "SCO"},
                                                              {704, 290, true, "LIB"}}};

const Ansicht& GewaehlteAnsicht(const Kontext& k) { return k.views.BAHN_ANSICHT == 'U' ? AUSSEN : INNEN; }

int SonneX(const Grafik& g) { return Round(2 * g.GetMaxX() / 3.0); }

// The point that GetArcCoords reports after an arc from 270 degrees to
// `winkel` around `mitte`, drawn in the background colour.
Punkt Polar(Grafik& g, Punkt mitte, int winkel, int radius) {
  const int farbe = g.GetColor();
  g.SetColor(common::SCHWARZ);
  g.Arc(mitte.x, mitte.y, 270, winkel, radius);
  g.SetColor(farbe);
  const plattform::ArcCoordsType bogen = g.GetArcCoords();
  return {bogen.xend, bogen.yend};
}

// A longitude in whole degrees as the angle of a body around the Earth: 180
// would end the construction arc where it starts.
int Koerperwinkel(int laenge) { return (laenge == 180 ? 181 : laenge) + 90; }

// The same 1000 light-cyan pixels every time, relative to the viewport.
void Hintergrundsterne(Kontext& k) {
  Grafik& g = k.p.grafik;
  k.p.RandSeed(STERNEN_SAAT);
  for (int i = 0; i < HINTERGRUNDSTERNE; ++i) {
    const int x = k.p.Random(g.GetMaxX());
    const int y = k.p.Random(g.GetMaxY());
    g.PutPixel(x, y, common::HELLCYAN);
  }
}

char AnsichtErfragen(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  common::Schreibe(s, 40, 19, "Innere Planeten oder bis URANUS  ? ");
  common::Schreibe(s, 52, 20, "I/U   ");
  s.TextColor(common::BLINKEND_HELLROT);
  s.Write("[   ]");
  k.text.TEXTFARBE = common::WEISS;
  s.TextColor(k.text.TEXTFARBE);
  for (;;) {
    const common::Taste taste = common::TasteLesen(k.p);
    const uint8_t antwort = taste.erweitert() ? 0 : common::Gross(taste.code);
    if (antwort == 'I' || antwort == 'U') return static_cast<char>(antwort);
    common::FEHLER_KLICK(k.p, k.text);
  }
}

// Page 0 while the first picture is built on page 1.
void Wartebild(Kontext& k) {
  Grafik& g = k.p.grafik;
  g.SetVisualPage(0);
  g.SetActivePage(0);
  g.SetColor(common::WEISS);
  g.SetBkColor(k.text.HINTERGRUNDFARBE);
  g.Rectangle(0, 0, g.GetMaxX(), g.GetMaxY());
  Hintergrundsterne(k);
  g.SetTextStyle(plattform::SANS_SERIF_FONT, plattform::HORIZ_DIR, 4);
  g.SetTextJustify(plattform::LEFT_TEXT, plattform::TOP_TEXT);
  g.OutTextXY(100, 250, "Einen Moment, bitte !");
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetActivePage(1);
  g.SetVisualPage(0);
}

std::string Buchstabe(int koerper) { return std::string(1, PLANETEN_BUCHSTABEN[static_cast<std::size_t>(koerper)]); }

void BuchstabeSchreiben(Grafik& g, const Ansicht& v, Punkt p, int koerper) {
  const int s = SonneX(g);
  const bool am_rand = p.x > g.GetMaxX() - v.rand;
  if (p.x > s) g.OutTextXY(p.x + v.abstand, p.y, Buchstabe(koerper));
  if (p.x < s || (am_rand && !v.zweiter_oben)) g.OutTextXY(p.x - v.abstand, p.y, Buchstabe(koerper));
  if (am_rand && v.zweiter_oben) g.OutTextXY(p.x, p.y - 15, Buchstabe(koerper));
}

struct Pfeil {
  Punkt spitze, schaft, links, rechts;
};

// Where the bodies of a picture go. The construction arcs are drawn on the
// empty page before anything else: drawn later, in the background colour,
// they would cut holes into the date line, the discs and the arrows.
struct Lagen {
  Punkt erde;
  plattform::Tabelle<Punkt, 10> koerper;  // bodies 2 to 9 by number
  Punkt mond;
  std::array<Pfeil, 2> pfeile;  // Neptune, Pluto
};

Punkt KoerperLage(Grafik& g, const astro::Zustand& a, const Ansicht& v, Punkt erde, int koerper) {
  const int laenge = Round(astro::EkliptischeLaenge(a.LAENGE_EKLIPT[koerper]));
  return Polar(g, erde, Koerperwinkel(laenge), Round(v.r * a.DISTANZ[koerper]));
}

// Neptune and Pluto lie outside the plot: an arrow towards each, 150 pixels
// short of the body, or 330 when that tip would leave the plot.
Pfeil PfeilLage(Grafik& g, const astro::Zustand& a, const Ansicht& v, Punkt erde, int koerper) {
  const int winkel = Koerperwinkel(Round(astro::EkliptischeLaenge(a.LAENGE_EKLIPT[koerper])));
  const int r = Round(v.r * a.DISTANZ[koerper]);
  int kuerzer = 150;
  Punkt spitze = Polar(g, erde, winkel, r - kuerzer);
  if (spitze.y < 10 || spitze.y > 320 || spitze.x < 100 || spitze.x > g.GetMaxX() - 10) {
    kuerzer = 330;
    spitze = Polar(g, erde, winkel, r - kuerzer);
  }
  return {spitze, Polar(g, erde, winkel, r - kuerzer - 30), Polar(g, erde, winkel + 2, r - kuerzer - 10),
          Polar(g, erde, winkel - 2, r - kuerzer - 10)};
}

constexpr int MONDBAHN = 25;

Lagen LagenBestimmen(Grafik& g, const astro::Zustand& a, const Ansicht& v) {
  Lagen l{};
  const int sonne = Round(astro::EkliptischeLaenge(a.LAENGE_EKLIPT[1]));
  // 360 would end the construction arc where it starts.
  l.erde = Polar(g, {SonneX(g), SONNE_Y}, (sonne == 360 ? 359 : sonne) - 90, v.r);
  for (int koerper = v.erster; koerper <= v.letzter; ++koerper)
    l.koerper[koerper] = KoerperLage(g, a, v, l.erde, koerper);
  if (v.mit_mond) {
    const int laenge = Round(15 * a.REKT_LISTE[MOND]);  // hours to degrees
    l.mond = Polar(g, l.erde, Koerperwinkel(laenge), MONDBAHN);
  } else {
    l.pfeile = {PfeilLage(g, a, v, l.erde, NEPTUN), PfeilLage(g, a, v, l.erde, PLUTO)};
  }
  return l;
}

// A disc with its letter and its orbit, only when it lies on the screen.
void PlanetMalen(Grafik& g, const Ansicht& v, Punkt p, int koerper) {
  if (p.x <= 0 || p.x >= g.GetMaxX() || p.y <= 0 || p.y >= g.GetMaxY()) return;
  BuchstabeSchreiben(g, v, p, koerper);
  g.Circle(p.x, p.y, v.scheibe);
  g.FloodFill(p.x, p.y, 11);
  const Bahnkreis& bahn = v.bahnen[koerper - v.erster];
  g.Circle(SonneX(g) + bahn.dx, SONNE_Y + bahn.dy, bahn.radius);
  if (koerper == SATURN) {  // the ring, open behind the planet
    g.Ellipse(p.x, p.y, 120, 70, 16, 2);
    g.Ellipse(p.x, p.y, 0, 20, 16, 2);
  }
}

void PfeilMalen(Grafik& g, const Pfeil& p, int koerper) {
  for (const Punkt& ende : {p.schaft, p.links, p.rechts}) g.Line(p.spitze.x, p.spitze.y, ende.x, ende.y);
  const int versatz = p.spitze.x > SonneX(g) ? 20 : -20;
  g.OutTextXY(p.spitze.x + versatz, p.spitze.y, Buchstabe(koerper));
}

void KoerperMalen(Grafik& g, const Ansicht& v, const Lagen& l) {
  for (const double teil : {1.0 / 2, 2.0 / 3, 1.0 / 3}) g.Circle(l.erde.x, l.erde.y, Round(v.r * v.f * teil));
  for (int koerper = v.erster; koerper <= v.letzter; ++koerper) PlanetMalen(g, v, l.koerper[koerper], koerper);
  if (v.mit_mond) {
    g.Circle(l.mond.x, l.mond.y, 3);
    g.Circle(l.mond.x, l.mond.y, 2);
    g.Circle(l.erde.x, l.erde.y, MONDBAHN);
  } else {
    PfeilMalen(g, l.pfeile[0], NEPTUN);
    PfeilMalen(g, l.pfeile[1], PLUTO);
  }
}

void MenueMalen(Grafik& g) {
  g.SetColor(common::WEISS);
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  for (int kasten = 1; kasten <= static_cast<int>(BAHN_MENUE.size()); ++kasten) {
    const Menuezeile& z = BAHN_MENUE[kasten - 1];
    g.Rectangle(20, 22 * kasten + 51, 38, 22 * kasten + 66);
    g.OutTextXY(29, 22 * kasten + 60, std::string(1, z.taste));
    g.OutTextXY(110, 22 * kasten + 60, z.text);
  }
}

void TitelMalen(Grafik& g) {
  g.SetTextStyle(plattform::SANS_SERIF_FONT, plattform::HORIZ_DIR, 4);
  g.OutTextXY(95, 16, "NACHTBLICK");
  g.SetTextStyle(plattform::SANS_SERIF_FONT, plattform::HORIZ_DIR, 3);
  g.OutTextXY(95, 45, "Planetenbahnen");
  g.Line(0, 64, 185, 64);
}

void BeschriftungenMalen(Kontext& k) {
  Grafik& g = k.p.grafik;
  const int s = SonneX(g);
  const auto spalte = [&](const Beschriftung& b) { return b.skaliert ? Round(b.x * k.grafik.B_F) : b.x; };
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.OutTextXY(g.GetMaxX() - 14, 160, "18");
  g.OutTextXY(220, 160, "RA 6 h ");
  g.OutTextXY(s, 13, "0");
  g.OutTextXY(s, 320, "12");
  for (const Beschriftung& b : TIERKREIS_WAAGRECHT) g.OutTextXY(spalte(b), b.y, b.text);
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::VERT_DIR, 1);
  for (const Beschriftung& b : TIERKREIS_SENKRECHT) g.OutTextXY(spalte(b), b.y, b.text);
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
}

void RahmenMalen(Grafik& g, const Ansicht& v) {
  const int s = SonneX(g), max_x = g.GetMaxX();
  g.SetColor(common::HELLCYAN);
  g.Rectangle(0, 0, max_x, 333);
  g.Rectangle(0, 0, max_x, 347);
  g.SetColor(common::WEISS);
  g.Circle(s, SONNE_Y, Round(v.r / 10.0));
  g.Circle(s, SONNE_Y, v.r);
  g.Line(s, 20, s, 310);
  g.Line(190, SONNE_Y, 710, SONNE_Y);
  g.Line(185, 1, 185, 333);
  g.Rectangle(187, 2, max_x - 3, 331);
  g.Rectangle(189, 4, max_x - 5, 329);
  g.Rectangle(2, 66, 183, 331);
  g.Rectangle(2, 2, 183, 62);
}

// Page 1 onto page 0 in two halves, page 1 shown meanwhile.
void SeiteZeigen(Grafik& g) {
  const int mitte = Round(g.GetMaxX() / 2.0);
  g.SetVisualPage(1);
  for (const auto& [von, bis] : {std::pair{0, mitte}, std::pair{mitte, g.GetMaxX()}}) {
    std::vector<uint8_t> puffer(g.ImageSize(von, 0, bis, g.GetMaxY()));
    g.SetActivePage(1);
    g.GetImage(von, 0, bis, g.GetMaxY(), puffer);
    g.SetActivePage(0);
    g.PutImage(von, 0, puffer, plattform::COPY_PUT);
  }
  g.SetVisualPage(0);
  g.SetActivePage(1);
}

// The command of a click at (x, y) in the menu column; none between the boxes.
const Menuezeile* Angeklickt(int x, int y) {
  if (x < MENUE_SPALTE_VON || x > MENUE_SPALTE_BIS) return nullptr;
  for (const Menuezeile& z : BAHN_MENUE)
    if (y >= z.zeile_von && y <= z.zeile_bis) return &z;
  return nullptr;
}

const Menuezeile* Gedrueckt(uint8_t taste) {
  if (taste == plattform::taste::ESC) taste = 'M';
  for (const Menuezeile& z : BAHN_MENUE)
    if (static_cast<uint8_t>(z.taste) == taste) return &z;
  return nullptr;
}

// Waits for a click in the menu column or a menu key; other keys beep.
// True with `zeile` set for a command, false for a click that hits no box.
bool BefehlLesen(Kontext& k, const Menuezeile*& zeile) {
  grafik::MausZustand& m = k.maus;
  views::Zustand& v = k.views;
  if (m.MAUSDA) {
    grafik::SET_MAUS(k, v.MAUS_X, v.MAUS_Y);
    grafik::SELECT_MAUS(k, grafik::M_STANDARD);
    grafik::DEF_ZEILEN(k, 1, 330);
    grafik::DEF_SPALTEN(k, 5, static_cast<uint16_t>(k.p.grafik.GetMaxX() - 5));
    grafik::SHOW_MAUS(k);
  }
  for (;;) {
    uint16_t x = 0, y = 0;
    if (grafik::KlickOderTaste(k, x, y)) {
      if (x >= KLICK_SPALTEN) continue;  // a click right of the menu is no command
      v.MAUS_X = x;
      v.MAUS_Y = y;
      zeile = Angeklickt(x, y);
      return zeile != nullptr;
    }
    const common::Taste taste = common::TasteLesen(k.p);
    zeile = taste.erweitert() ? nullptr : Gedrueckt(common::Gross(taste.code));
    if (zeile) return true;
    common::FEHLER_KLICK(k.p, k.text);
  }
}

// The bodies for the view's observation time as it stands, page 1 cleared.
// Jupiter's and Saturn's corrections go by the year of the date shown.
void Neuberechnen(Kontext& k, astro::Zustand& bahn) {
  astro::JULIA_WIRD_BUERGERLICH(bahn, astro::Tageszahl::WieGesetzt);
  bahn.JJ = astro::AstronomischesJahr(static_cast<int16_t>(bahn.JR));  // JR is a whole year
  astro::BERECHNUNGEN_KURZ(bahn);
  k.p.grafik.ClearDevice();
}

// The next command that changes the picture. A print leaves the picture, and
// with it the printer's message on page 0, as they are; a step out of the
// program's date range beeps.
const Menuezeile* NaechsterBefehl(Kontext& k, const astro::Zustand& bahn) {
  for (;;) {
    const Menuezeile* zeile = nullptr;
    if (!BefehlLesen(k, zeile)) return nullptr;
    if (zeile->befehl == Befehl::Drucken) {
      grafik::PRINT_VON_OBEN(k);
      continue;
    }
    if (zeile->befehl == Befehl::Schritt && !astro::ImDatumsbereich(bahn.SUMME + zeile->tage)) {
      common::FEHLER_KLICK(k.p, k.text);
      continue;
    }
    return zeile;
  }
}

}  // namespace

void PlanetenBildMalen(Kontext& k, const astro::Zustand& bahn) {
  Grafik& g = k.p.grafik;
  const Ansicht& v = GewaehlteAnsicht(k);
  g.SetActivePage(1);
  const Lagen lagen = LagenBestimmen(g, bahn, v);

  g.SetViewPort(185, 2, g.GetMaxX(), 320, true);
  Hintergrundsterne(k);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);

  g.SetColor(common::HELLCYAN);
  grafik::DATEN_ZEIGEN(k, bahn);
  KoerperMalen(g, v, lagen);

  MenueMalen(g);
  TitelMalen(g);
  grafik::TheorieMarke(g, k.astro.THEORIE, 20, 318, common::HELLCYAN);
  BeschriftungenMalen(k);
  RahmenMalen(g, v);
  g.SetColor(common::HELLCYAN);
  g.OutTextXY(Round(195 * k.grafik.B_F), 342, "Planetenkonstellation am");
  SeiteZeigen(g);
}

void PLANETEN_SYSTEM(Kontext& k) {
  views::Zustand& v = k.views;
  v.BAHN_ANSICHT = AnsichtErfragen(k);
  // The steps move the view's own copy of the observation; the shared one
  // stays as the dialog left it.
  astro::Zustand bahn = k.astro;
  const astro::Zeitpunkt beobachtung = astro::ZeitpunktMerken(bahn);
  bahn.SUMME += 0.5;

  grafik::GRAPHIK_EIN(k);
  k.maus.GRAFIK = true;
  grafik::INIT_MAUS(k, k.maus.MAUSDA, k.maus.MAXBUTTONS, k.maus.GRAFIK);
  grafik::SELECT_MAUS(k, grafik::M_STANDARD);
  if (k.grafik.FEHLERCODE != 0) {
    grafik::GRAPHIK_AUS(k);
    return;
  }
  Wartebild(k);
  v.MAUS_X = 50;
  v.MAUS_Y = 300;

  for (;;) {
    PlanetenBildMalen(k, bahn);
    const Menuezeile* zeile = NaechsterBefehl(k, bahn);
    grafik::SELECT_MAUS(k, grafik::M_GLAS);
    v.SCHRITT_TAGE = 0;
    const bool zurueck = zeile && (zeile->befehl == Befehl::Ausgangsdatum || zeile->befehl == Befehl::Menue);
    // The starting date gets the time argument it had on entry, so that its
    // tables are those of the observation again; a step moves the instant
    // in universal time.
    if (zurueck) {
      astro::ZeitpunktZurueck(bahn, beobachtung);
    } else {
      if (zeile) v.SCHRITT_TAGE = zeile->tage;
      astro::BeobachtungszeitSchreiten(bahn, v.SCHRITT_TAGE);
    }
    Neuberechnen(k, bahn);
    if (zeile && zeile->befehl == Befehl::Menue) break;
  }
  Grafik& g = k.p.grafik;
  g.SetVisualPage(0);
  g.SetActivePage(0);
  grafik::HIDE_MAUS(k);
  grafik::GRAPHIK_AUS(k);
}

}  // namespace nb4::views
