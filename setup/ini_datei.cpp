/*
 * Gathers every failure in fehler_, so callers write lines without checking; Uebernehmen renames
 * only when none occurred, and otherwise the destructor removes the new file.
 */
#include "setup/ini_datei.h"

namespace setup {

IniDatei::~IniDatei() {
  if (uebernommen_) return;
  Schliessen();
  dateien_.Entfernen(neu_);
}

void IniDatei::Schliessen() {
  if (datei_ >= 0 && !dateien_.Schliessen(datei_)) fehler_ = true;
  datei_ = -1;
}

bool IniDatei::Anlegen() {
  Schliessen();
  // Reset after Schliessen, which may set it, so errors of a rejected round do not block the next.
  fehler_ = false;
  datei_ = dateien_.Anlegen(neu_);
  return datei_ >= 0;
}

void IniDatei::Zeile(std::string_view text) {
  if (datei_ < 0 || !dateien_.Schreiben(datei_, std::string(text) + "\r\n")) fehler_ = true;
}

bool IniDatei::Uebernehmen() {
  if (datei_ < 0 || !dateien_.Sichern(datei_)) fehler_ = true;
  Schliessen();
  if (fehler_ || !dateien_.Umbenennen(neu_, ziel_)) return false;
  uebernommen_ = true;
  return dateien_.OrdnerSichern(ziel_);
}

}  // namespace setup
