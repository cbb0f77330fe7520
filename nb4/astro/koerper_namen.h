#pragma once
// The names of the bodies of the result tables.
#include <string_view>

#include "platform/tabelle.h"

namespace nb4::astro {

// Names of the bodies by the index I, each 10 characters.
inline constexpr plattform::Tabelle<std::string_view, 12> PLANET = {
    "",           "Sonne     ", "Merkur    ", "Venus     ", "Mars      ", "Jupiter   ",
    "Saturn    ", "Uranus    ", "Neptun    ", "Pluto     ", "Mond      ", "Fix-Stern "};

}  // namespace nb4::astro
