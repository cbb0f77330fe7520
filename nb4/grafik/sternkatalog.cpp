#include "nb4/grafik/sternkatalog.h"

#include <array>
#include <cctype>
#include <utility>

#include "common/text.h"
#include "nb4/astro/praezession.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"
#include "platform/tabelle.h"
#include "platform/tasten.h"
#include "platform/textdatei.h"

namespace nb4::grafik {
namespace {

constexpr std::string_view DATEINAME = "sterne.dat";
constexpr std::size_t GELESENE_SPALTEN = 40;  // the rest of a line is skipped
constexpr std::size_t NAME_SPALTEN = 9;       // columns 1-9 are the NAME, kept as they are
constexpr int16_t LETZTER_STERN = 3343;       // lines 2 to 3344 are linked; line 3345 is only checked
// A catalogue line is short; a file far larger than 3345 of them (an endless
// line, say) is read no further, and the lines past that count as missing.
constexpr plattform::LeseGrenzen GRENZEN = {plattform::ZEILENLAENGE, plattform::GROSSE_TEXTDATEI, true};

// The numeric fields of a star line in line order, with first column (1-based) and width.
enum Feld { F_REKT, F_DEKL, F_MAGN, F_SIN, F_COS, F_REKT_NEU, FELDER };
constexpr std::pair<std::size_t, std::size_t> SPALTEN[FELDER] = {{10, 4}, {14, 5}, {19, 3}, {22, 3}, {25, 3}, {28, 3}};

bool KannGeoeffnetWerden(const std::string& pfad) { return plattform::TextDatei().Oeffnen(pfad); }

ZEIGER NeuerStern(Zustand& s) {
  s.STERN_KNOTEN.push_back(std::make_unique<STERN>());
  return s.STERN_KNOTEN.back().get();
}

// The format error screen; the last star read without fault is at P1 and has number I.
[[noreturn]] void STERNDATEI_FEHLER(Kontext& k, const std::string& zeile) {
  plattform::Konsole& t = k.p.text;
  GRAPHIK_AUS(k);
  t.ClrScr();
  t.GotoXY(10, 3);
  t.Write("Fehler bei der Datei STERNE.DAT !");
  t.GotoXY(10, 6);
  t.Write("Stern-Nummer     =   ");
  t.Write(static_cast<long>(k.grafik.I), 0);
  t.GotoXY(10, 8);
  t.Write("Stern-Name       =   ");
  t.Write(k.grafik.P1->NAME);
  t.GotoXY(10, 10);
  t.Write("Daten   =   ");
  t.Write(zeile);
  t.GotoXY(10, 14);
  t.Write("Jeder Tastendruck beendet das Programm !");
  while (k.p.ReadKey() == '[') {
  }
  k.p.Halt(0, plattform::Halten::GeleseneMeldung);
}

// The loader cannot open the file that DATEI_TESTEN found.
[[noreturn]] void DATEI_NICHT_LESBAR(Kontext& k) {
  plattform::Konsole& t = k.p.text;
  GRAPHIK_AUS(k);
  t.ClrScr();
  t.GotoXY(10, 10);
  t.Write("Die Datei Sterne.dat muß sich ohne Änderungen im "_cp);
  t.GotoXY(10, 12);
  t.Write("gleichen Verzeinis wie der NACHTBLICK befinden !");
  t.GotoXY(10, 15);
  t.Write("Bitte Korrigieren und neu starten !");
  t.WriteLn();
  t.WriteLn();
  t.WriteLn();
  k.p.Halt(0, plattform::Halten::Meldung);  // the message stays until a key
}

// Reads the six numbers of a star line into `stern`; false when a field does not convert.
bool ZahlenLesen(const std::string& zeile, STERN& stern) {
  plattform::Tabelle<int16_t, FELDER> wert{};
  for (int f = 0; f < FELDER; ++f) {
    const auto [spalte, breite] = SPALTEN[f];
    const auto zahl = ZahlDerSterndatei(spalte - 1 < zeile.size() ? zeile.substr(spalte - 1, breite) : std::string());
    if (!zahl) return false;
    wert[f] = *zahl;
  }
  const auto byte = [](int16_t w) { return static_cast<int8_t>(static_cast<uint8_t>(w & 0xFF)); };  // the low 8 bits
  stern.REKT = wert[F_REKT];
  stern.DEKL = wert[F_DEKL];
  stern.MAGN = byte(wert[F_MAGN]);
  stern.SIN = byte(wert[F_SIN]);
  stern.COS = byte(wert[F_COS]);
  stern.REKT_NEU = wert[F_REKT_NEU];
  stern.RICHTUNG_2000 = astro::EinheitsVektor({stern.REKT / 100.0, stern.DEKL / 100.0});
  return true;
}

// Red screen of a missing catalogue, then the answer: Return or "Q".
uint8_t FehlendeDateiMelden(Kontext& k) {
  plattform::Konsole& t = k.p.text;
  t.TextBackground(common::ROT);
  t.TextColor(common::GELB);
  const std::pair<int, const char*> zeilen[] = {
      {8, "Wenn Sie den NACHTBLICK von einem Disketten-Laufwerk gestartet"},
      {9, "haben, legen Sie jetzt bitte die Daten-Diskette in dieses Lauf-"},
      {10, "werk und drücken danach <RETURN> !"},
      {12, "Wenn Sie mit einer Festplatte arbeiten, sorgen Sie bitte dafür,"},
      {13, "daß sich die Dateien NB.EXE und STERNE.DAT zusammen im aktuellen"},
      {14, "Verzeichnis befinden. In diesem Fall beenden Sie das Programm"},
      {15, "jetzt, kopieren die beiden Dateien in ein Unterverzeichnis Ihrer"},
      {16, "Festplatte und starten dann den NACHTBLICK neu !"}};
  t.GotoXY(10, 6);
  t.Write("Die Datei Sterne.dat wurde nicht gefunden.");
  for (const auto& [zeile, text] : zeilen) {
    t.GotoXY(5, zeile);
    t.Write(plattform::Utf8ZuCp437(text));
  }
  t.TextColor(common::WEISS);
  t.GotoXY(5, 22);
  t.Write("Weiter = <RETURN>" + std::string(25, ' ') + "Beenden = \"Q\"");
  for (;;) {
    const uint8_t taste = k.p.ReadKey();
    if (taste == plattform::taste::ERWEITERT) {
      k.p.ReadKey();  // an extended key is one key, whatever its scan code
      continue;
    }
    if (taste == plattform::taste::ENTER || std::toupper(taste) == 'Q')
      return static_cast<uint8_t>(std::toupper(taste));
  }
}

}  // namespace

std::optional<int16_t> ZahlDerSterndatei(std::string_view feld) {
  std::size_t i = feld.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  bool negativ = false;
  if (feld[i] == '+' || feld[i] == '-') negativ = feld[i++] == '-';
  const bool hex = i < feld.size() && feld[i] == '$';
  if (hex) ++i;
  if (i == feld.size()) return std::nullopt;
  int32_t wert = 0;
  for (; i < feld.size(); ++i) {
    const unsigned char z = static_cast<unsigned char>(feld[i]);
    if (hex ? !std::isxdigit(z) : !std::isdigit(z)) return std::nullopt;
    const int ziffer = std::isdigit(z) ? z - '0' : std::toupper(z) - 'A' + 10;
    wert = wert * (hex ? 16 : 10) + ziffer;
    if (wert > (hex ? 0xFFFF : 32768)) return std::nullopt;
  }
  if (hex) wert = static_cast<int16_t>(static_cast<uint16_t>(wert));  // $FFFF is -1
  if (negativ) wert = -wert;
  if (wert < INT16_MIN || wert > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(wert);
}

std::optional<std::string> SternDateiFinden(const Kontext& k) {
  for (const std::string& ordner : {std::string("."), k.grafik.DATENORDNER}) {
    const std::string pfad = k.p.DateiImOrdner(DATEINAME, ordner);
    if (KannGeoeffnetWerden(pfad)) return pfad;
  }
  return std::nullopt;
}

void DATEI_TESTEN(Kontext& k) {
  for (;;) {
    k.p.text.ClrScr();
    if (SternDateiFinden(k)) return;
    const uint8_t antwort = FehlendeDateiMelden(k);
    const bool da = SternDateiFinden(k).has_value();
    if (antwort == 'Q') k.p.Halt(0);
    if (da) return;
  }
}

void STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(Kontext& k) {
  plattform::TextDatei datei;
  const auto pfad = SternDateiFinden(k);
  if (!pfad || !datei.Oeffnen(*pfad, GRENZEN)) DATEI_NICHT_LESBAR(k);
  SterneLesen(k, datei);
}

void SterneLesen(Kontext& k, plattform::TextDatei& datei) {
  Zustand& s = k.grafik;
  s.WURZEL = s.P1 = NeuerStern(s);
  s.I = 1;
  s.WURZEL->NAME = datei.ZeileLesen(GELESENE_SPALTEN).substr(0, NAME_SPALTEN);

  for (bool erste = true;; erste = false) {
    ZEIGER neu = NeuerStern(s);
    const std::string zeile = datei.ZeileLesen(GELESENE_SPALTEN);
    neu->NAME = zeile.substr(0, NAME_SPALTEN);
    if (!ZahlenLesen(zeile, *neu)) STERNDATEI_FEHLER(k, zeile);
    if (!erste) {
      if (s.I == LETZTER_STERN) break;
      ++s.I;
    }
    // The star is good: linked behind P1.
    s.P1->NAECHSTER = neu;
    s.P1 = neu;
  }
}

void SterneLesen(Kontext& k, std::string_view inhalt) {
  plattform::TextDatei datei(inhalt, GRENZEN);
  SterneLesen(k, datei);
}

}  // namespace nb4::grafik
