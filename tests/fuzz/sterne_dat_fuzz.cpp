// libFuzzer target: the loader of STERNE.DAT on any bytes, on a headless
// platform. A catalogue that does not load ends through its error screen
// (the program's end is an exception here); one that loads holds the header
// and 3343 stars.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "nb4/grafik/sternkatalog.h"
#include "nb4/kontext.h"
#include "platform/headless.h"
#include "platform/plattform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  plattform::HeadlessOptionen optionen;
  optionen.tasten = "x";  // the key that closes the error screen
  plattform::Plattform p(std::make_unique<plattform::HeadlessBackend>(optionen));
  auto k = std::make_unique<nb4::Kontext>(p);
  try {
    nb4::grafik::SterneLesen(*k, std::string_view(reinterpret_cast<const char*>(daten), groesse));
  } catch (const plattform::ProgrammEnde& ende) {
    if (ende.code != 0) std::abort();
    return 0;
  }
  int sterne = 0;
  for (nb4::grafik::ZEIGER s = k->grafik.WURZEL->NAECHSTER; s; s = s->NAECHSTER) ++sterne;
  if (sterne != 3343) std::abort();
  return 0;
}
