#pragma once
// Process-wide variables of this module, under their own names.

namespace nb4::ecliptic {

struct Zustand {};

}  // namespace nb4::ecliptic
