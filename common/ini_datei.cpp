#include "common/ini_datei.h"

#include <filesystem>

namespace common {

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
  fehler_ = false;
  datei_ = dateien_.AnlegenOhneNamen(std::filesystem::path(neu_).parent_path().string());
  benannt_ = datei_ < 0;
  if (benannt_) datei_ = dateien_.Anlegen(neu_);
  // The name it gets in the end must be free, or that fails now rather than
  // after the whole dialog.
  if (!benannt_ && !dateien_.NameFreimachen(neu_)) Schliessen();
  return datei_ >= 0;
}

void IniDatei::Zeile(std::string_view text) {
  if (datei_ < 0 || !dateien_.Schreiben(datei_, std::string(text) + "\r\n")) fehler_ = true;
}

bool IniDatei::Uebernehmen() {
  if (datei_ < 0 || !dateien_.Sichern(datei_)) fehler_ = true;
  if (!fehler_ && !benannt_) fehler_ = !dateien_.NameFreimachen(neu_) || !dateien_.Benennen(datei_, neu_);
  Schliessen();
  if (fehler_ || !dateien_.Umbenennen(neu_, ziel_)) return false;
  uebernommen_ = true;
  return dateien_.OrdnerSichern(ziel_);
}

}  // namespace common
