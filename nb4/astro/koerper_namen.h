#pragma once
// The names of the bodies of the result tables.
#include <cstdint>
#include <string_view>

#include "platform/tabelle.h"

namespace nb4::astro {

// The indices of the result tables: 1 the Sun, 2..9 Mercury to Pluto, then
// the Moon and a fixed star.
inline constexpr int16_t SONNE_INDEX = 1, MOND_INDEX = 10, FIXSTERN_INDEX = 11;

// Names of the bodies by the index I, each 10 characters.
inline constexpr plattform::Tabelle<std::string_view, 12> PLANET = {
    "",           "Sonne     ", "Merkur    ", "Venus     ", "Mars      ", "Jupiter   ",
    "Saturn    ", "Uranus    ", "Neptun    ", "Pluto     ", "Mond      ", "Fix-Stern "};

}  // namespace nb4::astro
