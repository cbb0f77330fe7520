#pragma once
// The observer's sky: azimuth (from north through east) and altitude of a
// body, and the horizon as right ascensions and declinations.
#include <cmath>
#include <numbers>

#include "nb4/astro/transformation.h"
#include "nb4/astro/zustand.h"

namespace nb4::astro {

// The altitude at culmination in degrees for a declination in decimal
// degrees and the latitude as typed, folded at the zenith.
inline double KulminationsHoehe(double dekl_grad, double breite_grad) {
  const double c = dekl_grad + 90 - breite_grad;
  return c > 90 ? 180 - c : c;
}

// Azimuth (from north through east, 0 <= a < 2 pi) and altitude, radians.
template <typename R>
struct Horizontal {
  R azimut, hoehe;
};

// The turn from the equator into the horizon, in the precision R of the
// caller (double for the sheets and the horizon table, float for the star
// passes of the planetarium): declination d by its cosine and sine, hour
// angle in radians, latitude by its cosine and sine. The same turn takes
// azimuth and altitude back to hour angle and declination. Zero horizontal
// components are replaced by 0.00001. Meeus, Astronomical Algorithms, 2nd
// ed., ch. 13, eq. 13.5 and 13.6, with the azimuth from north.
template <typename R>
Horizontal<R> AequatorZuHorizont(R cos_d, R sin_d, R stundenwinkel, R cos_phi, R sin_phi) {
  constexpr R PI = std::numbers::pi_v<R>;
  const R cos_t = std::cos(stundenwinkel);
  R ost = -cos_d * std::sin(stundenwinkel);
  R nord = sin_d * cos_phi - cos_d * cos_t * sin_phi;
  const R oben = cos_d * cos_t * cos_phi + sin_d * sin_phi;
  if (nord == 0) nord = R(0.00001);
  if (ost == 0) ost = R(0.00001);
  R azimut = std::atan(ost / nord);
  if (nord < 0)
    azimut += PI;
  else if (ost < 0)
    azimut += 2 * PI;
  return {azimut, std::atan(oben / std::sqrt(nord * nord + ost * ost))};
}

// The same in double for an angle `winkel` and a distance from the base
// circle `abstand` at latitude phi, radians.
inline Richtung HorizontDrehung(double winkel, double abstand, double phi) {
  const Horizontal<double> h =
      AequatorZuHorizont(std::cos(abstand), std::sin(abstand), winkel, std::cos(phi), std::sin(phi));
  return {h.azimut, h.hoehe};
}

// A body at `rekt_stunden`, `dekl_grad` (decimal degrees) seen at the
// latitude `breite_grad` (the dd.mm number) at the local sidereal time
// `sternzeit_stunden`.
struct AzimutUndHoehe {
  double azimut_grad;  // from north through east
  double hoehe_grad;
  double kulminations_hoehe_grad;  // folded at the zenith
};
AzimutUndHoehe AzimutUndHoeheBerechnen(double rekt_stunden, double dekl_grad, double breite_grad,
                                       double sternzeit_stunden);

// HORIZONT_KOORDINATEN (hours, degrees) for STERN_ZEIT (hours) and
// EINGABE_BREITE (the dd.mm number as degrees): the same turn backwards for
// the altitude 0.0001 radians at every 10 degrees of azimuth.
void HORIZONT_KOORDINATEN_BERECHNEN(Zustand& a);

}  // namespace nb4::astro
