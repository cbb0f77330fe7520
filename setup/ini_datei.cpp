#include "setup/ini_datei.h"

#include <filesystem>

namespace setup {

IniDatei::~IniDatei() {
  if (uebernommen_) return;
  datei_.close();
  std::error_code fehler;
  if (std::filesystem::is_regular_file(neu_, fehler)) std::filesystem::remove(neu_, fehler);
}

bool IniDatei::Anlegen() {
  datei_.close();
  datei_.clear();
  datei_.open(neu_, std::ios::binary | std::ios::trunc);
  return datei_.is_open();
}

void IniDatei::Zeile(std::string_view text) {
  datei_ << text << "\r\n";
}

bool IniDatei::Uebernehmen() {
  datei_.close();
  if (datei_.fail()) return false;
  std::error_code fehler;
  std::filesystem::rename(neu_, ziel_, fehler);
  uebernommen_ = !fehler;
  return uebernommen_;
}

}  // namespace setup
