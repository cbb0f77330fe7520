#pragma once
// Turns as 3 x 3 matrices, for passes that turn many directions by one and
// the same rotation.
#include "nb4/astro/transformation.h"

namespace nb4::astro {

inline double Skalarprodukt(const Vektor& a, const Vektor& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A turn as its matrix, by rows, applied to column vectors.
struct Drehung {
  Vektor x, y, z;
};

inline Vektor Angewandt(const Drehung& d, const Vektor& v) {
  return {Skalarprodukt(d.x, v), Skalarprodukt(d.y, v), Skalarprodukt(d.z, v)};
}

// The turn b, then a: each row of the product combines the rows of b.
inline Drehung Nacheinander(const Drehung& a, const Drehung& b) {
  const auto zeile = [&b](const Vektor& r) {
    return Vektor{r.x * b.x.x + r.y * b.y.x + r.z * b.z.x, r.x * b.x.y + r.y * b.y.y + r.z * b.z.y,
                  r.x * b.x.z + r.y * b.y.z + r.z * b.z.z};
  };
  return {zeile(a.x), zeile(a.y), zeile(a.z)};
}

}  // namespace nb4::astro
