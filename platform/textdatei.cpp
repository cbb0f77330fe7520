#include "platform/textdatei.h"

namespace plattform {

namespace {
constexpr char STRG_Z = 0x1A;
}

bool TextDatei::Oeffnen(const std::string& pfad) {
  Schliessen();
  datei_.open(pfad, std::ios::binary);
  ende_ = !datei_.is_open();
  return datei_.is_open();
}

std::string TextDatei::ZeileLesen(std::size_t hoechstens) {
  std::string zeile;
  if (ende_ || !std::getline(datei_, zeile)) {
    ende_ = true;
    return {};
  }
  if (const std::size_t z = zeile.find(STRG_Z); z != std::string::npos) {
    zeile.resize(z);
    ende_ = true;
  }
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  if (zeile.size() > hoechstens) zeile.resize(hoechstens);
  return zeile;
}

void TextDatei::Schliessen() {
  if (datei_.is_open()) datei_.close();
  datei_.clear();
  ende_ = true;
}

}  // namespace plattform
