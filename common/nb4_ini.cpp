/*
 * Checks one NB4.INI line against its IniZeile; text and unread lines pass unseen.
 */
#include "common/nb4_ini.h"

#include "common/zahlen.h"

namespace common {

bool IniZeileGueltig(const IniZeile& zeile, std::string_view text) {
  if (zeile.art != IniArt::REELL && zeile.art != IniArt::GANZ) return true;
  const bool reell = zeile.art == IniArt::REELL;
  const Umwandlung zahl = reell ? ReelleZahl(text) : GanzeZahl(text);
  // Range alone is not enough for dd.mm: 48.75 lies within BREITE's -90 to 90 but has 75 minutes.
  return zahl.fehler == 0 && zahl.wert >= zeile.kleinste && zahl.wert <= zeile.groesste &&
         (!reell || MinutenGueltig(zahl.wert));
}

}  // namespace common
