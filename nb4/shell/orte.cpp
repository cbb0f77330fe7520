#include "nb4/shell/orte.h"

namespace nb4::shell {

std::string NameAufElf(std::string_view name) {
  std::string elf(name.substr(0, 11));
  elf.resize(11, ' ');
  return elf;
}

std::array<Ort, ORTE_IN_DER_LISTE + 1> OrtsListeVorgabe() {
  std::array<Ort, ORTE_IN_DER_LISTE + 1> liste;
  for (std::size_t n = 0; n < STAEDTE.size(); ++n) {
    const Stadt& s = STAEDTE[n];
    liste[n + 3] = {NameAufElf(s.name), std::string(s.zone), std::string(s.breite), std::string(s.laenge)};
  }
  return liste;
}

}  // namespace nb4::shell
