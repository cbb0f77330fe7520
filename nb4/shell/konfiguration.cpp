#include "nb4/shell/konfiguration.h"

#include <array>

#include "common/nb4_ini.h"
#include "common/zahlen.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"
#include "platform/textdatei.h"

namespace nb4::shell {
namespace {

using common::NB4_INI;

// Where the main program keeps the lines it reads, in the order of the file.
constexpr std::array<std::string Zustand::*, common::INI_GELESEN> ZIELE = {
    &Zustand::ORTS_NAME_1, &Zustand::ORTS_LAENGE_1, &Zustand::ORTS_BREITE_1, &Zustand::UTC_DIFF_1,
    &Zustand::ORTS_NAME_2, &Zustand::ORTS_LAENGE_2, &Zustand::ORTS_BREITE_2, &Zustand::UTC_DIFF_2,
    &Zustand::DRUCKGRAFIK, &Zustand::ZEILENABSTAND, &Zustand::NORMABSTAND,   &Zustand::PRINTERRESET,
    &Zustand::DRUCKER_ART, &Zustand::MONITOR,
};

// Twenty short lines; a file far larger than that is read no further.
constexpr plattform::LeseGrenzen GRENZEN = {plattform::ZEILENLAENGE, std::size_t{64} * 1024, true};

// The lines in the order of the file; false at the first line that fails its check.
bool Auswerten(Zustand& s, plattform::TextDatei& datei) {
  for (std::size_t n = 0; n < ZIELE.size(); ++n) {
    std::string& ziel = s.*ZIELE[n];
    ziel = datei.ZeileLesen(NB4_INI[n].gelesen);
    if (!common::IniZeileGueltig(NB4_INI[n], ziel)) return false;
  }
  return true;
}

void DateiFehlt(Kontext& k) {
  plattform::Konsole& t = k.p.text;
  t.ClrScr();
  t.GotoXY(3, 3);
  t.Write("Die Datei \"NB4.INI wurde nicht gefunden.");
  t.GotoXY(3, 5);
  // The page starts setup itself, from the button it shows after the end.
  const bool seite = k.p.InDerSeite();
  t.Write(seite ? "Bitte führen Sie zunächst SETUP aus.   Der NACHTBLICK wurde beendet."_cp
                : "Bitte führen Sie zunächst SETUP.EXE aus.   Der NACHTBLICK wurde beendet."_cp);
  t.GotoXY(3, 8);
  t.Write(seite ? "Um SETUP zu starten, drücken Sie jetzt eine Taste und wählen"_cp
                : "Um SETUP zu starten, tippen Sie jetzt bitte \"setup\" ein und drücken"_cp);
  t.GotoXY(3, 9);
  t.Write(seite ? "danach \"Setup starten\"." : "danach die Eingabetaste.");
  t.GotoXY(1, 15);
  k.p.Halt(0, plattform::Halten::Meldung);
}

void DATEI_DEFEKT(Kontext& k) {
  plattform::Konsole& t = k.p.text;
  t.ClrScr();
  t.GotoXY(6, 10);
  t.WriteLn(k.p.InDerSeite() ? "Die Datei NB4.INI ist defekt. Bitte wählen Sie danach \"Setup starten\"."_cp
                             : "Die Datei NB4.INI ist defekt. Bitte starten Sie SETUP.EXE.");
  t.WriteLn();
  t.Write("         Das Programm wurde beendet.");
  t.GotoXY(1, 20);
  k.p.Halt(0, plattform::Halten::Meldung);
}

}  // namespace

bool KundenDatenAuswerten(Zustand& s, std::string_view inhalt) {
  plattform::TextDatei datei(inhalt, GRENZEN);
  return Auswerten(s, datei);
}

void KUNDEN_DATEN_LESEN(Kontext& k) {
  plattform::TextDatei datei;
  if (!datei.Oeffnen(k.p.DateiImOrdner("NB4.INI"), GRENZEN)) DateiFehlt(k);
  if (!Auswerten(k.shell, datei)) DATEI_DEFEKT(k);
}

}  // namespace nb4::shell
