/*
 * Subtracts the load base that dladdr reports, so a place stays the same wherever the file is
 * loaded.
 */
#include "platform/laufzeit.h"

#include <dlfcn.h>

namespace plattform {

Fehlerstelle StelleVon(const void* adresse) {
  uintptr_t relativ = reinterpret_cast<uintptr_t>(adresse);
  Dl_info info{};
  if (dladdr(adresse, &info) != 0 && info.dli_fbase) relativ -= reinterpret_cast<uintptr_t>(info.dli_fbase);
  return {static_cast<uint16_t>(relativ >> 16), static_cast<uint16_t>(relativ)};
}

// The noinline in the declaration keeps this return address that of RunError's caller.
void RunError(int nummer) { throw Laufzeitfehler{nummer, StelleVon(__builtin_return_address(0))}; }

}  // namespace plattform
