#pragma once
// The page for paper as a one-page PDF, for print queues that take PDF but
// not PNG.
#include <cstdint>
#include <vector>

#include "platform/drucker.h"

namespace plattform {

// One page as large as `seite` at `dpi` (in whole points), the picture as a
// 1-bit image: index 1 black, 0 white. Uncompressed.
std::vector<uint8_t> PdfDaten(const Papierseite& seite, int dpi);

}  // namespace plattform
