#include "nb4/shell/menue.h"

#include <utility>

#include "common/rahmen.h"
#include "common/text.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/koerper_namen.h"
#include "nb4/ecliptic/befehle.h"
#include "nb4/ecliptic/projektion.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/kontext.h"
#include "nb4/shell/eingabe.h"
#include "nb4/sky/planetarium.h"
#include "nb4/views/titel.h"
#include "platform/cp437.h"

namespace nb4::shell {
namespace {

struct MenueText {
  int spalte, zeile;
  uint8_t farbe;
  std::string_view text;  // UTF-8
};

// Drawn in this order: the last entry repeats the brackets of the line before it in blinking red,
// at column 41 + 29 = 70, so it has to stay behind that line.
constexpr std::array<MenueText, 12> MENUE_TEXTE = {{
    {6, 18, 14, "Mond             =       M"},
    {6, 19, 14, "Ausgewählte Sterne   =   A"},
    {41, 7, 15, "Graphische Darstellungen  :"},
    {41, 9, 14, "Stellung der Planeten     =    S"},
    {41, 10, 14, "Bahn der Jupiter-Monde    =    J"},
    {41, 11, 14, "Grafik der Ekliptik       =    E"},
    {41, 12, 14, "Astronomischer Kalender   =    K"},
    {41, 14, 14, "Planetarium               =    P"},
    {41, 16, 11, "Neues Datum, neuer Ort    =    N"},
    {41, 17, 11, "Ende                      =    Q"},
    {41, 19, 15, "Ihre Auswahl       :         [   ]   "},
    {70, 19, common::BLINKEND_HELLROT, "[   ]   "},
}};

void MenueTexte(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  s.TextColor(common::WEISS);
  common::Schreibe(s, 6, 7, "Datenblatt für :"_cp);
  s.TextColor(common::GELB);
  for (int i = 1; i <= 9; ++i) {
    s.GotoXY(2, 8 + i);
    s.Write(std::string(4, ' ') + std::string(astro::PLANET[i]) + "       =      ");
    s.Write(long{i}, 2);
  }
  for (const MenueText& m : MENUE_TEXTE) {
    s.TextColor(m.farbe);
    common::Schreibe(s, m.spalte, m.zeile, plattform::Utf8ZuCp437(m.text));
  }
  // The exact theory names itself and the key back; the classic menu stays as it was.
  if (k.astro.THEORIE == astro::Theorie::Genau) {
    // Key T works under both theories; only this line depends on the choice. MENUE_TEXTE leaves
    // row 15 free for it.
    s.TextColor(common::HELLCYAN);
    common::Schreibe(s, 41, 15, "Theorie: genau            =    T");
  }
  k.text.TEXTFARBE = common::WEISS;
  s.TextColor(k.text.TEXTFARBE);
}

// Steps before the menu waits: the screen, the bodies when they are stale,
// the Sun's coordinates for the views and the civil date.
void MenueZeichnen(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  astro::Zustand& a = k.astro;
  k.text.TEXTFARBE = common::GELB;
  s.TextColor(common::GELB);
  s.TextBackground(k.text.HINTERGRUNDFARBE);
  common::CURSOR_AUS(k.p);
  s.ClrScr();
  common::RAHMEN_XY(k.p, k.text);
  EINGABEDATEN(k);
  MenueTexte(k);
  // Has to come before the Sun's values are copied from the lists. New input and THEORIE_WECHSELN
  // clear BERECHNET; otherwise the earlier results are reused.
  if (!a.BERECHNET) astro::BERECHNUNGEN(k.astro);
  k.shell.REKT_SONNE = a.REKT_LISTE[1];
  k.shell.DEKL_SONNE = a.DEKL_LISTE[1];
  astro::JULIA_WIRD_BUERGERLICH(a, astro::Tageszahl::AusDemDatum);
  a.I = -1;
}

// An entry with neither a view nor a Folge of its own counts as absent. N, Q and ESC have no view
// and are found through their Folge.
const Menuepunkt* Punkt(uint8_t taste) {
  for (const Menuepunkt& m : MENUE)
    if (m.taste == taste && (m.ansicht || m.folge != Folge::Menue)) return &m;
  return nullptr;
}

// Reads menu keys until one of a view that exists, N, Q or ESC; any other
// key beeps and leaves the menu as it is.
const Menuepunkt& MenueTaste(Kontext& k) {
  for (;;) {
    k.p.TastaturpufferLeeren();
    // A J given for one ecliptic chart must not carry over to the next; PraezessionsFrage only
    // ever sets the flag.
    k.astro.PRAEZESSION_BERUECKSICHTIGEN = false;
    ecliptic::GanzeKarte(k.ekliptik);  // the chart always opens whole
    k.p.text.GotoXY(67, 19);
    k.text.EINGABE_KASTEN = "  [   ]   ";
    // The exchange clears the code, so the next pass waits for a key. The code must belong to an
    // entry that Punkt finds, because the result is dereferenced.
    if (const uint8_t ansicht = std::exchange(k.shell.ANSICHT_AUS_ADRESSE, 0); ansicht != 0) {
      k.shell.CH1 = ansicht;  // once, as if typed
      return *Punkt(ansicht);
    }
    const common::Taste taste = common::TasteLesen(k.p);
    k.shell.CH1 = common::Gross(taste.code);
    if (const Menuepunkt* punkt = taste.erweitert() ? nullptr : Punkt(k.shell.CH1)) return *punkt;
    common::FEHLER_KLICK(k.p, k.text);
  }
}

}  // namespace

const Menuepunkt* AnsichtNamens(std::string_view name) {
  for (const Menuepunkt& m : MENUE)
    if (!m.name.empty() && common::GleicherName(m.name, name)) return &m;
  return nullptr;
}

Folge Hauptmenue(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  astro::Zustand& a = k.astro;
  for (;;) {
    k.p.AnsichtNennen("Hauptmenü");
    MenueZeichnen(k);
    const Menuepunkt& punkt = MenueTaste(k);
    s.GotoXY(70, 19);
    s.Write("[ ");
    s.Write(static_cast<char>(k.shell.CH1));
    s.Write(" ]  ");
    a.I = punkt.I;
    if (punkt.ansicht) {
      k.p.AnsichtNennen(punkt.name);
      punkt.ansicht(k);
    }
    if (punkt.folge != Folge::Menue) return punkt.folge;
  }
}

void PraezessionsFrage(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  // Both limits are inside the range: 1900 and 2100 return with the flag still false, 1899 and
  // 2101 ask.
  if (k.astro.JJ >= 1900 && k.astro.JJ <= 2100) return;
  for (;;) {
    s.GotoXY(40, 19);
    s.TextColor(k.text.TEXTFARBE);
    s.Write("Praezession berücksichtigen  "_cp);
    s.TextColor(common::BLINKEND_HELLROT);
    s.Write("J/N ?  ");
    s.TextColor(k.text.TEXTFARBE);
    const common::Taste taste = common::TasteLesen(k.p);
    k.shell.CH = taste.erweitert() ? 0 : common::Gross(taste.code);
    if (k.shell.CH == 'J' || k.shell.CH == 'N') break;
    common::FEHLER_KLICK(k.p, k.text);
  }
  if (k.shell.CH == 'J') k.astro.PRAEZESSION_BERUECKSICHTIGEN = true;
  common::Schreibe(s, 68, 19, "[   ]  ");
  s.GotoXY(70, 19);
  s.Write(static_cast<char>(k.shell.CH));
}

void GRAFIK_DER_EKLIPTIK(Kontext& k) {
  PraezessionsFrage(k);
  views::GROESSE_ERFRAGEN(k);
  grafik::GRAPHIK_EIN(k);
  if (k.grafik.FEHLERCODE == 0) ecliptic::EKLIPTIK_INTRO(k);
}

void PLANETARIUM(Kontext& k) {
  views::GROESSE_ERFRAGEN(k);
  // HIMMEL_MALEN leaves K_P at X after a picture, so its option screen comes up again; only M
  // typed there ends the loop. The size question is asked once, before it.
  do {
    common::RAHMEN_XY(k.p, k.text);
    EINGABEDATEN(k);
    sky::HIMMEL_MALEN(k);
    grafik::GRAPHIK_AUS(k);
    common::CURSOR_AUS(k.p);
  } while (k.grafik.K_P != 'M');
  // The star places may be reused between pictures of this loop, but date or place can change
  // before the next visit.
  k.sky.AZIMUT_UND_HOEHE_BERECHNET = false;
}

void RAHMEN_ENDE(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  s.TextColor(common::WEISS);  // as the menu leaves it
  common::DoppelKasten(s, 25, 12, 35, 1);
  s.TextColor(common::HELLMAGENTA);
  common::Schreibe(s, 26, 13, "    Wirklich beenden  J / N  ?     ");
  s.GotoXY(57, 13);
  k.text.TEXTFARBE = common::GELB;
  s.TextColor(common::GELB);
}

// After N the caller NB_2 goes on with the input dialog, not with the menu.
bool BeendenBestaetigt(Kontext& k) {
  RAHMEN_ENDE(k);
  // Keys other than J and N are ignored, without a beep.
  do {
    const common::Taste taste = common::TasteLesen(k.p);
    k.shell.ANTWORT = taste.erweitert() ? 0 : common::Gross(taste.code);
  } while (k.shell.ANTWORT != 'J' && k.shell.ANTWORT != 'N');
  return k.shell.ANTWORT == 'J';
}

}  // namespace nb4::shell
