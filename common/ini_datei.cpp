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

// The link and the rename follow each other without a step between: `neu`
// exists only for that moment.
bool IniDatei::Umbenannt() {
  if (!benannt_ && !(dateien_.NameFreimachen(neu_) && dateien_.Benennen(datei_, neu_))) return false;
  return dateien_.Umbenennen(neu_, ziel_);
}

Uebernahme IniDatei::Uebernehmen() {
  if (datei_ < 0 || !dateien_.Sichern(datei_)) fehler_ = true;
  uebernommen_ = !fehler_ && Umbenannt();
  // Written and synced before the move: an error of the close cannot take
  // anything from the file any more.
  Schliessen();
  if (!uebernommen_) return Uebernahme::Fehlgeschlagen;
  return dateien_.OrdnerSichern(ziel_) ? Uebernahme::Ersetzt : Uebernahme::ErsetztOrdnerUngesichert;
}

}  // namespace common
