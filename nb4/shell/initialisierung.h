#pragma once
// The console settings of the start-up.
#include <string_view>

#include "nb4/kontext.h"

namespace nb4::shell {

// Cursor off, no type-ahead, no Ctrl-Break check, and the background colour
// from the configuration's MONITOR entry: "Color" blue, "Mono " black, any
// other text leaves it as it is.
void INITIALISIERUNG(Kontext& k, std::string_view MONITOR);

}  // namespace nb4::shell
