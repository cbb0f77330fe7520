/*
 * Writes the lines of a body's sheet for rise, culmination and set, for azimuth and altitude, and
 * for the Moon's phases, at fixed screen positions. THEORIE decides whether the values come from
 * the exact theory or from the classic formulae. The classic ones read REKT_LISTE and DEKL_LISTE,
 * which must be filled beforehand, except for the Moon's rise and set, where its place is worked
 * out anew for each event. The Moon's lines stand two rows lower than those of the other bodies.
 */
#include "nb4/astro/blattzeilen.h"

#include <cmath>
#include <cstddef>
#include <string_view>

#include "common/text.h"
#include "nb4/astro/auf_untergang.h"
#include "nb4/astro/genau_tageslauf.h"
#include "nb4/astro/horizont.h"
#include "nb4/astro/koerper_namen.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"
#include "platform/tabelle.h"

namespace nb4::astro {

namespace {

// The time of an event, or in its place the word for a day that misses it.
void ZeitZeile(plattform::Konsole& text, int zeile, const char* titel, Uhrzeit u, AmTag am_tag) {
  text.GotoXY(4, zeile);
  text.Write(titel);
  if (am_tag == AmTag::Nein) {
    text.Write("entfällt"_cp);
    return;
  }
  text.Write(static_cast<long>(u.stunden), 2);
  text.Write(".");
  text.Write(static_cast<long>(u.minuten), 2);
  text.Write(" h");
}

void AzimutSchreiben(plattform::Konsole& text, int zeile, double grad) {
  // The titles are 13 characters from column 4 and the time takes 7 more, up to column 23, so
  // column 28 stays clear of it and of the word for a missed event.
  text.GotoXY(28, zeile);
  text.Write("in");
  text.Write(grad, 4, 0);
  text.Write("°"_cp);
}

// Azimuths of rise and set (degrees) beside the rise and set lines, where
// the day has them.
void BERECHNE_AZIMUT_BEI_AUF_UND_UNTERGANG(plattform::Konsole& text, const AufUndUntergang& e, int zeile) {
  // For an event the day misses, the classic Moon calculation leaves the azimuth of the fixed-body
  // estimate in place, so the flag has to be tested before writing. The set line is two rows below
  // the rise line, with the culmination between them.
  if (e.aufgang_am_tag == AmTag::Ja) AzimutSchreiben(text, zeile, e.aufgang_azimut_grad);
  if (e.untergang_am_tag == AmTag::Ja) AzimutSchreiben(text, zeile + 2, e.untergang_azimut_grad);
}

void OrtsZeile(Kontext& k) {
  const Zustand& a = k.astro;
  auto& text = k.p.text;
  text.GotoXY(5, 4);
  text.Write("BEOBACHTUNGS-ORT :   Breite = ");
  text.Write(std::abs(a.EINGABE_BREITE), 5, 2);
  text.Write(a.EINGABE_BREITE < 0 ? " S" : " N");
  text.Write("    Länge = "_cp);
  // West is positive, so a longitude of -13.25 is written as 13.25 E.
  text.Write(std::abs(a.GEOGR_LAENGE), 5, 2);
  text.Write(a.GEOGR_LAENGE < 0 ? " E  " : " W  ");
  text.Write("  ");
  text.Write(a.STADT_NAME);
}

void ZonenzeitHinweis(plattform::Konsole& text) {
  text.GotoXY(3, 25);
  text.TextColor(common::WEISS);
  text.Write("Angaben in ");
  text.TextColor(common::GELB);
  text.Write("Zonen-Zeit");
  text.Write("  - etwaige Sommerzeit o.ä. "_cp);
  text.Write("ist nicht berücksichtigt!"_cp);
}

void FinsternisZeile(Kontext& k, double groesse) {
  auto& text = k.p.text;
  // Row 25 may already hold the zone time note. Clearing from column 26 keeps its opening words,
  // which end at column 23, and removes the remark on summer time to make room for the eclipse.
  text.GotoXY(26, 25);
  text.ClrEol();
  text.GotoXY(35, 25);
  text.TextColor(common::BLINKEND_HELLROT);
  text.Write("*   ");
  text.TextColor(common::HELLROT);
  text.Write("MONDFINSTERNIS !!  Größe = "_cp);
  text.Write(groesse, 3, 2);
  text.TextColor(k.text.TEXTFARBE);
}

// Indexed by Mondphase::art, 1 for new Moon to 4 for last quarter; entry 0 is empty.
constexpr plattform::Tabelle<std::string_view, 5> PHASE = {"", "Neumond    am ", "1. Viertel am ", "Vollmond   am ",
                                                           "3. Viertel am "};

// An eclipsed full Moon: the console bell, then the mark after its line.
void FinsternisMarke(Kontext& k) {
  // The delay holds up the output for a quarter of a second at each eclipsed phase. The mark goes
  // where the cursor stands, so this has to be called straight after the phase's line is written.
  k.p.Sound(800);
  k.p.Delay(250);
  k.p.NoSound();
  k.p.text.TextColor(common::BLINKEND_HELLROT);
  k.p.text.Write(" *");
  k.p.text.TextColor(k.text.TEXTFARBE);
}

}  // namespace

void AUF_UND_UNTERGANG(Kontext& k, int16_t koerper, double finsternis_groesse) {
  const Zustand& a = k.astro;
  auto& text = k.p.text;
  const AufUndUntergang e = a.THEORIE == Theorie::Genau ? GenauerAufUndUntergang(a, koerper)
                            : koerper == MOND_INDEX
                                ? MondAufUndUntergangBerechnen(OrtDerBeobachtung(a), a.JULIANISCHES_DATUM, a.UTC)
                                : AufUndUntergangBerechnen(a.REKT_LISTE[koerper], a.DEKL_LISTE[koerper],
                                                           OrtDerBeobachtung(a), a.JULIANISCHES_DATUM, a.UTC);
  Uhrzeit auf = AufDieMinute(e.aufgang_stunden), unter = AufDieMinute(e.untergang_stunden);
  const Uhrzeit kulm = AufDieMinute(e.kulmination_stunden);
  // Without a crossing the classic times come from a substitute arc and mean nothing, so rise and
  // set are shown as 0.00; the culmination still takes place and keeps its time.
  if (e.lauf != Tageslauf::AufUndUnter) auf = unter = {0, 0};

  // These rows interlock with BERECHNE_AZIMUT_UND_HOEHE: for the Moon it writes rows 15, 16 and
  // 23, while this function takes 18 to 20 and 22. Moving one set means moving the other.
  const int zeile = koerper == MOND_INDEX ? 18 : 16;
  ZeitZeile(text, zeile, "Aufgang  um  ", auf, e.aufgang_am_tag);
  ZeitZeile(text, zeile + 1, "Kulmination  ", kulm, e.kulmination_am_tag);
  ZeitZeile(text, zeile + 2, "Untergang    ", unter, e.untergang_am_tag);
  text.GotoXY(4, zeile + 4);
  text.Write("Ueber Horizont  ");
  text.Write(static_cast<long>(e.ueber_horizont.stunden), 5);
  text.Write(":");
  text.Write(static_cast<long>(e.ueber_horizont.minuten), 2);
  text.Write("   H:M ");

  BERECHNE_AZIMUT_BEI_AUF_UND_UNTERGANG(text, e, zeile);
  OrtsZeile(k);
  if (a.STADT_NAME != " ") ZonenzeitHinweis(text);
  // Has to come after the zone time note, which would otherwise write over the eclipse text in the
  // same row.
  if (finsternis_groesse != 0) FinsternisZeile(k, finsternis_groesse);
}

void BERECHNE_AZIMUT_UND_HOEHE(plattform::Konsole& text, const Zustand& a, int16_t koerper) {
  const AzimutUndHoehe h =
      a.THEORIE == Theorie::Genau
          ? GenauesAzimutUndHoehe(a, koerper)
          : AzimutUndHoeheBerechnen(a.REKT_LISTE[koerper], a.DEKL_LISTE[koerper], a.EINGABE_BREITE, a.STERN_ZEIT);

  const int zeile = koerper == MOND_INDEX ? 15 : 13;
  text.GotoXY(6, zeile);
  text.Write("Azimut     ");
  text.Write(h.azimut_grad, 7, 1);
  text.Write("  Grad");
  text.GotoXY(6, zeile + 1);
  text.Write("Höhe       "_cp);
  text.Write(h.hoehe_grad, 7, 1);
  text.Write("  Grad");
  text.GotoXY(4, zeile + 8);
  text.Write("Kulminations-Höhe = "_cp);
  text.Write(h.kulminations_hoehe_grad, 5, 2);
  text.Write(" ° "_cp);
}

void MondphasenSchreiben(Kontext& k, const Mondphasen& phasen) {
  auto& text = k.p.text;
  for (std::size_t n = 0; n < phasen.size(); ++n) {
    const Mondphase& p = phasen[n];
    text.GotoXY(40, 17 + static_cast<int>(n));
    text.Write(PHASE[p.art]);
    text.Write(static_cast<long>(p.datum.JT), 2);
    text.Write(".");
    text.Write(static_cast<long>(p.datum.JM), 2);
    text.Write(".");
    text.Write(static_cast<long>(p.datum.JR), 5);
    text.Write("   ");
    // Minutes since midnight are split into hours and minutes: 875 gives 14 and 35.
    text.Write(static_cast<long>(p.minuten / 60), 2);
    text.Write(".");
    text.Write(static_cast<long>(p.minuten % 60), 2);
    text.Write("  h");
    if (p.finsternis_groesse > 0) FinsternisMarke(k);
  }
}

}  // namespace nb4::astro
