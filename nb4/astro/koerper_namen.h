#pragma once
// The names of the bodies of the result tables.
#include <array>
#include <string_view>

namespace nb4::astro {

// Names of the bodies by the index I, each 10 characters.
inline constexpr std::array<std::string_view, 12> PLANET = {
    "",           "Sonne     ", "Merkur    ", "Venus     ", "Mars      ", "Jupiter   ",
    "Saturn    ", "Uranus    ", "Neptun    ", "Pluto     ", "Mond      ", "Fix-Stern "};

}  // namespace nb4::astro
