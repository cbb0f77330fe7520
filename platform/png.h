#pragma once
#include <string>
#include <vector>

#include "platform/bild.h"

namespace plattform {

// Writes `bild` as an 8-bit indexed PNG with its palette; false on a write error.
bool SchreibePng(const std::string& pfad, const Bild& bild);
// Writes `hoehe` rows of `breite` colours as an RGB PNG; false on a write error.
bool SchreibePngRgb(const std::string& pfad, int breite, int hoehe, const std::vector<Rgb>& pixel);

}  // namespace plattform
