#include "nb4/shell/nb_2.h"

#include "common/rahmen.h"
#include "common/text.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/maus.h"
#include "nb4/grafik/sternkatalog.h"
#include "nb4/kontext.h"
#include "nb4/shell/eingabe.h"
#include "nb4/shell/fehlerbehandlung.h"
#include "nb4/shell/konfiguration.h"
#include "nb4/shell/menue.h"
#include "nb4/shell/theorie_wahl.h"
#include "nb4/views/titel.h"
#include "platform/cp437.h"

namespace nb4::shell {
namespace {

void Starten(Kontext& k, bool genau) {
  astro::Zustand& a = k.astro;
  grafik::MAUS_START(k);
  k.shell.CH = ' ';
  common::KETTEN_DEFINITIONEN(k.text);
  KUNDEN_DATEN_LESEN(k);
  // --genau, or theorie=genau in the page's address, holds for this run.
  const bool genau_verlangt = genau || k.p.Adressangabe(THEORIE_ADRESSE) == "genau";
  a.THEORIE = genau_verlangt ? astro::Theorie::Genau : TheorieLesen(k.p);
  grafik::DATEI_TESTEN(k);
  FEHLERBEHANDLUNG_EINRICHTEN(k);
  grafik::INITIALISIERUNG(k, k.shell.MONITOR);
  views::TITEL_2(k);  // stays up while the catalogue is read
  grafik::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k);
  grafik::GRAPHIK_AUS(k);
  ZEIT_UND_DATUM_EINLESEN(k);
  // The first proposal of the place; east is negative.
  a.EINGABE_BREITE = 52.0;
  a.GEOGR_LAENGE = -7.0;
  a.DIFF_ZU_UTC = 1.0;
  // The page's address may propose another place and open a view first.
  OrtVorschlagen(k, k.p.Adressangabe("ort"));
  if (const Menuepunkt* ansicht = AnsichtNamens(k.p.Adressangabe("ansicht")))
    k.shell.ANSICHT_AUS_ADRESSE = ansicht->taste;
  k.text.TEXTFARBE = common::GELB;
  k.p.text.TextColor(common::GELB);
  k.p.text.TextBackground(k.text.HINTERGRUNDFARBE);
  k.shell.PIXELFARBE = 15;
  k.shell.DURCHGANG = 1;
  a.PRAEZESSION_BERUECKSICHTIGEN = false;
  common::CURSOR_ERMITTELN(k.p, k.text);
  k.p.text.ClrScr();
  k.p.text.GotoXY(20, 20);
}

// The outer loop's input screen: the frame, the hint of the first pass or the
// summary of the current data, the dialog; the bodies become stale.
void NeueDaten(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  k.p.TastaturpufferLeeren();
  k.text.TEXTFARBE = common::GELB;
  s.TextColor(common::GELB);
  s.TextBackground(k.text.HINTERGRUNDFARBE);
  common::CURSOR_AUS(k.p);
  common::RAHMEN_XY(k.p, k.text);
  if (k.shell.DURCHGANG > 1) {
    EINGABEDATEN(k);
  } else {
    k.shell.DURCHGANG = 2;
    s.GotoXY(5, 23);
    s.Write("Bitte Ausgangsdaten eingeben oder ");
    s.Write("Vorgaben mit <RETURN> übernehmen !"_cp);
  }
  EINGABE(k);
  if (k.astro.EINGABE_BREITE == 90.0) k.astro.EINGABE_BREITE = 89.999;  // the pole itself is left out
  k.astro.BERECHNET = false;
}

}  // namespace

void ZEIT_UND_DATUM_EINLESEN(Kontext& k) {
  const plattform::Systemzeit jetzt = k.p.Jetzt();
  astro::Zustand& a = k.astro;
  a.JJ = static_cast<int16_t>(jetzt.jahr);
  a.AKTUELLES_JAHR = a.JJ;  // the year field proposes the year as entered
  a.EINGABE_MONAT = static_cast<int16_t>(jetzt.monat);
  a.JT = jetzt.tag;
  a.EINGABE_ZEIT = jetzt.stunde + jetzt.minute / 100.0;
}

void NB_2(Kontext& k, const std::vector<std::string>& argumente) {
  // --genau anywhere: the exact theory for this run. "m" or "M" as the first
  // or second of the other arguments: white planet markers in the ecliptic
  // chart (for monochrome screens and printers).
  std::vector<std::string> rest;
  bool genau = false;
  for (const std::string& argument : argumente) {
    if (argument == GENAU_OPTION)
      genau = true;
    else
      rest.push_back(argument);
  }
  for (std::size_t i = 0; i < rest.size() && i < 2; ++i)
    if (rest[i] == "m" || rest[i] == "M") k.ekliptik.MARKER_WEISS = true;
  Starten(k, genau);
  do {
    NeueDaten(k);
    k.shell.PROGRAMMENDE = false;
    if (Hauptmenue(k) == Folge::Ende) k.shell.PROGRAMMENDE = BeendenBestaetigt(k);
  } while (!k.shell.PROGRAMMENDE);
  common::CURSOR_EIN(k.p, k.text);
  k.p.CheckBreak(true);
  k.p.text.ClrScr();
}

}  // namespace nb4::shell
