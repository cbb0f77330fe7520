#pragma once
// Polynomials of the exact theory's fundamental arguments.
#include <array>
#include <cstddef>

namespace nb4::astro::genau {

// Given: the coefficients from the constant term up and the argument.
// Returned: the polynomial's value, by Horner's scheme.
template <std::size_t N>
double Polynom(const std::array<double, N>& c, double t) {
  double wert = 0;
  for (auto k = c.rbegin(); k != c.rend(); ++k) wert = wert * t + *k;
  return wert;
}

}  // namespace nb4::astro::genau
