#pragma once
// Directions as unit vectors and turns as 3 x 3 matrices, for passes that
// turn many places by one and the same rotation.
#include <array>

namespace nb4::astro {

// A direction: x towards the base circle's zero point, z towards its pole.
using Vektor = std::array<double, 3>;
// A turn as its matrix, rows by columns, applied to column vectors.
using Drehung = std::array<Vektor, 3>;

inline Vektor Angewandt(const Drehung& d, const Vektor& v) {
  Vektor w{};
  for (int i = 0; i < 3; ++i) w[i] = d[i][0] * v[0] + d[i][1] * v[1] + d[i][2] * v[2];
  return w;
}

// The turn b, then a.
inline Drehung Nacheinander(const Drehung& a, const Drehung& b) {
  Drehung c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  return c;
}

}  // namespace nb4::astro
