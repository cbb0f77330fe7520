/*
 * Copies the constant city table into a fresh place list, with all names brought to equal width.
 */
#include "nb4/shell/orte.h"

#include "platform/tabelle.h"

namespace nb4::shell {

std::string NameAufElf(std::string_view name) {
  // Longer names are cut here; "Oslo" then gains seven blanks.
  std::string elf(name.substr(0, 11));
  elf.resize(11, ' ');
  return elf;
}

plattform::Tabelle<Ort, ORTE_IN_DER_LISTE + 1> OrtsListeVorgabe() {
  plattform::Tabelle<Ort, ORTE_IN_DER_LISTE + 1> liste;
  // The 46 cities end at 48, the last index; entry 0 is not written.
  int n = 3;  // after the two places of NB4.INI
  for (const Stadt& s : STAEDTE)
    liste[n++] = {NameAufElf(s.name), std::string(s.zone), std::string(s.breite), std::string(s.laenge)};
  return liste;
}

}  // namespace nb4::shell
