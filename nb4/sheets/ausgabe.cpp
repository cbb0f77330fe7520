/*
 * Fills the text screen with the values of body k.astro.I, read from result tables that have to be
 * computed beforehand. Frame and title come first, then coordinates and values, rise and set,
 * azimuth and altitude, and the accuracy note. Last it asks whether to show the body, and only a
 * yes hands a marker with its index and name to the chart.
 */
#include "nb4/sheets/ausgabe.h"

#include <array>

#include "common/text.h"
#include "nb4/astro/blattzeilen.h"
#include "nb4/astro/koerper_namen.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/winkel.h"
#include "nb4/kontext.h"
#include "nb4/sheets/datenblatt.h"
#include "nb4/sheets/rahmen_ausgabe.h"

namespace nb4::sheets {

namespace {

constexpr Koordinatenzeilen KOORDINATEN = {42, 13, " Rektaszension  ", " Deklination    ", 1, " `   "};

// The right column below the coordinates.
constexpr std::array<Datenzeile, 7> DATENZEILEN = {{
    {16, "Ekl. Länge     ", 7, 3, "    Grad"},
    {17, "Ekl. Breite    ", 7, 3, "    Grad"},
    {18, "Entfernung     ", 7, 3, "    A.E."},
    {19, "Phasenwinkel   ", 6, 2, "     Grad"},
    {20, "Elongation     ", 6, 2, "     Grad"},
    {21, "Halbmesser     ", 7, 3, "    Min."},
    {22, "Helligkeit     ", 6, 2, "     Mag."},
}};

void TitelSchreiben(Kontext& k) {
  auto& text = k.p.text;
  Farbe(text, common::SCHWARZ, common::WEISS);
  k.sheets.AUSDRUCK = astro::PLANET[k.astro.I];
  common::GROSS_SCHRIFT(k.sheets.AUSDRUCK);
  // No GotoXY comes first: the name lands where RAHMEN_AUSGABE left the cursor, so the frame has
  // to be drawn directly before the title.
  text.Write("  " + k.sheets.AUSDRUCK + "  ");
  Farbe(text, 15, k.text.HINTERGRUNDFARBE);
  text.GotoXY(32, 2);
  text.Write("K O O R D I N A T E N   U N D   D A T E N ");
}

void KoordinatenUndDatenSchreiben(Kontext& k) {
  const auto& a = k.astro;
  const int i = a.I;
  const double rektaszension = a.REKT_LISTE[i];  // hours
  // Splits decimal hours for the classic branch: 5.5 gives 5 and 60 x 0.5 = 30 minutes. The exact
  // branch takes the undivided value.
  const double stunden = astro::Int(rektaszension);
  if (a.THEORIE == astro::Theorie::Genau)
    GenaueKoordinatenSchreiben(k.p.text, KOORDINATEN, rektaszension, a.DEKL_LISTE[i]);
  else
    KoordinatenSchreiben(k.p.text, KOORDINATEN, stunden, 60 * (rektaszension - stunden),
                         DeklinationZerlegen(a.DEKL_LISTE[i]));

  k.sheets.EKLIPT_LAENGE = astro::EkliptischeLaenge(a.LAENGE_EKLIPT[i]);
  const std::array<double, DATENZEILEN.size()> werte = {k.sheets.EKLIPT_LAENGE,
                                                        astro::BOGEN_ZU_GRAD * a.BREITE_EKLIPT[i],
                                                        a.DISTANZ[i],
                                                        astro::BOGEN_ZU_GRAD * a.PHASENWINKEL[i],
                                                        astro::BOGEN_ZU_GRAD * a.ELONG[i],
                                                        60 * a.HALBMESSER[i],
                                                        a.HELLIGKEIT[i]};
  // The coordinate lines leave black on white behind; without this the value rows would take it
  // over.
  Normalfarbe(k);
  // Values pair with rows by position, so both arrays need the same order; a value left out at the
  // end would silently show as 0.
  DatenzeilenSchreiben(k.p.text, 43, DATENZEILEN, werte);
}

// Uranus to Pluto: their elements hold only from 1900 to 2040.
void UngenauHinweis(Kontext& k) {
  constexpr int SATURN = 6;
  k.p.text.GotoXY(28, 25);
  // Uranus (7) in 1899 gets the note, in 1900 it does not; Saturn (6) never does.
  if (k.astro.I > SATURN && (k.astro.JJ < 1900 || k.astro.JJ > 2040))
    k.p.text.Write("  Koordinaten vor 1900 und nach 2040 ungenau !   ");
}

}  // namespace

void AUSGABE(Kontext& k) {
  Normalfarbe(k);
  k.p.text.ClrScr();
  RAHMEN_AUSGABE(k);
  TitelSchreiben(k);
  KoordinatenUndDatenSchreiben(k);
  astro::AUF_UND_UNTERGANG(k, k.astro.I, 0);
  astro::BERECHNE_AZIMUT_UND_HOEHE(k.p.text, k.astro, k.astro.I);
  UngenauHinweis(k);
  // The bodies are of the date; outside 1900..2100 (JJ) that differs visibly
  // from the stars' equinox 2000, so the stars are precessed as well.
  const bool des_datums = k.astro.JJ < 1900 || k.astro.JJ > 2100;
  // The call goes through a std::function, which throws if nothing has been assigned to it.
  if (ZeigenFrage(k))
    k.grafik.KOERPER_IN_DER_KARTE(k, {.koerper = k.astro.I,
                                      .name = std::string(astro::PLANET[k.astro.I]),
                                      .kleinster_ring = 3,
                                      .stern = false,
                                      .sterne_des_datums = des_datums});
}

}  // namespace nb4::sheets
