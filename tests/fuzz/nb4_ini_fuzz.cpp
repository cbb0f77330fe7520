// libFuzzer target: the reader of NB4.INI on any bytes. Besides crashes and
// sanitizer reports it stops on a file accepted with a number out of range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/nb4_ini.h"
#include "nb4/shell/konfiguration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  nb4::shell::Zustand s;
  const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
  if (!nb4::shell::KundenDatenAuswerten(s, inhalt)) return 0;
  const std::string* zahlen[] = {&s.ORTS_LAENGE_1, &s.ORTS_BREITE_1, &s.UTC_DIFF_1,
                                 &s.ORTS_LAENGE_2, &s.ORTS_BREITE_2, &s.UTC_DIFF_2};
  constexpr std::size_t ZEILE[] = {1, 2, 3, 5, 6, 7};  // their lines, from 0
  for (std::size_t n = 0; n < 6; ++n)
    if (!common::IniZeileGueltig(common::NB4_INI[ZEILE[n]], *zahlen[n]) || zahlen[n]->size() > 11) std::abort();
  return 0;
}
