/*
 * Asks for the date, time and place of an observation and repeats each field until its value is in
 * range. The answers go into the shared astronomical state, which also supplies the proposals, and
 * EINGABE finally hands them over together as one observation. Year, month and day must be asked
 * in that order, because the checks on the day need the other two. The place is typed or comes
 * from a list whose first two entries are the configured ones.
 */
#include "nb4/shell/eingabe.h"

#include <cmath>

#include "common/auswahlliste.h"
#include "common/felder.h"
#include "common/rahmen.h"
#include "common/text.h"
#include "common/zahlen.h"
#include "nb4/astro/beobachtung.h"
#include "nb4/astro/kalender.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"
#include "platform/tasten.h"

namespace nb4::shell {
namespace {

using common::UNISTR;
using plattform::FormatReal;

constexpr std::string_view KASTEN_3 = "  [   ]   ", KASTEN_5 = "  [     ]   ", KASTEN_6 = "  [      ]   ",
                           KASTEN_7 = "  [       ]   ";
constexpr int HINWEIS_SPALTE = 41;  // hints in rows 9 to 12, messages in rows 15 and 16

// A number field: its label at (spalte, zeile), the field itself at `feld` of the same row.
struct Feld {
  int spalte, zeile;
  std::string_view label;
  int feld;
  std::string_view kasten;
};

void Hinweis(Kontext& k, int zeile, std::string_view text) { common::Schreibe(k.p.text, HINWEIS_SPALTE, zeile, text); }

double ReellesFeld(Kontext& k, const Feld& f, const std::string& vorschlag) {
  // The label goes first: the blanks at the end of labels such as "Jahr" reach over the field's
  // columns and would wipe the entry.
  common::Schreibe(k.p.text, f.spalte, f.zeile, f.label);
  return common::ReellesFeld(k.p, k.text, f.feld, f.zeile, f.kasten, vorschlag);
}

int16_t GanzesFeld(Kontext& k, const Feld& f, const std::string& vorschlag) {
  common::Schreibe(k.p.text, f.spalte, f.zeile, f.label);
  return common::GanzesFeld(k.p, k.text, f.feld, f.zeile, f.kasten, vorschlag);
}

using common::MinutenGueltig;

// The year is stored only once it is in range, so after a rejected entry the field proposes the
// last accepted year again.
void JahrEingeben(Kontext& k) {
  astro::Zustand& a = k.astro;
  for (;;) {
    const int16_t jahr =
        GanzesFeld(k, {4, 9, "Jahr                       ", 21, KASTEN_6}, std::to_string(a.AKTUELLES_JAHR));
    Hinweis(k, 15, UNISTR(33, ' '));
    if (astro::JahrImBereich(jahr)) {
      Hinweis(k, 16, UNISTR(33, ' '));
      a.AKTUELLES_JAHR = jahr;
      a.JJ = astro::AstronomischesJahr(jahr);
      return;
    }
    Hinweis(k, 15, "\aDie Eingabe liegt nicht im ");
    Hinweis(k, 16, "Berechnungsbereich !");
  }
}

void MonatEingeben(Kontext& k) {
  astro::Zustand& a = k.astro;
  Hinweis(k, 10, "Eingabe 1 bis 12             ");
  // A rejected month is stored too: after 13 the field proposes 13.
  do {
    a.EINGABE_MONAT =
        GanzesFeld(k, {4, 11, "Monat                     ", 24, KASTEN_3}, std::to_string(a.EINGABE_MONAT));
  } while (a.EINGABE_MONAT < 1 || a.EINGABE_MONAT > 12);
  // TagEingeben checks the day against LIMIT, so the month has to be settled first. February also
  // goes through SCHALTJAHRTEST, which works on the state that already holds the year.
  a.LIMIT = astro::TAGE[a.EINGABE_MONAT];
  if (a.EINGABE_MONAT == 2) astro::SCHALTJAHRTEST(a);
  k.p.text.GotoXY(24, 11);
  k.p.text.Write(long{a.EINGABE_MONAT}, 0);
  k.p.text.Write(' ');
  a.MONAT = a.EINGABE_MONAT;
}

void TagEingeben(Kontext& k) {
  astro::Zustand& a = k.astro;
  Hinweis(k, 10, "Eingabe 1 bis 28,29,30 oder 31");
  common::Schreibe(k.p.text, 40, 12, UNISTR(36, ' '));
  for (;;) {
    const int16_t tag = GanzesFeld(k, {4, 12, "Tag                       ", 24, KASTEN_3}, FormatReal(a.JT, 2, 0));
    Hinweis(k, 15, UNISTR(33, ' '));
    Hinweis(k, 16, UNISTR(33, ' '));
    if (tag < 1 || tag > a.LIMIT) continue;
    // Both are set before the check for the calendar gap, so 10 October 1582 stays in them until a
    // valid day replaces it.
    a.INTEGER_TAG = tag;
    a.TAG = tag;
    // The Gregorian calendar follows the 4th with the 15th.
    if (!astro::InDerReformluecke(a.JJ, a.EINGABE_MONAT, tag)) return;
    Hinweis(k, 15, "\aDie Tage vom 5.10. - 14.10.1582");
    Hinweis(k, 16, " gab es nicht!");
  }
}

// The number is read as hh.mm: 15.30 passes, 15.75 fails on its minutes, and 24.00 fails because
// the upper end is open.
void ZeitEingeben(Kontext& k) {
  astro::Zustand& a = k.astro;
  Hinweis(k, 10, "Eingabe z.B. 15.30 für 1/2 Vier"_cp);
  do {
    a.EINGABE_ZEIT =
        ReellesFeld(k, {4, 14, "Zeit hh.mm                 ", 22, KASTEN_5}, FormatReal(a.EINGABE_ZEIT, 5, 2));
  } while (a.EINGABE_ZEIT < 0 || a.EINGABE_ZEIT >= 24 || !MinutenGueltig(a.EINGABE_ZEIT));
}

// Latitude, longitude and zone difference, each with its label at column
// `spalte` and the field at `feld` (the zone field one column further right).
void BreiteEingeben(Kontext& k, int spalte, int zeile, int feld) {
  // Degrees and minutes as dd.mm, south negative; both poles are allowed, and 33.75 is refused for
  // its minutes.
  astro::Zustand& a = k.astro;
  do {
    a.EINGABE_BREITE = ReellesFeld(k, {spalte, zeile, "Breite                     ", feld, KASTEN_7},
                                   FormatReal(a.EINGABE_BREITE, 0, 2));
  } while (a.EINGABE_BREITE < -90 || a.EINGABE_BREITE > 90 || !MinutenGueltig(a.EINGABE_BREITE));
}

void LaengeEingeben(Kontext& k, int spalte, int zeile, int feld) {
  // East is negative here. The upper end is open, so the 180th meridian is accepted only as -180.
  astro::Zustand& a = k.astro;
  do {
    a.GEOGR_LAENGE = ReellesFeld(k, {spalte, zeile, "Länge                      "_cp, feld, KASTEN_7},
                                 FormatReal(a.GEOGR_LAENGE, 0, 2));
  } while (a.GEOGR_LAENGE < -180 || a.GEOGR_LAENGE >= 180 || !MinutenGueltig(a.GEOGR_LAENGE));
}

void ZoneEingeben(Kontext& k, int spalte, int zeile, int feld) {
  astro::Zustand& a = k.astro;
  do {
    a.DIFF_ZU_UTC =
        GanzesFeld(k, {spalte, zeile, "Differenz zu UTC  ", feld, KASTEN_3}, FormatReal(a.DIFF_ZU_UTC, 3, 0));
  } while (a.DIFF_ZU_UTC < -12 || a.DIFF_ZU_UTC > 12);
}

// J (or Enter) for the place list, N for typing the coordinates.
bool AusListe(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  Hinweis(k, 9, "Geographische Koordinaten");
  Hinweis(k, 10, "des Beobachtungsortes          ");
  Hinweis(k, 11, "selbst eingeben oder           ");
  Hinweis(k, 12, "aus Liste auswählen.           "_cp);
  common::Schreibe(s, 4, 16, "Geographische Koordinaten");
  common::Schreibe(s, 4, 17, "aus Liste wählen? J/N   "_cp);
  s.TextColor(common::BLINKEND_HELLROT);
  s.Write("[  ]");
  s.TextColor(k.text.TEXTFARBE);
  // A single blank stands for a place without a name; a choice from the list replaces it,
  // coordinates typed in the dialog keep it.
  k.astro.STADT_NAME = " ";
  // The question starts at column 4 and takes 24 columns, so the bracket stands at 28 and the J
  // inside it at 29.
  for (;;) {
    common::Schreibe(s, 29, 17, "J");  // the proposal; the key typed is not shown
    const common::Taste taste = common::TasteLesen(k.p);
    const uint8_t antwort = taste.code == plattform::taste::ENTER ? 'J' : common::Gross(taste.code);
    if (antwort == 'J') return true;
    if (antwort == 'N') return false;
    common::FEHLER_KLICK(k.p, k.text);
  }
}

void KoordinatenImDialog(Kontext& k) {
  // Row 17 still shows the J/N question and is about to take the longitude field, whose label
  // alone is shorter than this blanked stretch.
  common::Schreibe(k.p.text, 4, 17, UNISTR(31, ' '));
  Hinweis(k, 9, "Eingabe in Grad und Minuten -");
  Hinweis(k, 10, "Südliche Breite =  NEGATIV !   "_cp);
  Hinweis(k, 11, UNISTR(31, ' '));
  Hinweis(k, 12, UNISTR(31, ' '));
  BreiteEingeben(k, 4, 16, 22);
  Hinweis(k, 10, "Östliche Länge =  NEGATIV ! "_cp);
  LaengeEingeben(k, 4, 17, 22);
  Hinweis(k, 10, UNISTR(27, ' '));
  Hinweis(k, 9, "Eingabe in ganzen Stunden !  ");
  Hinweis(k, 10, "z.B. Differenz MEZ zu UTC = 1");
  ZoneEingeben(k, 4, 19, 24);
}

// What a page of the place list shows around its entries.
void ListenKopf(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  s.GotoXY(1, 25);
  s.Write("Bei Auswahl aus der Liste alle Angaben in  ");
  s.TextColor(common::BLINKEND_WEISS);
  s.Write("Zonenzeit ! ");
  k.text.TEXTFARBE = common::GELB;
  s.TextColor(common::GELB);
  s.Write("( nicht Sommerzeit o.ä.)"_cp);
  common::Schreibe(s, 22, 6, "Breite     Länge"_cp);
  common::Schreibe(s, 60, 6, " Breite    Länge"_cp);
}

// Texts of the list that do not convert give 0.
double Zahl(const std::string& text) { return common::ReelleZahl(text).wert; }

// n is a list number from 1 to ORTE_IN_DER_LISTE. Zone, latitude, longitude and name are replaced
// together, so they always belong to the same place.
void OrtUebernehmen(Kontext& k, int n) {
  const Ort& ort = k.shell.ORTS_LISTE[n];
  k.astro.DIFF_ZU_UTC = Zahl(ort.zone);
  k.astro.EINGABE_BREITE = Zahl(ort.breite);
  k.astro.GEOGR_LAENGE = Zahl(ort.laenge);
  k.astro.STADT_NAME = ort.name;
}

// Puts the two configured places into entries 1 and 2; both users of the list call this first. The
// order here is name, zone, latitude, longitude, whereas the configuration file gives name,
// longitude, latitude, zone.
void EigeneOrteEintragen(Zustand& s) {
  s.ORTS_LISTE[1] = {NameAufElf(s.ORTS_NAME_1), s.UTC_DIFF_1, s.ORTS_BREITE_1, s.ORTS_LAENGE_1};
  s.ORTS_LISTE[2] = {NameAufElf(s.ORTS_NAME_2), s.UTC_DIFF_2, s.ORTS_BREITE_2, s.ORTS_LAENGE_2};
}

}  // namespace

void EINGABE(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  s.TextColor(common::WEISS);
  common::Schreibe(s, 7, 7, "IHRE EINGABEN");
  s.TextColor(common::GELB);
  Hinweis(k, 10, "Jahr zwischen -4713 und 30000");
  JahrEingeben(k);
  MonatEingeben(k);
  TagEingeben(k);
  ZeitEingeben(k);
  if (AusListe(k))
    ORT_AUS_LISTE_WAEHLEN(k);
  else
    KoordinatenImDialog(k);
  k.text.UEBERGABE_ZAHL_STRING.clear();
  astro::Zustand& a = k.astro;
  // This comes after the place, since either branch above fills zone, latitude and longitude. The
  // year handed over is the typed one, not JJ.
  astro::BeobachtungEintragen(a, {a.AKTUELLES_JAHR, a.EINGABE_MONAT, a.INTEGER_TAG, a.EINGABE_ZEIT, a.DIFF_ZU_UTC,
                                  a.EINGABE_BREITE, a.GEOGR_LAENGE, a.STADT_NAME});
}

bool OrtVorschlagen(Kontext& k, std::string_view name) {
  // A list entry of blanks trims to an empty text, which an empty search name could match.
  if (name.empty()) return false;
  EigeneOrteEintragen(k.shell);
  const std::string gesucht = plattform::Utf8ZuCp437(name);
  // The search ends at the first match, so a configured place wins over a later entry of the same
  // name.
  for (int n = 1; n <= ORTE_IN_DER_LISTE; ++n) {
    const std::string& eintrag = k.shell.ORTS_LISTE[n].name;
    // For an entry of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, which
    // gives an empty name.
    if (common::GleicherName(eintrag.substr(0, eintrag.find_last_not_of(' ') + 1), gesucht)) {
      OrtUebernehmen(k, n);
      return true;
    }
  }
  return false;
}

void ORT_AUS_LISTE_WAEHLEN(Kontext& k) {
  EigeneOrteEintragen(k.shell);
  k.astro.STADT_NAME.clear();
  // Entries 1 to 25 go on the first page and the rest on the second.
  const common::Auswahlliste liste{
      .auf_seite_1 = 25,
      .anzahl = ORTE_IN_DER_LISTE,
      .spalte = 4,
      .zeile = 8,
      .seite_1 = {.spalte = 46, .hinweis_zeile = 19, .frage_zeile = 22, .vorschlag = "1"},
      .seite_2 = {.spalte = 43, .hinweis_zeile = 20, .frage_zeile = 22, .vorschlag = "10"},
      .kopf = [&] { ListenKopf(k); },
      .eintrag =
          [&](int n) {
            const Ort& ort = k.shell.ORTS_LISTE[n];
            return "..." + ort.name + "  " + ort.breite + "   " + ort.laenge;
          },
  };
  const int16_t wahl = common::AusListeWaehlen(k.p, k.text, liste);
  // 0 is the choice to type coordinates; STADT_NAME then stays empty, as it was cleared above.
  if (wahl == 0)
    KOORDINATEN_EINGEBEN(k);
  else
    OrtUebernehmen(k, wahl);
}

void KOORDINATEN_EINGEBEN(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  k.text.TEXTFARBE = static_cast<uint8_t>(k.text.HINTERGRUNDFARBE);
  s.TextColor(k.text.TEXTFARBE);
  s.TextBackground(common::WEISS);
  common::DoppelKasten(s, 7, 9, 38, 11);
  common::Schreibe(s, 8, 10, "  Geographische Koordinaten :");

  common::Schreibe(s, 10, 18, "Eingabe in Grad und Minuten -");
  common::Schreibe(s, 10, 19, "Südliche Breite =  NEGATIV !   "_cp);
  BreiteEingeben(k, 10, 12, 28);
  common::Schreibe(s, 10, 19, "Östliche Länge =  NEGATIV ! "_cp);
  LaengeEingeben(k, 10, 13, 28);
  common::Schreibe(s, 10, 18, "Eingabe in ganzen Stunden !  ");
  common::Schreibe(s, 10, 19, "z.B. Differenz MEZ zu UTC = 1");
  ZoneEingeben(k, 10, 15, 29);
}

void EINGABEDATEN(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  const astro::Zustand& a = k.astro;
  // Pads on the left and leaves longer text uncut. Sizes equal columns because cp437 has one byte
  // per character: "  52.31°  Nord" has 14, so one blank is added to make 15.
  const auto rechts = [](const std::string& text, std::size_t breite) {
    return text.size() < breite ? std::string(breite - text.size(), ' ') + text : text;
  };
  s.TextColor(common::WEISS);
  s.GotoXY(5, 22);
  s.Write("Berechnungs-Zeitpunkt :   ");
  s.Write(long{a.INTEGER_TAG}, 3);
  s.Write(".");
  s.Write(long{a.EINGABE_MONAT}, 3);
  s.Write(".");
  s.Write(long{a.AKTUELLES_JAHR}, 6);
  s.Write("   ");
  s.Write(a.EINGABE_ZEIT, 7, 2);
  s.Write(" Uhr  ");
  s.Write(a.UTC_ST_MIN, 7, 2);
  s.Write(" h (UTC)");

  // Latitude and longitude are dd.mm, north and west positive.
  const std::string breite =
      FormatReal(std::fabs(a.EINGABE_BREITE), 7, 2) + (a.EINGABE_BREITE < 0 ? "°  Süd"_cp : "°  Nord"_cp);
  const std::string laenge =
      FormatReal(std::fabs(a.GEOGR_LAENGE), 7, 2) + (a.GEOGR_LAENGE < 0 ? "°  Ost"_cp : "°  West"_cp);
  s.GotoXY(5, 23);
  s.Write("Beobachtungs - Ort    : ");
  s.Write(rechts(breite, 15));
  s.Write(rechts(laenge, 16));
  s.Write("     ");
  s.Write(a.STADT_NAME);
  k.text.TEXTFARBE = common::GELB;
  s.TextColor(common::GELB);
}

}  // namespace nb4::shell
