#include "nb4/sheets/sterne.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/felder.h"
#include "common/rahmen.h"
#include "common/rahmen_ausgabe.h"
#include "common/text.h"
#include "common/zahlen.h"
#include "nb4/astro/auf_untergang.h"
#include "nb4/astro/horizont.h"
#include "nb4/astro/praezession.h"
#include "nb4/astro/reell.h"
#include "nb4/sheets/datenblatt.h"
#include "nb4/sheets/stern_liste.h"
#include "platform/cp437.h"

namespace nb4::sheets {

namespace {

constexpr int16_t FIXSTERN = 11;         // slot of the star in the result tables
constexpr int16_t NACH_DEM_STERN = 99;   // object code the sheet leaves behind
constexpr int16_t WEITERE_AUSWAHL = 99;  // page 1: go to page 2
constexpr int16_t EIGENE_EINGABE = 0;
constexpr int STERNE_SEITE_1 = 25;
constexpr int TEXTBREITE = 13;  // names and designations in the list

// The equinox-2000 positions hold from noon of 1 January 1995 to noon of
// 31 December 2004 (Julian dates); outside, the sheet precesses them.
constexpr double OHNE_PRAEZESSION_AB = 2449719.0, OHNE_PRAEZESSION_BIS = 2453371.0;

const AusgewaehlterStern& Stern(int16_t nummer) { return STERN_LISTE[nummer - 1]; }

// A list text as cp437, blank-padded to 13 characters.
std::string Aufgefuellt(std::string_view utf8) {
  std::string text = plattform::Utf8ZuCp437(utf8);
  text.resize(std::max<std::size_t>(text.size(), TEXTBREITE), ' ');
  return text;
}

// Stars erster..letzter in two columns from row 7: number, name, designation.
void ListeSchreiben(Kontext& k, int erster, int letzter) {
  auto& text = k.p.text;
  int spalte = 3, zeile = 7;
  for (int nummer = erster; nummer <= letzter; ++nummer) {
    const AusgewaehlterStern& stern = Stern(static_cast<int16_t>(nummer));
    text.GotoXY(spalte, zeile);
    text.Write((nummer < 10 ? "0" : "") + std::to_string(nummer) + " .. ");
    text.Write(Aufgefuellt(stern.name) + "  " + Aufgefuellt(stern.bezeichnung));
    if (++zeile > 22) spalte = 43, zeile = 7;
  }
}

// The number field at column 66, row 21, asked again until `gueltig` holds.
// No proposal is set: the field shows what the previous field left.
template <typename Bedingung>
int16_t NummerLesen(Kontext& k, Bedingung gueltig) {
  do {
    k.p.text.GotoXY(66, 21);
    k.text.EINGABE_KASTEN = "  [   ]   ";
    common::TEST_AUF_INTEGER(k.p, k.text);
  } while (!gueltig(k.text.INTEGER_ZAHL));
  return k.text.INTEGER_ZAHL;
}

int16_t SeiteEins(Kontext& k) {
  auto& text = k.p.text;
  common::RAHMEN_STERNE(k.p, k.text);
  ListeSchreiben(k, 1, STERNE_SEITE_1);
  text.GotoXY(43, 17);
  text.Write("\"0\"  =>   Eigene Eingaben      ");
  text.GotoXY(43, 18);
  text.Write("99   =>   Weitere Auswahl      ");
  text.GotoXY(43, 21);
  text.Write("Bitte wählen Sie !          "_cp);
  return NummerLesen(k, [](int16_t n) { return (n >= 0 && n <= STERNE_SEITE_1) || n == WEITERE_AUSWAHL; });
}

int16_t SeiteZwei(Kontext& k) {
  auto& text = k.p.text;
  text.ClrScr();
  common::RAHMEN_STERNE(k.p, k.text);
  ListeSchreiben(k, STERNE_SEITE_1 + 1, STERN_LISTE.size());
  text.GotoXY(43, 19);
  text.Write("\"0\" => eigene Daten eingeben");
  text.GotoXY(43, 21);
  text.Write("Bitte wählen Sie !          "_cp);
  return NummerLesen(k, [](int16_t n) { return n >= 0 && n <= static_cast<int16_t>(STERN_LISTE.size()); });
}

// Equinox-2000 position of a list star into REKTASZ and DEKLINATION (hh.mm, dd.mm).
void ListenpositionLaden(Kontext& k) {
  const AusgewaehlterStern& stern = Stern(k.sheets.STERN_NR);
  k.astro.REKTASZ = common::ReelleZahl(stern.rektaszension).wert;
  k.astro.DEKLINATION = common::ReelleZahl(stern.deklination).wert;
}

// A field of the coordinate box at column 32, asked again while outside
// unten..oben or with minutes of 60 or more. No proposal is set.
double KoordinateLesen(Kontext& k, int zeile, std::string_view bezeichnung, double unten, double oben) {
  k.p.text.GotoXY(12, zeile);
  k.p.text.Write(bezeichnung);
  do {
    k.p.text.GotoXY(32, zeile);
    k.text.EINGABE_KASTEN = "  [      ]   ";
    common::TEST_AUF_REAL(k.p, k.text);
  } while (k.text.REAL_ZAHL < unten || k.text.REAL_ZAHL > oben || !common::MinutenGueltig(k.text.REAL_ZAHL));
  return k.text.REAL_ZAHL;
}

void EingabekastenZeichnen(plattform::Konsole& text) {
  const std::string waagrecht(38, static_cast<char>(0xCD));  // ═
  text.GotoXY(7, 9);
  text.Write("╔"_cp + waagrecht + "╗"_cp);
  text.GotoXY(7, 10);
  text.Write("║    Astronomische Koordinaten :       ║"_cp);
  for (int zeile = 11; zeile <= 17; ++zeile) {
    text.GotoXY(7, zeile);
    text.Write("║"_cp + std::string(38, ' ') + "║"_cp);
  }
  text.GotoXY(7, 18);
  text.Write("╚"_cp + waagrecht + "╝"_cp);
  text.GotoXY(12, 11);
  text.Write("(Äquinoktium 2000) "_cp);
}

// The four lines with the equinox-2000 position (hh.mm, dd.mm) at column 40.
void PraezessionsHinweis(Kontext& k) {
  auto& text = k.p.text;
  const double rektaszension = k.astro.REKTASZ, deklination = k.astro.DEKLINATION;
  text.GotoXY(40, 19);
  text.Write("Die Praezession im Vergleich zum");
  text.GotoXY(40, 20);
  text.Write("Äquinoktium 2000 wurde berücksichtigt"_cp);
  text.GotoXY(40, 22);
  text.Write("2000  = Rektaszension = ");
  text.Write(astro::Int(rektaszension), 3, 0);
  text.Write(" H ");
  text.Write(100 * astro::Frac(rektaszension), 6, 2);
  text.GotoXY(40, 23);
  text.Write("        Deklination   = ");
  GradSchreiben(text, astro::Int(deklination), deklination < 0);
  text.Write(" ° "_cp);
  text.Write(100 * std::fabs(astro::Frac(deklination)), 6, 2);
}

// Outside 1995..2004 the equinox-2000 position is shown and carried to the
// date; REKTASZ and DEKLINATION stay in hh.mm and dd.mm.
void PositionDesDatums(Kontext& k) {
  auto& a = k.astro;
  if (a.JULIANISCHES_DATUM >= OHNE_PRAEZESSION_AB && a.JULIANISCHES_DATUM <= OHNE_PRAEZESSION_BIS) return;
  if (k.sheets.STERN_NR != EIGENE_EINGABE) {
    ListenpositionLaden(k);
  } else {
    a.REKTASZ = a.REKT_LISTE[a.I];
    a.DEKLINATION = a.DEKL_LISTE[a.I];
  }
  PraezessionsHinweis(k);
  astro::PRAEZESSION_BERECHNEN(k.astro);
}

void TitelSchreiben(Kontext& k) {
  auto& text = k.p.text;
  auto& s = k.sheets;
  Farbe(text, 0, 15);
  text.GotoXY(4, 2);
  if (s.STERN_NR == EIGENE_EINGABE) {
    s.STERN_NAME = " ";
    text.Write("    S T E R N    ");
  } else {
    const AusgewaehlterStern& stern = Stern(s.STERN_NR);
    s.AUSDRUCK = Aufgefuellt(stern.name);
    common::GROSS_SCHRIFT(s.AUSDRUCK);
    text.Write("   " + s.AUSDRUCK + "   ");
    s.STERN_NAME = Aufgefuellt(stern.name);
    text.GotoXY(40, 16);
    text.Write("  Sternbild  = ");
    text.GotoXY(40, 17);
    s.AUSDRUCK = Aufgefuellt(stern.bezeichnung);
    common::GROSS_SCHRIFT(s.AUSDRUCK);
    text.Write("   " + s.AUSDRUCK + "   ");
  }
  Farbe(text, 15, k.text.HINTERGRUNDFARBE);
  text.GotoXY(32, 2);
  text.Write(" K O O R D I N A T E N   U N D   D A T E N  ");
}

constexpr Koordinatenzeilen KOORDINATEN = {40, 13, " Rektaszension   ", " Deklination     ", 2, " Min "};

}  // namespace

void ALLE_ZEIGEN(Kontext& k) {
  auto& s = k.sheets;
  k.p.text.ClrScr();
  s.STERN_NR = SeiteEins(k);
  if (s.STERN_NR == WEITERE_AUSWAHL) s.STERN_NR = SeiteZwei(k);
  if (s.STERN_NR == EIGENE_EINGABE) {
    k.astro.I = 0;
    STERN_EINGABE(k);
  } else {
    ListenpositionLaden(k);
    k.astro.I = FIXSTERN;
    STERN_AUSGABE(k);
  }
}

void STERN_EINGABE(Kontext& k) {
  auto& a = k.astro;
  auto& text = k.p.text;
  k.text.TEXTFARBE = static_cast<uint8_t>(k.text.HINTERGRUNDFARBE);  // inverted colours
  Farbe(text, k.text.HINTERGRUNDFARBE, 15);
  EingabekastenZeichnen(text);
  a.I = FIXSTERN;
  // The values are taken in the hh.mm and dd.mm forms.
  a.REKTASZ = KoordinateLesen(k, 13, "Rektaszension       ", 0, 24);
  a.REKT_LISTE[FIXSTERN] = a.REKTASZ;
  a.DEKLINATION = KoordinateLesen(k, 15, "Deklination         ", -90, 90);
  a.DEKL_LISTE[FIXSTERN] = a.DEKLINATION;
  Normalfarbe(k);
  STERN_AUSGABE(k);
}

void STERN_AUSGABE(Kontext& k) {
  auto& a = k.astro;
  auto& s = k.sheets;
  k.p.text.ClrScr();
  common::RAHMEN_AUSGABE(k);
  PositionDesDatums(k);

  a.REKTASZ = astro::Dezimal(a.REKTASZ);  // hours
  a.REKT_LISTE[a.I] = a.REKTASZ;
  a.DEKLINATION = astro::Dezimal(a.DEKLINATION);  // degrees
  a.DEKL_LISTE[a.I] = a.DEKLINATION;
  // Whole minutes north of the equator; south of it the minutes keep their fraction.
  GradUndMinuten dekl = DeklinationZerlegen(a.DEKLINATION);
  if (!dekl.suedlich) dekl.minuten = astro::Round(dekl.minuten);

  if (a.JJ <= 0) a.JJ -= 1;  // historical year for the rest of the sheet; the menu restores it
  s.REKT_STD = astro::Int(a.REKTASZ);
  s.REKT_MIN = astro::Round(60 * (a.REKTASZ - s.REKT_STD));

  TitelSchreiben(k);
  KoordinatenSchreiben(k.p.text, KOORDINATEN, s.REKT_STD, s.REKT_MIN, dekl);
  Normalfarbe(k);
  astro::AUF_UND_UNTERGANG(k);
  astro::BERECHNE_AZIMUT_UND_HOEHE(k);
  // J is to mark the star in the ecliptic chart; that chart is not part of
  // the program yet, so both answers lead back to the menu.
  ZeigenFrage(k);
  a.I = NACH_DEM_STERN;
}

}  // namespace nb4::sheets
