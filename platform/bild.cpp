/*
 * Finds the band of rows that differ between two pictures, comparing whole rows from the top and
 * then from the bottom.
 */
#include "platform/bild.h"

#include <cstring>

namespace plattform {

Zeilenbereich GeaenderteZeilen(const Bild& neu, const Bild& alt) {
  if (std::memcmp(neu.palette.data(), alt.palette.data(), sizeof neu.palette) != 0) return {0, BILD_HOEHE};
  const auto gleich = [&](int y) {
    return std::memcmp(&neu.pixel[PixelStelle(0, y)], &alt.pixel[PixelStelle(0, y)], BILD_BREITE) == 0;
  };
  // Equal pictures end as the empty range {350, 350}.
  Zeilenbereich z{0, BILD_HOEHE};
  while (z.von < z.bis && gleich(z.von)) ++z.von;
  while (z.bis > z.von && gleich(z.bis - 1)) --z.bis;
  return z;
}

}  // namespace plattform
