#include "nb4/sky/planetarium.h"

#include <array>
#include <string>

#include "common/felder.h"
#include "common/text.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/mond.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/sternzeit.h"
#include "nb4/astro/winkel.h"
#include "nb4/grafik/drucken.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/identifizierung.h"
#include "nb4/grafik/maus.h"
#include "nb4/grafik/stern_bilder.h"
#include "nb4/grafik/theorie_marke.h"
#include "nb4/kontext.h"
#include "nb4/sky/planetarium_himmel.h"
#include "platform/cp437.h"

namespace nb4::sky {
namespace {

using astro::Round;
using common::Schreibe;
using plattform::FormatReal;

constexpr uint8_t ESC = 27;
constexpr double ZEHN_MINUTEN_TAGE = 0.006944, ZEHN_MINUTEN_STERNZEIT = 0.1667;
constexpr double ZEHN_MINUTEN_GENAU_TAGE = 10.0 / 1440;
constexpr int16_t GROESSTER_ACHSENFAKTOR = 103;  // the field of view 5 degrees; 16 bits hold the strip's offset
constexpr int16_t HORIZONT_GRENZE = 20000;       // O and U stop before the 16-bit rows overflow

// ---- Option screen ----

void Zeile(Kontext& k, int spalte, int zeile, std::string_view utf8) {
  Schreibe(k.p.text, spalte, zeile, plattform::Utf8ZuCp437(utf8));
}

void Farbe(Kontext& k, uint8_t farbe) { k.p.text.TextColor(farbe); }

void Auswahlbildschirm(Kontext& k) {
  PL_KOPF(k);
  Zeile(k, 4, 7, "Gewünschte Darstellungsart :");
  Farbe(k, common::WEISS);
  const char m = k.views.MAGNITUDO;
  Zeile(k, 41, 7,
        m == '5'   ? "Sterne bis Magnitudo 5.0"
        : m == '6' ? "Sterne bis Magnitudo 6.0"
                   : "Darstellung der Sternbilder");
  Zeile(k, 4, 10, "Kartesianische Koordinaten");
  Zeile(k, 4, 13, "          Polarkoordinaten ");
  Zeile(k, 4, 19, "M, K, P    ?    ");
  Zeile(k, 4, 16, "M");
  Farbe(k, k.text.TEXTFARBE);
  Zeile(k, 4, 11, "      (für Sternhöhe < 70°)");
  Zeile(k, 4, 13, "oder ");
  Zeile(k, 4, 14, "         (Zenit im Zentrum)");
  Zeile(k, 6, 16, ": zurück zum Haupt-Menue");
}

// The blinking box at (spalte, zeile) until one of `erlaubt` is typed; the
// key upper-cased, Escape as `esc_als` (0: Escape is no answer).
char Wahl(Kontext& k, int spalte, int zeile, std::string_view erlaubt, char esc_als) {
  for (;;) {
    Farbe(k, common::BLINKEND_HELLROT);
    Zeile(k, spalte, zeile, "[   ]");
    k.p.text.GotoXY(spalte + 2, zeile);
    const common::Taste taste = common::TasteLesen(k.p);
    char c = taste.erweitert() ? '\0' : static_cast<char>(common::Gross(taste.code));
    if (taste.code == ESC && esc_als) c = esc_als;
    if (c && erlaubt.find(c) != std::string_view::npos) {
      Farbe(k, k.text.TEXTFARBE);
      Zeile(k, spalte, zeile, "[   ]");
      k.p.text.GotoXY(spalte + 2, zeile);
      k.p.text.Write(c);
      return c;
    }
    common::FEHLER_KLICK(k.p, k.text);
  }
}

int16_t GanzeZahl(Kontext& k, int spalte, int zeile, std::string_view label, std::string vorschlag) {
  Zeile(k, spalte, zeile, label);
  k.p.text.GotoXY(k.p.text.WhereX() + 3, zeile);  // the box "  [" follows the label
  k.text.UEBERGABE_ZAHL_STRING = std::move(vorschlag);
  common::TEST_AUF_INTEGER(k.p, k.text);
  return k.text.INTEGER_ZAHL;
}

void KartesischeEingaben(Kontext& k, const astro::Zustand& a) {
  Zustand& s = k.sky;
  Zeile(k, 41, 20, "Winkel zwischen 5° und 340°");
  for (;;) {
    Zeile(k, 41, 10, "Horizontaler Blickwinkel");
    int32_t n = GanzeZahl(k, 47, 11, "(in Grad)   =  ", "120");
    if (n == 0) n = 1;
    const int32_t faktor = Round(500.0 / n) + 2;
    if (n > 4 && n < 340 && faktor >= 3 && faktor <= GROESSTER_ACHSENFAKTOR) {
      s.X_ACHSEN_FAKTOR = static_cast<int16_t>(faktor);
      break;
    }
  }
  // The Sun's place as the proposal for the viewing direction.
  Zeile(k, 41, 17, "Eingabe 1 bis 360 Grad       ");
  const Horizontort sonne = KOERPER_IM_HORIZONT(s, a)[1];
  const double sonne_azimut = sonne.azimut_grad < 1 ? 1 : sonne.azimut_grad;
  const double sonne_hoehe = sonne.hoehe_grad < -60 ? -60 : sonne.hoehe_grad > 60 ? 60 : sonne.hoehe_grad;
  Zeile(k, 41, 19, "Ost  = 90       Süd  = 180   ");
  Zeile(k, 41, 20, "West = 270      Nord = 360   ");
  int16_t wert;
  do {
    Zeile(k, 41, 13, "Blickrichtung");
    wert = GanzeZahl(k, 41, 14, "         (Azimut) =  ", FormatReal(sonne_azimut, 3, 0));
  } while (wert < 1 || wert > 360);
  s.BLICK_AZIMUT = wert;
  Zeile(k, 41, 17, common::UNISTR(29, ' '));
  Zeile(k, 41, 20, "Horizont = 0 Grad            ");
  Zeile(k, 41, 19, "Eingabe -70 bis 70 Grad      ");
  do {
    wert = GanzeZahl(k, 41, 16, "Blick-Höhe (Grad) =  ", FormatReal(sonne_hoehe, 3, 0));
  } while (wert < -70 || wert > 70);
  s.HORIZONT_ZEILE = wert;  // the viewing altitude until the graphics part makes it a row
  k.text.UEBERGABE_ZAHL_STRING.clear();
  Zeile(k, 41, 20, common::UNISTR(29, ' '));
  s.GITTER = 'N';
  s.FIGUREN_AN = true;
}

void PolareEingaben(Kontext& k) {
  Zustand& s = k.sky;
  s.FIGUREN_AN = false;
  Zeile(k, 41, 10, "Abzubildende Himmelsregion :");
  Zeile(k, 44, 12, "A)   0 - 90 ° ");
  Zeile(k, 44, 13, "B)  45 - 90 ° ");
  Zeile(k, 44, 14, "C)  70 - 90 ° ");
  Zeile(k, 44, 16, "A, B, C  ?    ");
  k.shell.CH = static_cast<uint8_t>(Wahl(k, 58, 16, "ABC", 0));
  Zeile(k, 44, 16, "A, B, C  ?    ");
  struct Region {
    double x;
    float y;
  };
  constexpr std::array<Region, 3> REGIONEN = {{{2.5, 1.8f}, {5.0, 3.6f}, {10.0, 7.2f}}};
  const Region& r = REGIONEN[k.shell.CH - 'A'];
  k.grafik.POLARFAKTOR_X = r.x;
  s.POLARFAKTOR_Y = r.y;
  s.FIGUREN_AN = true;
}

// The status line while the stars are computed, the precession note, the
// pass; Sun, planets and Moon of the view's observation `a` with them.
void Vorbereitung(Kontext& k, astro::Zustand& a) {
  Zustand& s = k.sky;
  Farbe(k, common::BLINKEND_WEISS);
  Schreibe(k.p.text, 1, 25, k.text.KETTE[12] + "   <===    ");
  Zeile(k, 4, 25, "===>");
  k.text.TEXTFARBE = common::WEISS;
  Farbe(k, common::HELLCYAN);
  Zeile(k, 31, 25, "Bitte etwas Geduld");
  Farbe(k, k.text.TEXTFARBE);
  Zeile(k, 41, 19, "Berechnungen zu   1 % abgeschlossen");
  a.PRAEZESSION_BERUECKSICHTIGEN = a.JJ < 1900 || a.JJ > 2100;
  if (a.PRAEZESSION_BERUECKSICHTIGEN) {
    Farbe(k, common::HELLCYAN);
    Zeile(k, 11, 25, "Die Präzession wird berechnet !   Bitte etwas Geduld ... !");
    Farbe(k, k.text.TEXTFARBE);
  }
  if (!s.AZIMUT_UND_HOEHE_BERECHNET) {
    STERNE_HORIZONT(k, a);
    astro::BERECHNUNGEN_KURZ(a);
    s.AZIMUT_UND_HOEHE_BERECHNET = true;
  }
}

// ---- Graphics part ----

using Puffer = std::vector<uint8_t>;

// The rectangle (x1, y1)-(x2, y2) of page 1 into a buffer of its ImageSize.
Puffer Bild(plattform::Grafik& g, int x1, int y1, int x2, int y2) {
  Puffer p(g.ImageSize(x1, y1, x2, y2));
  g.GetImage(x1, y1, x2, y2, p);
  return p;
}

// The crosshair, the empty boxes and the buttons, drawn on the hidden page 1.
void BilderBauen(Kontext& k) {
  Zustand& s = k.sky;
  grafik::Identifizierung& e = k.sky.EINGABE;
  plattform::Grafik& g = k.p.grafik;
  const int mx = g.GetMaxX();
  g.SetActivePage(1);
  g.SetColor(common::HELLCYAN);
  g.Line(209, 200, 209, 213);
  g.Line(200, 207, 217, 207);
  g.Rectangle(204, 204, 214, 210);
  e.FADENKREUZ_GROESSE = g.ImageSize(200, 200, 217, 213);
  e.FADENKREUZ = Bild(g, 200, 200, 217, 213);
  e.ORIGINAL.assign(e.FADENKREUZ_GROESSE, 0);
  g.SetColor(common::WEISS);
  g.Rectangle(2, 2, 124, 12);
  e.GROESSE_2 = g.ImageSize(1, 1, 125, 13);
  e.P2_BILD = Bild(g, 1, 1, 125, 13);
  g.Rectangle(2, 16, 189, 26);
  e.P10 = Bild(g, 1, 15, 190, 27);
  g.Rectangle(mx - 46, 336, mx - 3, 346);
  g.OutTextXY(mx - 25, 342, "Menue");
  s.P3 = Bild(g, mx - 46, 335, mx - 2, 347);
  g.Rectangle(2, 336, 65, 346);
  g.Line(32, 336, 32, 346);
  g.OutTextXY(33, 342, "+   *");
  s.P4 = Bild(g, 1, 335, 66, 347);
  g.Rectangle(67, 336, 130, 346);
  g.Line(97, 336, 97, 346);
  g.OutTextXY(98, 342, "-   /");
  s.P9 = Bild(g, 66, 335, 131, 347);
  g.Rectangle(2, 324, 65, 334);
  g.OutTextXY(33, 330, "Drucken");
  s.P5 = Bild(g, 1, 323, 66, 335);
  g.Rectangle(2, 312, 65, 322);
  g.OutTextXY(33, 318, "F1 = ?");
  s.P8 = Bild(g, 1, 311, 66, 323);
  g.Rectangle(mx - 46, 324, mx - 3, 334);
  g.Line(mx - 25, 324, mx - 25, 334);
  s.P6 = Bild(g, mx - 46, 323, mx - 2, 335);
  g.Rectangle(mx - 46, 310, mx - 3, 321);
  g.Line(mx - 25, 310, mx - 25, 321);
  g.OutTextXY(mx - 25, 317, "X  I");
  s.P7 = Bild(g, mx - 46, 309, mx - 2, 322);
}

void BilderFreigeben(Kontext& k) {
  Zustand& s = k.sky;
  grafik::Identifizierung& e = k.sky.EINGABE;
  for (Puffer* p : {&e.FADENKREUZ, &e.ORIGINAL, &e.P2_BILD, &e.P10, &s.P3, &s.P4, &s.P5, &s.P6, &s.P7, &s.P8, &s.P9})
    Puffer().swap(*p);
}

// The clock time `zeit` (hh.mm) ten minutes on in `richtung` (+1, -1), with
// the carry and borrow of the minutes, and the days that crossed midnight.
struct Uhrzeit {
  double zeit;
  int tage;
};
Uhrzeit ZehnMinutenWeiter(double zeit, int richtung) {
  zeit += richtung * 0.1;
  int tage = 0;
  if (richtung > 0) {
    if (astro::Frac(zeit) > 0.59999) zeit += 0.4;
    if (zeit > 24) {  // 24.00 stays; 24.10 is 0.10 of the next day
      zeit -= 24;
      tage = 1;
    }
  } else {
    if (zeit < 0) {  // from the end of the day before
      zeit += 24;
      tage = -1;
    }
    const double f = astro::Frac(zeit);
    if (f > 0.89999 && f < 0.99999) zeit -= 0.4;
  }
  return {zeit, tage};
}

// The entered date: the year (astronomical count) with month and day, and the
// same as the dialog shows it.
struct Eingabedatum {
  int16_t jahr, monat;
  double tag;
  int16_t gezeigter_tag, gezeigter_monat, gezeigtes_jahr;
};

Eingabedatum EingegebenesDatum(const astro::Zustand& a) {
  return {a.JJ, a.EINGABE_MONAT, a.TAG, a.INTEGER_TAG, a.MONAT, a.AKTUELLES_JAHR};
}

// The day number of the entered date `versatz` days on.
double TageszahlDerUhr(const Eingabedatum& d, int versatz) {
  astro::Zustand datum;
  datum.JJ = d.jahr;
  datum.EINGABE_MONAT = d.monat;
  datum.TAG = d.tag;
  astro::TAGESZAHL_BERECHNEN(datum);
  return datum.SUMME + versatz;
}

// The civil date of the clock time: the entered day, or the day the time
// steps reached `tag_versatz` days across midnight.
std::string DatumText(const Eingabedatum& d, int tag_versatz) {
  if (tag_versatz == 0)
    return std::to_string(d.gezeigter_tag) + "." + FormatReal(d.gezeigter_monat, 2, 0) + "." +
           FormatReal(d.gezeigtes_jahr, 2, 0);
  const astro::BuergerlichesDatum tag = astro::Buergerlich(TageszahlDerUhr(d, tag_versatz));
  return FormatReal(tag.JT, 1, 0) + "." + FormatReal(tag.JM, 2, 0) + "." + FormatReal(tag.JR, 2, 0);
}

// The three boxes of the top right corner: date, place, clock and sidereal time.
void Infofeld(Kontext& k, astro::Zustand& a) {
  plattform::Grafik& g = k.p.grafik;
  const grafik::Identifizierung& e = k.sky.EINGABE;
  const int mx = g.GetMaxX();
  g.PutImage(mx - 126, 1, e.P2_BILD, plattform::COPY_PUT);
  g.OutTextXY(mx - 63, 8, DatumText(EingegebenesDatum(a), k.sky.TAG_VERSATZ));
  a.EINGABE_ZEIT = astro::UmEineRunde(a.EINGABE_ZEIT, 24.0);  // hh.mm into 0 ... 24 (24.00 stays)
  g.PutImage(mx - 126, 13, e.P2_BILD, plattform::COPY_PUT);
  const std::string breite = FormatReal(std::abs(a.EINGABE_BREITE), 5, 1) + (a.EINGABE_BREITE > 0 ? " N " : " S ");
  const std::string laenge = FormatReal(std::abs(a.GEOGR_LAENGE), 5, 1) + (a.GEOGR_LAENGE > 0 ? " W" : " E");
  g.OutTextXY(mx - 66, 20, breite + laenge);
  g.PutImage(mx - 126, 25, e.P2_BILD, plattform::COPY_PUT);
  // Time steps leave the sidereal time outside the day; it is shown as hh.mm of its day.
  const double sternzeit = astro::Sexagesimal(astro::Tagesstunden(a.STERN_ZEIT));
  g.OutTextXY(mx - 65, 32, FormatReal(a.EINGABE_ZEIT, 3, 2) + "h " + FormatReal(sternzeit, 3, 2) + " SZ");
  grafik::TheorieMarke(g, a.THEORIE, mx - 126, 40, common::HELLCYAN);
}

// Where the identification writes the coordinates of a found star.
void Koordinatenfeld(Kontext& k, std::string_view text) {
  plattform::Grafik& g = k.p.grafik;
  if (k.grafik.K_P == 'K') {
    g.PutImage(1, 14, k.sky.EINGABE.P10, plattform::COPY_PUT);
    g.OutTextXY(90, 21, text);
  } else {
    g.PutImage(126, 1, k.sky.EINGABE.P10, plattform::COPY_PUT);
    g.OutTextXY(220, 8, text);
  }
}

void Knoepfe(Kontext& k) {
  const Zustand& s = k.sky;
  plattform::Grafik& g = k.p.grafik;
  const int mx = g.GetMaxX();
  if (k.grafik.K_P == 'K') {
    for (const int x : {128, 255, 383}) g.PutImage(x, 1, k.sky.EINGABE.P2_BILD, plattform::COPY_PUT);
    for (const int x : {190, 317, 444}) g.Line(x, 3, x, 12);
    g.OutTextXY(190, 8, "Links   Rechts");
    g.OutTextXY(317, 8, "Oben    Unten");
    g.OutTextXY(444, 8, "Nah     Fern");
  }
  g.PutImage(mx - 46, 334, s.P3, plattform::COPY_PUT);
  g.PutImage(mx - 46, 308, s.P7, s.SPIEGELN ? plattform::NOT_PUT : plattform::COPY_PUT);
  g.PutImage(2, 308, s.P5, plattform::COPY_PUT);
  g.PutImage(mx - 46, 322, s.P6, plattform::COPY_PUT);
  if (k.grafik.K_P == 'K')
    g.OutTextXY(mx - 25, 329, "K  S");
  else
    g.OutTextXY(mx - 11, 329, "S");
  g.PutImage(2, 295, s.P8, plattform::COPY_PUT);
  g.PutImage(2, 321, s.P4, plattform::COPY_PUT);
  g.PutImage(2, 334, s.P9, plattform::COPY_PUT);
}

void TextMittig(plattform::Grafik& g) {
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
}

void Zeiger(Kontext& k) {
  grafik::Identifizierung& e = k.sky.EINGABE;
  plattform::Grafik& g = k.p.grafik;
  if (!k.maus.MAUSDA) {
    g.OutTextXY(63, 8, "Cursor aktiv !");
    return;
  }
  g.OutTextXY(63, 8, "Maus aktiv !");
  grafik::SELECT_MAUS(k, grafik::M_STANDARD);
  grafik::SET_MAUS(k, e.XX, e.YY);
  grafik::DEF_SPALTEN(k, 1, static_cast<uint16_t>(g.GetMaxX() - 6));
  grafik::DEF_ZEILEN(k, 1, 340);
  grafik::SHOW_MAUS(k);
}

// Steps of one picture of the observation `a`: clear unless kept, sky and
// bodies, info panel, print, buttons, pointer.
void Himmelsbild(Kontext& k, astro::Zustand& a) {
  Zustand& s = k.sky;
  plattform::Grafik& g = k.p.grafik;
  k.p.TastaturpufferLeeren();
  const bool behalten = s.LETZTER_BEFEHL == '+' || s.LETZTER_BEFEHL == '-' || s.NICHT_LOESCHEN;
  if (!behalten) g.ClearDevice();
  s.NICHT_LOESCHEN = false;
  g.SetColor(common::WEISS);
  TextMittig(g);
  HIMMEL_ZEICHNEN(k, a);
  TextMittig(g);
  Infofeld(k, a);
  if (k.grafik.JETZT_WIRD_GEDRUCKT) grafik::DRUCK_PLANETARIUM(k);
  TextMittig(g);
  g.PutImage(1, 1, k.sky.EINGABE.P2_BILD, plattform::COPY_PUT);
  if (k.sky.EINGABE.INFOS_ZEIGEN) Knoepfe(k);
  Koordinatenfeld(k, "Koordinaten");
  Zeiger(k);
  g.SetVisualPage(1);
  g.SetVisualPage(0);
  k.sky.EINGABE.X1 = 1;
  k.sky.EINGABE.Y1 = 1;
}

// The stars and bodies of the present picture once more in cyan, the traces of a kept time step.
void Spuren(Kontext& k, const astro::Zustand& a) {
  plattform::Grafik& g = k.p.grafik;
  g.SetColor(common::CYAN);
  k.grafik.PIXELFARBE = 3;
  if (k.grafik.K_P == 'P')
    STERNE_POLAR(k);
  else
    STERNE_KARTESISCH(k);
  PLANETEN_EINTRAGEN(k, a);
  g.SetColor(common::WEISS);
  k.grafik.PIXELFARBE = 15;
}

}  // namespace

void ZEITBEFEHL(Kontext& k, astro::Zustand& a, char befehl) {
  Zustand& s = k.sky;
  plattform::Grafik& g = k.p.grafik;
  const int richtung = befehl == '+' || befehl == '*' ? 1 : -1;
  // The clock's date stays within the program's date range.
  const int tage = s.TAG_VERSATZ + ZehnMinutenWeiter(a.EINGABE_ZEIT, richtung).tage;
  if (!astro::ImDatumsbereich(TageszahlDerUhr(EingegebenesDatum(a), tage))) {
    common::FEHLER_KLICK(k.p, k.text);
    return;
  }
  s.ZEIT_GEAENDERT = true;
  g.PutImage(1, 1, k.sky.EINGABE.P2_BILD, plattform::COPY_PUT);
  g.OutTextXY(63, 8, "Neu-Berechnung");
  if (k.sky.EINGABE.INFOS_ZEIGEN) Koordinatenfeld(k, "Bitte etwas Geduld !");
  if (k.maus.MAUSDA) {
    grafik::SELECT_MAUS(k, grafik::M_GLAS);
    grafik::SHOW_MAUS(k);
  }
  if (befehl == '+' || befehl == '-') Spuren(k, a);
  ZEITSCHRITT(k, a, richtung);
  if (k.maus.MAUSDA) grafik::HIDE_MAUS(k);
}

namespace {

void Piep(Kontext& k) { common::FEHLER_KLICK(k.p, k.text); }

// One command of the picture loop on the observation `a`; false for the menu command "7".
bool Befehl(Kontext& k, astro::Zustand& a, char befehl) {
  Zustand& s = k.sky;
  switch (befehl) {
    case 'P':
      if (grafik::DRUCKER_KLAR(k))
        k.grafik.JETZT_WIRD_GEDRUCKT = true;
      else
        Piep(k);
      break;
    case '+':
    case '-':
    case '*':
    case '/':
      ZEITBEFEHL(k, a, befehl);
      break;
    case 'I':
      s.EINGABE.INFOS_ZEIGEN = !s.EINGABE.INFOS_ZEIGEN;
      s.NICHT_LOESCHEN = s.EINGABE.INFOS_ZEIGEN;
      break;
    case 'X':
      s.SPIEGELN = !s.SPIEGELN;
      break;
    case 'S':
      s.FIGUREN_AN = !s.FIGUREN_AN;
      s.NICHT_LOESCHEN = s.FIGUREN_AN;
      break;
    case 'K':
      s.GITTER = s.GITTER == 'J' ? 'N' : 'J';
      s.NICHT_LOESCHEN = s.GITTER == 'J';
      break;
    case 'L':
    case 'R': {
      // Kept within one turn, so that panning goes round the horizon.
      const int32_t blick =
          astro::UmEineRundeAbEins(Round(s.BLICK_AZIMUT + (befehl == 'L' ? -100.0 : 100.0) / s.X_ACHSEN_FAKTOR), 360);
      s.BLICK_AZIMUT = static_cast<int16_t>(blick);
      break;
    }
    case 'O':
    case 'U': {
      const int32_t zeile = s.HORIZONT_ZEILE + (befehl == 'O' ? 45 : -55);
      if (zeile > HORIZONT_GRENZE || zeile < -HORIZONT_GRENZE)
        Piep(k);
      else
        s.HORIZONT_ZEILE = static_cast<int16_t>(zeile);
      break;
    }
    case 'N':
    case 'F':
      if (!ZOOM(k, befehl)) Piep(k);
      break;
    case '?':
      grafik::STERN_BILDER(k);
      break;
    case '7':
      return false;
    default:
      break;
  }
  return true;
}

// The star places of a time step belong to the view's copy of the
// observation, not to the shared one the next call starts from.
void Ende(Kontext& k) {
  Zustand& s = k.sky;
  if (s.ZEIT_GEAENDERT) s.AZIMUT_UND_HOEHE_BERECHNET = false;
  k.grafik.K_P = 'X';
  k.grafik.POLARFAKTOR_X = 0;
  k.sky.EINGABE.PLANETARIUM = false;
  BilderFreigeben(k);
}

void Start(Kontext& k, const astro::Zustand& a) {
  Zustand& s = k.sky;
  s.SPIEGELN = false;
  k.sky.EINGABE.INFOS_ZEIGEN = true;
  k.sky.EINGABE.PLANETARIUM = true;
  s.NICHT_LOESCHEN = false;
  k.grafik.JETZT_WIRD_GEDRUCKT = false;
  s.ZEIT_GEAENDERT = false;
  s.LETZTER_BEFEHL = ' ';
  s.TAG_VERSATZ = 0;
  k.text.EINGABE_KASTEN = "  [     ]   ";
  s.BREITE_SIN = static_cast<float>(std::sin(a.EINGABE_BREITE * astro::GRAD_ZU_BOGEN));
  s.BREITE_COS = static_cast<float>(std::cos(a.EINGABE_BREITE * astro::GRAD_ZU_BOGEN));
}

void Grafikteil(Kontext& k, astro::Zustand& a) {
  Zustand& s = k.sky;
  plattform::Grafik& g = k.p.grafik;
  grafik::GRAPHIK_EIN(k);
  grafik::INIT_MAUS(k, k.maus.MAUSDA, k.maus.MAXBUTTONS, true);
  g.SetActivePage(1);
  const double blick_hoehe = s.HORIZONT_ZEILE;
  s.Y_ACHSEN_FAKTOR = Round(s.X_ACHSEN_FAKTOR * k.grafik.B_F);
  s.HORIZONT_ZEILE = static_cast<int16_t>(Round(160 + s.Y_ACHSEN_FAKTOR * blick_hoehe));
  g.SetColor(common::WEISS);
  TextMittig(g);
  BilderBauen(k);
  g.SetActivePage(0);
  g.SetColor(common::WEISS);
  g.SetBkColor(k.text.HINTERGRUNDFARBE);
  k.sky.EINGABE.XX = static_cast<uint16_t>(Round(g.GetMaxX() / 2.0) + 20);
  k.sky.EINGABE.YY = 120;
  for (;;) {
    Himmelsbild(k, a);
    do {
      grafik::GRAFIK_IDENTIFIZIERUNG(k, s.EINGABE);
      k.p.TastaturpufferLeeren();
    } while (!k.sky.EINGABE.ENDE);
    if (k.maus.MAUSDA) grafik::HIDE_MAUS(k);
    s.LETZTER_BEFEHL = k.sky.EINGABE.CH;
    if (!Befehl(k, a, k.sky.EINGABE.CH)) return;
  }
}

}  // namespace

void PL_KOPF(Kontext& k) {
  Farbe(k, common::HELLCYAN);
  Zeile(k, 49, 12, "┌───────────────┐");
  Zeile(k, 49, 13, "│  PLANETARIUM  │");
  Zeile(k, 49, 14, "└───────────────┘");
  k.text.TEXTFARBE = common::GELB;
  Farbe(k, common::GELB);
}

void ZEITSCHRITT(Kontext& k, astro::Zustand& a, int richtung) {
  a.STERN_ZEIT += richtung * ZEHN_MINUTEN_STERNZEIT;
  const Uhrzeit neu = ZehnMinutenWeiter(a.EINGABE_ZEIT, richtung);
  k.sky.TAG_VERSATZ += neu.tage;
  a.EINGABE_ZEIT = neu.zeit;
  // The exact theory steps by ten minutes to the second and takes the
  // sidereal time and every body of the new instant.
  const bool genau = a.THEORIE == astro::Theorie::Genau;
  astro::BeobachtungszeitSchreiten(a, richtung * (genau ? ZEHN_MINUTEN_GENAU_TAGE : ZEHN_MINUTEN_TAGE));
  if (genau) a.STERN_ZEIT = astro::GenaueSternzeit(a);
  k.sky.AZIMUT_UND_HOEHE_BERECHNET = false;
  STERNE_HORIZONT(k, a);
  if (genau)
    astro::OrteBerechnen(a);
  else
    astro::MOND_BERECHNUNGEN(a);
}

bool ZOOM(Kontext& k, char befehl) {
  Zustand& s = k.sky;
  const int16_t vorher = s.X_ACHSEN_FAKTOR;
  int32_t f = s.X_ACHSEN_FAKTOR;
  if (befehl == 'N') {
    f = Round(f + f / 10.0);
    const double v = f * 1.1;
    if (v > 4.1 && v < 5.0) f = 5;
    if (v > 3.1 && v < 4.0) f = 4;
    if (f > GROESSTER_ACHSENFAKTOR) f = vorher;
  } else {
    f = Round(f - f / 10.0);
    const double w = f * 0.9;
    if (w < 3.9) f = 3;
    if (w > 4.1 && w < 4.9) f = 4;
  }
  s.X_ACHSEN_FAKTOR = static_cast<int16_t>(f);
  s.Y_ACHSEN_FAKTOR = Round(k.grafik.B_F * s.X_ACHSEN_FAKTOR);
  return s.X_ACHSEN_FAKTOR != vorher;
}

void HIMMEL_MALEN(Kontext& k) {
  // The time steps move this copy of the observation; the shared one stays
  // as the dialog left it.
  astro::Zustand himmel = k.astro;
  Start(k, himmel);
  Auswahlbildschirm(k);
  k.grafik.K_P = Wahl(k, 22, 19, "KPM", 'M');
  if (k.grafik.K_P == 'M') {
    k.sky.EINGABE.PLANETARIUM = false;
    return;
  }
  for (int zeile = 10; zeile <= 18; ++zeile) Zeile(k, 48, zeile, common::UNISTR(26, ' '));
  if (k.grafik.K_P == 'K') {
    k.grafik.POLARFAKTOR_X = 0;
    KartesischeEingaben(k, himmel);
  } else {
    PolareEingaben(k);
  }
  Vorbereitung(k, himmel);
  Grafikteil(k, himmel);
  Ende(k);
}

}  // namespace nb4::sky
