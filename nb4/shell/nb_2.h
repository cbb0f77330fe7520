#pragma once
#include <string>
#include <vector>

#include "nb4/kontext_vorwaerts.h"

namespace nb4::shell {

// The main program: start-up, the input and menu loops, the end.
void NB_2(Kontext& k, const std::vector<std::string>& argumente);

// The system date and time as the proposals of the first input dialog; the
// time as hh.mm (14:05 gives 14.05), seconds ignored.
void ZEIT_UND_DATUM_EINLESEN(Kontext& k);

}  // namespace nb4::shell
