/*
 * Turns directions from the ecliptic to the equator by way of vectors: angles become a unit
 * vector, the vector is turned about x by the obliquity, and the result is read back as angles.
 * The angle overloads, KOORDINATENTRANSFORMATION and Rektaszension share the one vector form of
 * AequatorialAusEkliptikal.
 */
#include "nb4/astro/transformation.h"

#include <cmath>

#include "nb4/astro/drehung.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/winkel.h"

namespace nb4::astro {

Vektor EinheitsVektor(const SinCos& winkel, const SinCos& abstand) {
  return {winkel.cos * abstand.cos, winkel.sin * abstand.cos, abstand.sin};
}

Richtung RichtungVon(const Vektor& v) { return {Vollwinkel(v.y, v.x), std::atan2(v.z, std::hypot(v.x, v.y))}; }

Vektor AequatorialAusEkliptikal(const Vektor& v, const SinCos& schiefe) {
  return Angewandt(UmDieXAchse(Gegen(schiefe)), v);
}

Richtung AequatorialAusEkliptikal(double laenge, double breite, const SinCos& schiefe) {
  return RichtungVon(AequatorialAusEkliptikal(EinheitsVektor(SinCosVon(laenge), SinCosVon(breite)), schiefe));
}

Richtung AequatorialAusEkliptikal(double laenge, double breite, double eps) {
  return AequatorialAusEkliptikal(laenge, breite, SinCosVon(eps));
}

// The ecliptic entries come from the fields of `a`, the equatorial ones from `ort`, so both must
// belong to the same body when this is called.
void KOORDINATENTRANSFORMATION(Zustand& a, int16_t koerper, const Vektor& ort, const SinCos& schiefe) {
  a.LAENGE_EKLIPT[koerper] = a.MITTL_HELIOZENTR_LAENGE;
  a.BREITE_EKLIPT[koerper] = a.B;
  const Richtung r = RichtungVon(AequatorialAusEkliptikal(ort, schiefe));
  a.REKT_LISTE[koerper] = r.winkel;
  a.DEKL_LISTE[koerper] = r.abstand;
}

double Rektaszension(const Vektor& ort, const SinCos& schiefe) {
  const Vektor v = AequatorialAusEkliptikal(ort, schiefe);
  return Vollwinkel(v.y, v.x);
}

}  // namespace nb4::astro
