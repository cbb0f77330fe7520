#include "nb4/astro/transformation.h"

#include <cmath>

#include "nb4/astro/reell.h"

namespace nb4::astro {

Richtung AequatorialAusEkliptikal(double laenge, double breite, double eps) {
  const double x = std::cos(laenge) * std::cos(breite);
  const double y = std::cos(eps) * std::sin(laenge) * std::cos(breite) - std::sin(eps) * std::sin(breite);
  const double z = std::cos(eps) * std::sin(breite) + std::sin(eps) * std::sin(laenge) * std::cos(breite);
  return {Vollwinkel(y, x), std::atan2(z, std::hypot(x, y))};
}

void KOORDINATENTRANSFORMATION(Zustand& a) {
  a.LAENGE_EKLIPT[a.I] = a.MITTL_HELIOZENTR_LAENGE;
  a.BREITE_EKLIPT[a.I] = a.B;
  const Richtung r = AequatorialAusEkliptikal(a.MITTL_HELIOZENTR_LAENGE, a.B, a.EP);
  a.REKT_LISTE[a.I] = r.winkel;
  a.DEKL_LISTE[a.I] = r.abstand;
}

}  // namespace nb4::astro
