#pragma once
// Turns as 3 x 3 matrices: the builders of the elementary turns, and the
// product for passes that turn many directions by one and the same rotation.
#include "nb4/astro/sinus_kosinus.h"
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

// The angle the other way round: sine negated, cosine kept (exactly).
inline SinCos Gegen(const SinCos& w) { return {-w.sin, w.cos}; }

// The frame turned about its x axis by the angle w: a vector's y moves
// toward -z. UmDieXAchse(eps) takes equatorial vectors into the ecliptic's
// frame for the obliquity eps, Gegen(eps) the way back.
inline Drehung UmDieXAchse(const SinCos& w) { return {{1, 0, 0}, {0, w.cos, w.sin}, {0, -w.sin, w.cos}}; }

// The frame turned about its z axis by the angle w: the angle along the base
// circle of every direction goes back by w (Gegen(w): forward by w).
inline Drehung UmDieZAchse(const SinCos& w) { return {{w.cos, w.sin, 0}, {-w.sin, w.cos, 0}, {0, 0, 1}}; }

// From the frame of the meridian (x toward the meridian's equator point, z
// toward the pole) into the horizon's frame (north, east, zenith) at the
// latitude given by its cosine and sine.
inline Drehung MeridianZumHorizont(double cos_phi, double sin_phi) {
  return {{-sin_phi, 0, cos_phi}, {0, 1, 0}, {cos_phi, 0, sin_phi}};
}

}  // namespace nb4::astro
