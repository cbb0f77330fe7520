#include "setup/setup.h"

#include <array>
#include <string_view>

#include "common/felder.h"
#include "common/ini_datei.h"
#include "common/nb4_ini.h"
#include "common/text.h"
#include "common/zahlen.h"
#include "platform/cp437.h"

namespace setup {
namespace {

using common::Uebernahme;

using common::BREITE;
using common::LAENGE;
using common::ZONE;
using plattform::FormatGanz;
using plattform::FormatReal;

constexpr std::string_view NEUE_DATEI = "NB4.INI.neu";  // beside NB4.INI, moved over it at the end
constexpr std::string_view SCHLUSSZEILE = "NACHTBLICK 4.1 - Einstellungen";

// The proposals of a place, as the user gets them with Enter.
struct OrtVorgabe {
  std::string_view frage;  // UTF-8
  std::string_view name;   // UTF-8
  // Written as a user would type them: degrees.minutes, east and south negative, so "-7.36" is 7
  // degrees 36 minutes east.
  std::string_view laenge, breite, zone;
  // Lower limit of the zone field for this place; the upper one is ZONE.groesste for both.
  int16_t kleinste_zone;
  int zeile;  // row of the name
};

// The rows must fit the screen flow: heading and introduction fill rows 1 to 7, the first name
// stands in row 8, its three numbers in rows 9 to 11, so the second name comes in row 12.
constexpr std::array<OrtVorgabe, 2> ORTE = {{
    {"         1.  Orts-Name (max. 11 Buchstaben) :   ", "Münster    ", "-7.36", "52.0", "1", 0, 8},
    {"         2.  Orts-Name (max. 11 Buchstaben) :   ", "St. Lucia", "61", "14", "-4", -12, 12},
}};

// A printer type: its key, the name of line 13 and the control strings of
// lines 9 to 12 (ESC is byte 27).
struct Drucker {
  uint8_t taste;
  std::string_view art, grafik, zeilenabstand, normabstand, reset;
};

// The literals are split after \x1b where a hex digit follows: "\x1b3" in one piece would be read
// as a single, longer escape.
constexpr std::string_view NADEL24_GRAFIK = "\x1b*'",
                           NADEL24_ZEILEN =
                               "\x1b"
                               "3\x13",
                           NORMAL =
                               "\x1b"
                               "2",
                           RESET = "\x1b@";
// Types 1 and 2 differ only in the last byte of the line spacing, 0x18 = 24 and 0x15 = 21, the
// menu's 24/216 and 21/216 inch. Keys 4 to 7 and E are accepted like 3 although the menu doesn't
// list them.
constexpr std::array<Drucker, 11> DRUCKER = {{
    {'1', "Nadel_9", "\x1bZ",
     "\x1b"
     "3\x18",
     NORMAL, RESET},
    {'2', "Nadel_9", "\x1bZ",
     "\x1b"
     "3\x15",
     NORMAL, RESET},
    {'3', "Nadel24", NADEL24_GRAFIK, NADEL24_ZEILEN, NORMAL, RESET},
    {'4', "Nadel24", NADEL24_GRAFIK, NADEL24_ZEILEN, NORMAL, RESET},
    {'5', "Nadel24", NADEL24_GRAFIK, NADEL24_ZEILEN, NORMAL, RESET},
    {'6', "Nadel24", NADEL24_GRAFIK, NADEL24_ZEILEN, NORMAL, RESET},
    {'7', "Nadel24", NADEL24_GRAFIK, NADEL24_ZEILEN, NORMAL, RESET},
    {'E', "Nadel24", NADEL24_GRAFIK, NADEL24_ZEILEN, NORMAL, RESET},
    {'8', "HPLaser", NADEL24_GRAFIK, NADEL24_ZEILEN, NORMAL, RESET},
    {'9', "HP_Jet ", NADEL24_GRAFIK, NADEL24_ZEILEN, NORMAL, RESET},
    {'0', "NOPrint", NADEL24_GRAFIK, NADEL24_ZEILEN, NORMAL, RESET},
}};
// Any other key: the control strings of type 3 without a type name.
constexpr Drucker UNBEKANNT = {' ', "   ", NADEL24_GRAFIK, NADEL24_ZEILEN, NORMAL, RESET};

// Reads keys until one of `erlaubt` (upper-cased); the others are ignored
// without a beep.
uint8_t TasteAus(Kontext& k, std::string_view erlaubt) {
  for (;;) {
    const common::Taste taste = common::TasteLesen(k.p);
    const uint8_t c = common::Gross(taste.code);
    // The code of an extended key can equal an allowed letter, so such keys are refused before the
    // comparison.
    if (!taste.erweitert() && erlaubt.find(static_cast<char>(c)) != std::string_view::npos) return c;
  }
}

// SETUP has no branch for going on after a failure, so it relies on Halt not returning here.
[[noreturn]] void AnlegenFehlgeschlagen(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  s.GotoXY(5, 10);
  s.WriteLn("Fehler beim Anlegen der Datei NB4.INI.     Programmabbruch.");
  s.GotoXY(1, 20);
  k.p.Halt(0, plattform::Halten::Meldung);
}

// NB4.INI is replaced, but the folder did not confirm that its new entry is
// on the disk.
void OrdnerHinweis(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  s.GotoXY(3, 7);
  s.WriteLn("Hinweis: NB4.INI ist geschrieben, doch der Ordner ließ sich nicht sichern."_cp);
  s.GotoXY(3, 8);
  s.WriteLn("Nach einem Stromausfall kann dort wieder die alte NB4.INI stehen.");
}

// A number field right after the text written last, repeated at the same
// place until its value lies from `von` to `bis`: reals (dd.mm, minutes below
// 60) in a field of 7, whole numbers in a field of 2.
double Feld(Kontext& k, bool reell, std::string_view vorschlag, double von, double bis) {
  // The position is kept before the loop because a field moves the cursor; each repetition then
  // redraws at the same place.
  Zustand& z = k.setup;
  z.X = static_cast<int16_t>(k.p.text.WhereX());
  z.Y = static_cast<int16_t>(k.p.text.WhereY());
  double wert;
  do {
    // The range alone isn't enough for dd.mm: 7.75 may lie between the limits but has 75 minutes,
    // so it is asked again. Whole numbers skip that test.
    wert = reell ? common::ReellesFeld(k.p, k.text, z.X, z.Y, "  [       ]   ", vorschlag)
                 : common::GanzesFeld(k.p, k.text, z.X, z.Y, "  [  ]   ", vorschlag);
  } while (wert < von || wert > bis || (reell && !common::MinutenGueltig(wert)));
  return wert;
}

// The formatted number ends the screen line and becomes the next file line.
void ZahlZeile(Kontext& k, IniDatei& datei, std::string text) {
  k.setup.STRG = std::move(text);
  // Moves to the start of the next row, where the caller writes its next question without
  // positioning.
  k.p.text.WriteLn();
  datei.Zeile(k.setup.STRG);
}

// A number as its line of NB4.INI holds it.
std::string IniZahl(const common::IniZeile& zeile, double wert) {
  return FormatReal(wert, zeile.breite, zeile.dezimalen);
}

// Writes four lines in fixed order: name, longitude, latitude, zone.
void OrtEingeben(Kontext& k, IniDatei& datei, const OrtVorgabe& ort) {
  plattform::Konsole& s = k.p.text;
  Zustand& z = k.setup;
  s.Write(plattform::Utf8ZuCp437(ort.frage));
  z.NAME = k.p.ReadLn().substr(0, common::NAME.breite);
  // The proposal is converted before it is padded, since "Münster" has one byte more in UTF-8 than
  // in CP437 and resize counts bytes.
  if (z.NAME.empty()) z.NAME = plattform::Utf8ZuCp437(ort.name);
  z.NAME.resize(common::NAME.breite, ' ');
  // Shows the name as it goes into the file, cut or replaced by the proposal, and clears what the
  // typing may have left behind it and in the three rows the numbers need.
  s.GotoXY(48, ort.zeile);
  s.Write(z.NAME);
  s.ClrEol();
  for (int zeile = ort.zeile + 1; zeile <= ort.zeile + 3; ++zeile) {
    s.GotoXY(1, zeile);
    s.ClrEol();
  }
  datei.Zeile(z.NAME);

  s.GotoXY(1, ort.zeile + 1);
  s.Write("             Orts-Koordinaten      Laenge (E = negativ)   :   ");
  ZahlZeile(k, datei, IniZahl(LAENGE, Feld(k, true, ort.laenge, LAENGE.kleinste, LAENGE.groesste)));
  s.Write("                                   Breite (S = negativ)   :   ");
  ZahlZeile(k, datei, IniZahl(BREITE, Feld(k, true, ort.breite, BREITE.kleinste, BREITE.groesste)));
  s.Write("                                   Zeit-Differenz zu UTC  :   ");
  ZahlZeile(k, datei, IniZahl(ZONE, Feld(k, false, ort.zone, ort.kleinste_zone, ZONE.groesste)));
}

// Falls back to UNBEKANNT, so the caller gets a usable entry for every key; the reference stays
// valid because both sources are constants.
const Drucker& DruckerZurTaste(uint8_t taste) {
  for (const Drucker& d : DRUCKER)
    if (d.taste == taste) return d;
  return UNBEKANNT;
}

}  // namespace

// Expects the cursor in row 3; its five rows of text lead to row 8, which ORTE takes for granted.
void BEOBACHTUNGSORTE(Kontext& k, IniDatei& datei) {
  plattform::Konsole& s = k.p.text;
  s.WriteLn(" Es besteht die Möglichkeit, zwei Beobachtungsorte frei einzugeben."_cp);
  s.WriteLn(" Sollten Sie dies im Moment nicht wünschen (z.B. weil Sie die Koordinaten "_cp);
  s.WriteLn(" Ihres Wohnortes nicht kennen..), so betätigen Sie einfach die Eingabetaste."_cp);
  s.WriteLn(" Es werden dann Münster (Westfalen) und San Lucia (Karibik) übernommen."_cp);
  s.WriteLn();
  for (const OrtVorgabe& ort : ORTE) OrtEingeben(k, datei, ort);
}

void WELCHER_DRUCKER(Kontext& k, IniDatei& datei) {
  plattform::Konsole& s = k.p.text;
  Zustand& z = k.setup;
  z.DRUCKER_ART = "   ";
  s.WriteLn();
  s.WriteLn("  Drucker - Auswahl :");
  s.WriteLn();
  if (k.p.InDerSeite()) {  // the page has one printer: the download
    s.WriteLn("    Im Browser wird jeder Druck als PNG-Bild heruntergeladen.");
    s.WriteLn("    3 = Download (PNG)");
  } else {
    s.WriteLn("    1 = Nadel_9 (Abstand 24/216 Zoll)   2 = Nadel_9 (Abstand 21/216 Zoll)");
    s.WriteLn("    3 = Nadel24   8 = HPLaser   9 = HP_Jet   0 = NOPrint (kein Drucker)");
  }
  s.Write("    Ihre Wahl :  ");
  const common::Taste taste = common::TasteLesen(k.p);
  z.CH = taste.erweitert() ? 0 : common::Gross(taste.code);
  const Drucker& d = DruckerZurTaste(z.CH);
  z.DRUCKGRAFIK = d.grafik;
  z.ZEILENABSTAND = d.zeilenabstand;
  z.NORMABSTAND = d.normabstand;
  z.PRINTERRESET = d.reset;
  z.DRUCKER_ART = d.art;
  s.Write(z.DRUCKER_ART);
  s.WriteLn();
  for (const std::string* zeile : {&z.DRUCKGRAFIK, &z.ZEILENABSTAND, &z.NORMABSTAND, &z.PRINTERRESET, &z.DRUCKER_ART})
    datei.Zeile(*zeile);
}

void MONITOR(Kontext& k, IniDatei& datei) {
  plattform::Konsole& s = k.p.text;
  s.GotoXY(2, 23);
  s.WriteLn("Darstellung in Farbe oder Monochrom  F/M ? ");
  // WriteLn has left the row, so the cursor goes back to it for the answer.
  s.GotoXY(74, 23);
  k.setup.CH = TasteAus(k, "FM");
  s.Write(static_cast<char>(k.setup.CH));
  // "Mono " is padded to the five characters of "Color".
  datei.Zeile(k.setup.CH == 'F' ? "Color" : "Mono ");
}

void SETUP(Kontext& k) {
  plattform::Konsole& s = k.p.text;
  Zustand& z = k.setup;
  IniDatei datei(k.p.Dateien(), k.p.DateiImOrdner("NB4.INI"), std::string(NEUE_DATEI));
  z.ENDE = false;
  do {
    s.TextColor(15);
    s.TextBackground(1);
    s.ClrScr();
    s.WriteLn("Setup-Programm für NACHTBLICK 4.0"_cp);
    s.WriteLn();
    if (!datei.Anlegen()) AnlegenFehlgeschlagen(k);
    BEOBACHTUNGSORTE(k, datei);
    WELCHER_DRUCKER(k, datei);
    MONITOR(k, datei);
    s.GotoXY(45, 25);
    s.Write("Alles korrekt    J/N   ?     ");
    z.CH = TasteAus(k, "JN");
    z.ENDE = z.CH == 'J';
  } while (!z.ENDE);

  k.p.Randomize();
  for (int n = 0; n < 5; ++n) {
    z.ZUFALLSZAHL = FormatGanz(k.p.Random(9999), common::ZUFALL.breite);
    datei.Zeile(z.ZUFALLSZAHL);
  }
  datei.Zeile(SCHLUSSZEILE);
  const Uebernahme uebernahme = datei.Uebernehmen();
  if (uebernahme == Uebernahme::Fehlgeschlagen) {
    s.ClrScr();
    AnlegenFehlgeschlagen(k);
  }

  s.ClrScr();
  s.GotoXY(3, 3);
  // The page starts nb4 itself after the key that ends setup.
  s.WriteLn(k.p.InDerSeite() ? "   Der NACHTBLICK startet jetzt mit einer beliebigen Taste."
                             : "   Bitte starten Sie den NACHTBLICK jetzt mit   NB4  <RETURN>");
  s.WriteLn();
  if (uebernahme == Uebernahme::ErsetztOrdnerUngesichert) OrdnerHinweis(k);
  k.p.Halt(0, plattform::Halten::BisTaste);
}

}  // namespace setup
