#pragma once
#include <string>

#include "platform/bild.h"

namespace plattform {

// Writes `bild` as an 8-bit indexed PNG with its palette; false on a write error.
bool SchreibePng(const std::string& pfad, const Bild& bild);

}  // namespace plattform
