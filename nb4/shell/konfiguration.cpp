#include "nb4/shell/konfiguration.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/zahlen.h"
#include "platform/cp437.h"

namespace nb4::shell {
namespace {

constexpr char DATEIENDE = 26;  // the end-of-file mark of a text file
constexpr std::size_t TEXT = 11, DRUCKER = 3, DRUCKERTYP = 7, BILDSCHIRM = 5;  // characters read

// Lines of a text file ending in CR LF (a lone CR or LF ends one too). Past
// the end, and from an end-of-file mark on, every line is empty.
class TextDatei {
 public:
  explicit TextDatei(std::string_view inhalt) : rest_(inhalt) {}

  // The first `hoechstens` characters of the next line; the rest is skipped.
  std::string Zeile(std::size_t hoechstens) {
    std::size_t ende = 0;
    while (ende < rest_.size() && rest_[ende] != '\r' && rest_[ende] != '\n' && rest_[ende] != DATEIENDE)
      ++ende;
    std::string zeile(rest_.substr(0, std::min(ende, hoechstens)));
    if (ende < rest_.size() && rest_[ende] == '\r') ++ende;
    if (ende < rest_.size() && rest_[ende] == '\n') ++ende;
    rest_.remove_prefix(ende);
    return zeile;
  }

 private:
  std::string_view rest_;
};

bool Reell(const std::string& text) { return common::ReelleZahl(text).fehler == 0; }
bool Ganz(const std::string& text) { return common::GanzeZahl(text).fehler == 0; }

// One place: name, longitude, latitude, zone difference; false at the first
// number that does not convert.
bool OrtLesen(TextDatei& datei, std::string& name, std::string& laenge, std::string& breite,
              std::string& zone) {
  name = datei.Zeile(TEXT);
  laenge = datei.Zeile(TEXT);
  if (!Reell(laenge)) return false;
  breite = datei.Zeile(TEXT);
  if (!Reell(breite)) return false;
  zone = datei.Zeile(TEXT);
  return Ganz(zone);
}

void DateiFehlt(Kontext& k) {
  plattform::Konsole& t = k.p.text;
  t.ClrScr();
  t.GotoXY(3, 3);
  t.Write("Die Datei \"NB4.INI wurde nicht gefunden.");
  t.GotoXY(3, 5);
  t.Write("Bitte führen Sie zunächst SETUP.EXE aus.   Der NACHTBLICK wurde beendet."_cp);
  t.GotoXY(3, 8);
  t.Write("Um SETUP zu starten, tippen Sie jetzt bitte \"setup\" ein und drücken"_cp);
  t.GotoXY(3, 9);
  t.Write("danach die Eingabetaste.");
  t.GotoXY(1, 15);
  k.p.Halt(0, plattform::Halten::Meldung);
}

void DATEI_DEFEKT(Kontext& k) {
  plattform::Konsole& t = k.p.text;
  t.ClrScr();
  t.GotoXY(6, 10);
  t.WriteLn("Die Datei NB4.INI ist defekt. Bitte starten Sie SETUP.EXE.");
  t.WriteLn();
  t.Write("         Das Programm wurde beendet.");
  t.GotoXY(1, 20);
  k.p.Halt(0, plattform::Halten::Meldung);
}

}  // namespace

bool KundenDatenAuswerten(Zustand& s, std::string_view inhalt) {
  TextDatei datei(inhalt);
  if (!OrtLesen(datei, s.ORTS_NAME_1, s.ORTS_LAENGE_1, s.ORTS_BREITE_1, s.UTC_DIFF_1)) return false;
  if (!OrtLesen(datei, s.ORTS_NAME_2, s.ORTS_LAENGE_2, s.ORTS_BREITE_2, s.UTC_DIFF_2)) return false;
  s.DRUCKGRAFIK = datei.Zeile(DRUCKER);
  s.ZEILENABSTAND = datei.Zeile(DRUCKER);
  s.NORMABSTAND = datei.Zeile(DRUCKER);
  s.PRINTERRESET = datei.Zeile(DRUCKER);
  s.DRUCKER_ART = datei.Zeile(DRUCKERTYP);
  s.MONITOR = datei.Zeile(BILDSCHIRM);
  return true;
}

void KUNDEN_DATEN_LESEN(Kontext& k) {
  const std::string name = k.p.DateiImOrdner("NB4.INI");
  std::error_code fehler;
  std::ifstream datei;
  if (std::filesystem::is_regular_file(name, fehler)) datei.open(name, std::ios::binary);
  if (!datei.is_open()) DateiFehlt(k);
  std::stringstream inhalt;
  inhalt << datei.rdbuf();
  if (!KundenDatenAuswerten(k.shell, inhalt.str())) DATEI_DEFEKT(k);
}

}  // namespace nb4::shell
