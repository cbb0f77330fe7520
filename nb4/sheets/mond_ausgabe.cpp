/*
 * Fills the Moon's data sheet from results already stored in the astronomical state and then waits
 * for a key. The place is copied from the result tables into the shared working fields, split into
 * hours and minutes, and written below frame and title. Radius, age, terminators, phases, rise and
 * set, azimuth and altitude follow.
 */
#include "nb4/sheets/mond_ausgabe.h"

#include <array>

#include "common/text.h"
#include "nb4/astro/blattzeilen.h"
#include "nb4/astro/koerper_namen.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/kontext.h"
#include "nb4/sheets/datenblatt.h"
#include "nb4/sheets/rahmen_ausgabe.h"

namespace nb4::sheets {

namespace {

constexpr int16_t MOND = astro::MOND_INDEX;

constexpr Koordinatenzeilen KOORDINATEN = {3, 12, " Rektaszension  ", " Deklination    ", 1, " Min "};

constexpr std::array<Datenzeile, 4> DATENZEILEN = {{
    {12, "Mondhalbmesser  ", 6, 2, "   Min"},
    {13, "Mondalter       ", 6, 2, "   Tage"},
    {14, "SA-Terminator   ", 6, 0, "   Grad"},
    {15, "SU-Terminator   ", 6, 0, "   Grad"},
}};

void TitelSchreiben(Kontext& k) {
  auto& text = k.p.text;
  Farbe(text, common::SCHWARZ, common::WEISS);
  text.Write("  D E R   M O N D  ");
  Farbe(text, 15, k.text.HINTERGRUNDFARBE);
  text.Write("        K O O R D I N A T E N   U N D   D A T E N  ");
}

// The values pair with DATENZEILEN by position, so both need the same order. A terminator of 200
// degrees gives 20 in the last row, one of 90 gives -90.
void DatenSchreiben(Kontext& k) {
  const auto& a = k.astro;
  // The sunset terminator lies half a turn behind the sunrise terminator (degrees).
  const std::array<double, DATENZEILEN.size()> werte = {astro::BOGEN_ZU_BOGENMINUTE * a.MOND_HALBM, a.MOND_ALTER,
                                                        a.MOND_TERMINATOR, a.MOND_TERMINATOR - 180};
  Normalfarbe(k);
  DatenzeilenSchreiben(k.p.text, 40, DATENZEILEN, werte);
}

}  // namespace

void MOND_AUSGABE(Kontext& k) {
  auto& a = k.astro;
  auto& s = k.sheets;
  a.I = MOND;
  a.REKTASZ = a.REKT_LISTE[MOND];      // hours
  a.DEKLINATION = a.DEKL_LISTE[MOND];  // degrees
  const GradUndMinuten dekl = DeklinationZerlegen(a.DEKLINATION);
  // Whole minutes; 60 of them are carried into the hours when written.
  s.REKT_STD = astro::Int(a.REKTASZ);
  // A right ascension of 5.995 hours gives 5 hours and Round(59.7) = 60 minutes.
  s.REKT_MIN = astro::Round(60 * (a.REKTASZ - s.REKT_STD));

  k.p.text.ClrScr();
  // The title is written where the frame leaves the cursor, so the frame comes first.
  RAHMEN_AUSGABE(k);
  TitelSchreiben(k);
  if (a.THEORIE == astro::Theorie::Genau)
    GenaueKoordinatenSchreiben(k.p.text, KOORDINATEN, a.REKTASZ, a.DEKLINATION);
  else
    KoordinatenSchreiben(k.p.text, KOORDINATEN, s.REKT_STD, s.REKT_MIN, dekl);
  DatenSchreiben(k);
  // Computed once, since both the list and the eclipse value for rise and set need it.
  const astro::Mondphasen phasen = astro::MOND_PHASEN(a);
  astro::MondphasenSchreiben(k, phasen);
  astro::AUF_UND_UNTERGANG(k, MOND, astro::LetzteFinsternis(phasen));
  astro::BERECHNE_AZIMUT_UND_HOEHE(k.p.text, k.astro, MOND);
  common::WARTE_AUF_TASTE(k.p, k.text);
}

}  // namespace nb4::sheets
