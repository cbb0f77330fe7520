#pragma once
#include <string>
#include <vector>

#include "nb4/kontext.h"

namespace nb4::shell {

// The main program: start-up, the input and menu loops, the end.
void NB_2(Kontext& k, const std::vector<std::string>& argumente);

}  // namespace nb4::shell
