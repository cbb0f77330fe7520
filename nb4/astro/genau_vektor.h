#pragma once
// Vector arithmetic the exact theory shares.
#include <cmath>
#include <functional>

#include "nb4/astro/drehung.h"

namespace nb4::astro::genau {

// Given: a Julian date TT. Returned: a position, au.
using Vektorfunktion = std::function<Vektor(double jd_tt)>;

inline Vektor Kreuzprodukt(const Vektor& a, const Vektor& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Betrag(const Vektor& v) { return std::sqrt(Skalarprodukt(v, v)); }

inline Vektor Mal(double faktor, const Vektor& v) { return {faktor * v.x, faktor * v.y, faktor * v.z}; }

// The angle between two directions, radians, from the cross and the dot
// product: accurate near 0 and near pi.
inline double Zwischenwinkel(const Vektor& a, const Vektor& b) {
  return std::atan2(Betrag(Kreuzprodukt(a, b)), Skalarprodukt(a, b));
}

}  // namespace nb4::astro::genau
