#include "nb4/astro/genau_horizont.h"

#include <algorithm>
#include <cmath>

#include "nb4/astro/genau_konstanten.h"

namespace nb4::astro::genau {

namespace {

// GRS80: the flattening, and the equatorial radius in metres.
constexpr double ABPLATTUNG = 1 / 298.257222101;
constexpr double AEQUATORRADIUS_M = 6378137.0;
// Where Saemundsson's formula is cut off, degrees.
constexpr double REFRAKTION_AB_GRAD = -1.0;

}  // namespace

Ortsvektor OrtImErdkoerper(const Beobachter& b) {
  const double u = std::atan((1 - ABPLATTUNG) * std::tan(b.breite));
  const double hoehe = b.hoehe_m / AEQUATORRADIUS_M;
  return {std::cos(u) + hoehe * std::cos(b.breite), (1 - ABPLATTUNG) * std::sin(u) + hoehe * std::sin(b.breite)};
}

// The body's vector less the observer's, both in the true equator of date:
// the observer turns with the local sidereal time.
Aequatorial Topozentrisch(const Aequatorial& geozentrisch, const Beobachter& b, double sternzeit) {
  const Ortsvektor o = OrtImErdkoerper(b);
  const double ortszeit = sternzeit + b.laenge;
  const double cd = std::cos(geozentrisch.deklination), r = geozentrisch.abstand_ae;
  const double x = r * cd * std::cos(geozentrisch.rektaszension) - ERDRADIUS_AE * o.achsabstand * std::cos(ortszeit);
  const double y = r * cd * std::sin(geozentrisch.rektaszension) - ERDRADIUS_AE * o.achsabstand * std::sin(ortszeit);
  const double z = r * std::sin(geozentrisch.deklination) - ERDRADIUS_AE * o.aequatorabstand;
  const double rektaszension = std::atan2(y, x);
  return {rektaszension < 0 ? rektaszension + ZWEI_PI : rektaszension, std::atan2(z, std::hypot(x, y)),
          std::sqrt(x * x + y * y + z * z)};
}

double HoeheAus(double stundenwinkel, double deklination, double breite) {
  const double s =
      std::sin(breite) * std::sin(deklination) + std::cos(breite) * std::cos(deklination) * std::cos(stundenwinkel);
  return std::asin(std::clamp(s, -1.0, 1.0));
}

// Azimuth from the northward and eastward parts of the direction.
Horizontal HorizontAus(const Aequatorial& ort, const Beobachter& b, double sternzeit) {
  const double h = sternzeit + b.laenge - ort.rektaszension;
  const double nord =
      std::cos(b.breite) * std::sin(ort.deklination) - std::sin(b.breite) * std::cos(ort.deklination) * std::cos(h);
  const double ost = -std::cos(ort.deklination) * std::sin(h);
  const double azimut = std::atan2(ost, nord);
  return {azimut < 0 ? azimut + ZWEI_PI : azimut, HoeheAus(h, ort.deklination, b.breite)};
}

// R = 1.02' / tan(h + 10.3 / (h + 5.11)), h in degrees.
double Refraktion(double hoehe) {
  const double grad = std::max(hoehe / GRAD, REFRAKTION_AB_GRAD);
  return 1.02 / std::tan((grad + 10.3 / (grad + 5.11)) * GRAD) / 60 * GRAD;
}

double Lichtbrechung(double hoehe) {
  const double r = Refraktion(hoehe);
  return hoehe < -GRAD ? r * (hoehe + 90 * GRAD) / (89 * GRAD) : r;
}

}  // namespace nb4::astro::genau
