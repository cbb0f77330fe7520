/*
 * Replaces the run-time's heap error and exit procedures with screens that explain the failure in
 * text mode. FEHLERBEHANDLUNG_EINRICHTEN hooks both in and saves the earlier exit procedure, which
 * ALLGEMEINER_FEHLER puts back when the program ends.
 */
#include "nb4/shell/fehlerbehandlung.h"

#include <string_view>
#include <utility>

#include "common/text.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"

namespace nb4::shell {
namespace {

// The views are used up before the call returns, so temporary strings may be passed.
void Zeilen(plattform::Konsole& text, std::initializer_list<std::string_view> zeilen) {
  for (const std::string_view zeile : zeilen) text.WriteLn(zeile);
}

}  // namespace

void HEAPFEHLER(Kontext& k) {
  plattform::Konsole& text = k.p.text;
  k.p.grafik.RestoreCrtMode();
  // The mode was switched back directly, not through GRAPHIK_AUS, so the flag is cleared by hand.
  k.grafik.GRAPHIK_AN = false;
  text.GotoXY(4, 5);
  text.WriteLn("Zu wenig Speicherplatz !  ");
  Zeilen(text, {"", "  Beenden Sie eine andere Anwendung (auch resident) und", "  starten Sie den NACHTBLICK neu !", "",
                "  Das Programm wurde beendet !"});
  common::CURSOR_EIN(k.p, k.text);
  k.p.Halt(0, plattform::Halten::Meldung);
}

void ALLGEMEINER_FEHLER(Kontext& k) {
  const plattform::Laufzeit& l = k.p.laufzeit;
  // Without an error location the ending is an ordinary one, and only the exit procedure is put
  // back.
  if (l.ErrorAddr) {
    plattform::Konsole& text = k.p.text;
    k.p.Sound(440);
    k.p.Delay(200);
    k.p.NoSound();
    // Text mode has to be back before the error screen is written.
    grafik::GRAPHIK_AUS(k);
    text.ClrScr();
    text.GotoXY(5, 3);
    text.WriteLn("Was NIE passieren dürfte.... "_cp);
    Zeilen(text, {"", "    ein Laufzeitfehler ist aufgetreten !", "", ""});
    const auto zahl = [&](std::string_view name, long wert) {
      text.Write(name);
      text.Write(wert, 0);
      text.WriteLn();
    };
    zahl("  Fehlernummer             :  ", l.ExitCode);
    zahl("  Fehlerstelle  (Segment)  :  ", l.ErrorAddr->segment);
    zahl("  Fehlerstelle  (Offset)   :  ", l.ErrorAddr->offset);
    Zeilen(text, {"", "  Bitte notieren Sie diese Werte und schicken Sie sie mit",
                  "  einer moeglichst genauen Beschreibung, an welcher Stelle des",
                  "  Programms und nach welchen voraufgegangenen Aktionen der",
                  "  Fehler augetreten ist, an meine Anschrift. Ich werde mich",
                  "  bemühen, den Fehler zu korrigieren und Ihnen eine ver-"_cp,
                  "  besserte Fassung des NACHTBLICKS zusenden !", "",
                  "  Im Moment hilft nur noch ein Neustart des Programms.....", "", ""});
    text.GotoXY(10, 22);
    common::CURSOR_EIN(k.p, k.text);
  }
  k.p.laufzeit.ExitProc = k.shell.ALT_EXIT;
}

void FEHLERBEHANDLUNG_EINRICHTEN(Kontext& k) {
  plattform::Laufzeit& laufzeit = k.p.laufzeit;
  // Both handlers hold k by reference, so k must outlive them.
  laufzeit.HeapError = [&k] { HEAPFEHLER(k); };
  // Saved before the next line overwrites it; in the reverse order ALT_EXIT would hold
  // ALLGEMEINER_FEHLER itself.
  k.shell.ALT_EXIT = std::move(laufzeit.ExitProc);
  laufzeit.ExitProc = [&k] { ALLGEMEINER_FEHLER(k); };
}

}  // namespace nb4::shell
