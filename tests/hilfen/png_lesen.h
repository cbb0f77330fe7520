#pragma once
// Reads back the snapshots the headless backend writes (indexed 640 x 350,
// stored deflate blocks), so tests can check palette indices and colours.
#include <optional>
#include <string>

#include "platform/bild.h"

namespace testhilfen {

std::optional<plattform::Bild> LiesPng(const std::string& pfad);

}  // namespace testhilfen
