#include "nb4/sheets/sterne.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/auswahlliste.h"
#include "common/felder.h"
#include "common/rahmen.h"
#include "common/text.h"
#include "common/zahlen.h"
#include "nb4/astro/blattzeilen.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_scheinbar.h"
#include "nb4/astro/genau_sterne.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/koerper_namen.h"
#include "nb4/astro/praezession.h"
#include "nb4/astro/reell.h"
#include "nb4/kontext.h"
#include "nb4/sheets/datenblatt.h"
#include "nb4/sheets/rahmen_ausgabe.h"
#include "nb4/sheets/stern_liste.h"
#include "platform/cp437.h"

namespace nb4::sheets {

namespace {

constexpr int16_t FIXSTERN = astro::FIXSTERN_INDEX;
constexpr int16_t NACH_DEM_STERN = 99;  // object code the sheet leaves behind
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

// The two list pages: number, name and designation in two columns from row
// 7. No proposal is set: the number field shows what the previous field left.
int16_t SternWaehlen(Kontext& k) {
  const common::Auswahlliste liste{
      .auf_seite_1 = STERNE_SEITE_1,
      .anzahl = static_cast<int>(STERN_LISTE.size()),
      .spalte = 3,
      .zeile = 7,
      .seite_1 = {.spalte = 43, .hinweis_zeile = 17, .frage_zeile = 21},
      .seite_2 = {.spalte = 43, .hinweis_zeile = 19, .frage_zeile = 21},
      .kopf = {},
      .eintrag =
          [](int n) {
            const AusgewaehlterStern& stern = Stern(static_cast<int16_t>(n));
            return " .. " + Aufgefuellt(stern.name) + "  " + Aufgefuellt(stern.bezeichnung);
          },
  };
  return common::AusListeWaehlen(k.p, k.text, liste);
}

// Equinox-2000 position of a list star (hh.mm, dd.mm).
astro::Sternort Listenposition(const Kontext& k) {
  const AusgewaehlterStern& stern = Stern(k.sheets.STERN_NR);
  return {common::ReelleZahl(stern.rektaszension).wert, common::ReelleZahl(stern.deklination).wert};
}

// A field of the coordinate box at column 32, asked again while outside
// unten..oben or with minutes of 60 or more. No proposal is set.
double KoordinateLesen(Kontext& k, int zeile, std::string_view bezeichnung, double unten, double oben) {
  k.p.text.GotoXY(12, zeile);
  k.p.text.Write(bezeichnung);
  double wert;
  do {
    wert = common::ReellesFeld(k.p, k.text, 32, zeile, "  [      ]   ");
  } while (wert < unten || wert > oben || !common::MinutenGueltig(wert));
  return wert;
}

void EingabekastenZeichnen(plattform::Konsole& text) {
  common::DoppelKasten(text, 7, 9, 38, 8);
  common::Schreibe(text, 8, 10, "    Astronomische Koordinaten :");
  common::Schreibe(text, 12, 11, "(Äquinoktium 2000) "_cp);
}

// The four lines with the equinox-2000 position (hh.mm, dd.mm) at column 40.
void PraezessionsHinweis(Kontext& k, astro::Sternort ort_2000) {
  auto& text = k.p.text;
  const double rektaszension = ort_2000.rekt_hhmm, deklination = ort_2000.dekl_ddmm;
  common::Schreibe(text, 40, 19, "Die Praezession im Vergleich zum");
  common::Schreibe(text, 40, 20, "Äquinoktium 2000 wurde berücksichtigt"_cp);
  common::Schreibe(text, 40, 22, "2000  = Rektaszension = ");
  text.Write(astro::Int(rektaszension), 3, 0);
  text.Write(" H ");
  text.Write(100 * astro::Frac(rektaszension), 6, 2);
  text.GotoXY(40, 23);
  text.Write("        Deklination   = ");
  GradSchreiben(text, astro::Int(deklination), deklination < 0);
  text.Write(" ° "_cp);
  text.Write(100 * std::fabs(astro::Frac(deklination)), 6, 2);
}

// The exact theory's apparent place of date of the position of 2000.0 into
// REKTASZ (hours) and DEKLINATION (degrees): precession, nutation and the
// annual aberration (the list gives no proper motions).
void ScheinbarerOrt(astro::Zustand& a, astro::Sternort ort_2000) {
  namespace genau = astro::genau;
  const genau::Katalogstern stern{.rektaszension = astro::Dezimal(ort_2000.rekt_hhmm) * genau::STUNDE,
                                  .deklination = astro::Dezimal(ort_2000.dekl_ddmm) * genau::GRAD};
  const genau::Sternort ort =
      genau::ScheinbarerSternort(stern, genau::AugenblickBei(genau::TTAusUT1(astro::WeltzeitJD(a))));
  a.REKTASZ = ort.rektaszension / genau::STUNDE;
  a.DEKLINATION = ort.deklination / genau::GRAD;
}

// The place shown into REKTASZ (hours) and DEKLINATION (degrees): outside
// 1995..2004 the equinox-2000 position is shown and carried to the date; the
// exact theory carries it at every date. True when it was carried.
bool PositionDesDatums(Kontext& k, astro::Sternort ort_2000) {
  auto& a = k.astro;
  if (a.THEORIE == astro::Theorie::Genau) {
    PraezessionsHinweis(k, ort_2000);
    ScheinbarerOrt(a, ort_2000);
    return true;
  }
  if (a.JULIANISCHES_DATUM >= OHNE_PRAEZESSION_AB && a.JULIANISCHES_DATUM <= OHNE_PRAEZESSION_BIS) {
    a.REKTASZ = astro::Dezimal(ort_2000.rekt_hhmm);
    a.DEKLINATION = astro::Dezimal(ort_2000.dekl_ddmm);
    return false;
  }
  PraezessionsHinweis(k, ort_2000);
  astro::PRAEZESSION_BERECHNEN(a, ort_2000);
  return true;
}

void TitelSchreiben(Kontext& k) {
  auto& text = k.p.text;
  auto& s = k.sheets;
  Farbe(text, common::SCHWARZ, common::WEISS);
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
  s.STERN_NR = SternWaehlen(k);
  if (s.STERN_NR == EIGENE_EINGABE) {
    k.astro.I = 0;
    STERN_EINGABE(k);
  } else {
    k.astro.I = FIXSTERN;
    STERN_AUSGABE(k, Listenposition(k));
  }
}

void STERN_EINGABE(Kontext& k) {
  auto& a = k.astro;
  auto& text = k.p.text;
  k.text.TEXTFARBE = static_cast<uint8_t>(k.text.HINTERGRUNDFARBE);  // inverted colours
  Farbe(text, k.text.HINTERGRUNDFARBE, common::WEISS);
  EingabekastenZeichnen(text);
  a.I = FIXSTERN;
  // The values are taken in the hh.mm and dd.mm forms.
  astro::Sternort ort{};
  ort.rekt_hhmm = KoordinateLesen(k, 13, "Rektaszension       ", 0, 24);
  ort.dekl_ddmm = KoordinateLesen(k, 15, "Deklination         ", -90, 90);
  Normalfarbe(k);
  STERN_AUSGABE(k, ort);
}

void STERN_AUSGABE(Kontext& k, astro::Sternort ort_2000) {
  auto& a = k.astro;
  auto& s = k.sheets;
  k.p.text.ClrScr();
  RAHMEN_AUSGABE(k);
  const bool des_datums = PositionDesDatums(k, ort_2000);
  a.REKT_LISTE[FIXSTERN] = a.REKTASZ;
  a.DEKL_LISTE[FIXSTERN] = a.DEKLINATION;
  // Whole minutes north of the equator; south of it the minutes keep their fraction.
  GradUndMinuten dekl = DeklinationZerlegen(a.DEKLINATION);
  if (!dekl.suedlich) dekl.minuten = astro::Round(dekl.minuten);

  s.REKT_STD = astro::Int(a.REKTASZ);
  s.REKT_MIN = astro::Round(60 * (a.REKTASZ - s.REKT_STD));

  TitelSchreiben(k);
  if (a.THEORIE == astro::Theorie::Genau)
    GenaueKoordinatenSchreiben(k.p.text, KOORDINATEN, a.REKTASZ, a.DEKLINATION);
  else
    KoordinatenSchreiben(k.p.text, KOORDINATEN, s.REKT_STD, s.REKT_MIN, dekl);
  Normalfarbe(k);
  astro::AUF_UND_UNTERGANG(k, FIXSTERN, 0);
  astro::BERECHNE_AZIMUT_UND_HOEHE(k.p.text, k.astro, FIXSTERN);
  if (ZeigenFrage(k))
    k.grafik.KOERPER_IN_DER_KARTE(k, {.koerper = FIXSTERN,
                                      .name = s.STERN_NAME,
                                      .kleinster_ring = 2,
                                      .stern = true,
                                      .sterne_des_datums = des_datums});
  a.I = NACH_DEM_STERN;
}

}  // namespace nb4::sheets
