#pragma once
// A fixed table indexed with the signed counters the program works with: the
// body index I (1 Sun .. 11 fixed star, entry 0 unused), star and row numbers.
// Everything else is std::array's; an index is never negative where it is used.
#include <array>
#include <cstddef>

namespace plattform {

template <typename T, std::size_t N>
struct Tabelle : std::array<T, N> {
  constexpr T& operator[](int k) { return std::array<T, N>::operator[](static_cast<std::size_t>(k)); }
  constexpr const T& operator[](int k) const { return std::array<T, N>::operator[](static_cast<std::size_t>(k)); }
};

}  // namespace plattform
