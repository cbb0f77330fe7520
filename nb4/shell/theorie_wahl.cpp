/*
 * Keeps the choice between the exact and the classic theory in a one-line file and switches it
 * from the menu.
 */
#include "nb4/shell/theorie_wahl.h"

#include <string>

#include "common/ini_datei.h"
#include "common/text.h"
#include "nb4/kontext.h"
#include "platform/textdatei.h"

namespace nb4::shell {
namespace {

constexpr std::string_view GENAU = "GENAU";
constexpr std::string_view KLASSISCH = "KLASSISCH";

}  // namespace

astro::Theorie TheorieLesen(const plattform::Plattform& p) {
  plattform::TextDatei datei;
  if (!datei.Oeffnen(p.DateiImOrdner(THEORIE_DATEI), {.zeilenlaenge = 16, .hoechstens_bytes = 256}))
    return astro::Theorie::Klassisch;
  // The comparison is exact, so a line such as "genau" in small letters gives the classic theory.
  return datei.ZeileLesen() == GENAU ? astro::Theorie::Genau : astro::Theorie::Klassisch;
}

bool TheorieSchreiben(plattform::Plattform& p, astro::Theorie theorie) {
  const std::string ziel = p.DateiImOrdner(THEORIE_DATEI);
  common::IniDatei datei(p.Dateien(), ziel, ziel + ".neu");
  if (!datei.Anlegen()) return false;
  datei.Zeile(theorie == astro::Theorie::Genau ? GENAU : KLASSISCH);
  // Every outcome except Fehlgeschlagen counts as remembered.
  return datei.Uebernehmen() != common::Uebernahme::Fehlgeschlagen;
}

void THEORIE_WECHSELN(Kontext& k) {
  astro::Zustand& a = k.astro;
  a.THEORIE = a.THEORIE == astro::Theorie::Genau ? astro::Theorie::Klassisch : astro::Theorie::Genau;
  // Makes the next MenueZeichnen compute the bodies with the new theory; without it the views
  // would show the old results.
  a.BERECHNET = false;
  if (!TheorieSchreiben(k.p, a.THEORIE)) common::FEHLER_KLICK(k.p, k.text);
}

}  // namespace nb4::shell
