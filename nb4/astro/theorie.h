#pragma once
// Which theory computes the sky: the program's own formulas (the default) or
// the exact one of the modern series, chosen by the user.
namespace nb4::astro {

enum class Theorie { Klassisch, Genau };

}  // namespace nb4::astro
