#include "nb4/astro/genau_ablenkung.h"

#include <algorithm>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_vektor.h"

namespace nb4::astro::genau {

namespace {

// The least 1 + q.e the bending is taken at: light passing the Sun's centre
// would bend without bound. 1e-6 puts that at 0.08 degrees from the Sun's
// centre at 1 au, within its disc.
constexpr double KLEINSTER_NENNER = 1e-6;

Vektor Einheit(const Vektor& v) { return Mal(1 / Betrag(v), v); }

}  // namespace

// p the direction observer -> body, q the Sun -> body, e the Sun ->
// observer: the light bends towards the Sun by (2GM/c^2) / |E| times
// e x q over 1 + q.e, turned into p's plane.
Vektor MitLichtablenkung(const Vektor& richtung, const Vektor& koerper_helio, const Vektor& beobachter_helio) {
  const double abstand = Betrag(beobachter_helio);
  if (abstand == 0 || Betrag(koerper_helio) == 0) return richtung;
  const Vektor q = Einheit(koerper_helio), e = Mal(1 / abstand, beobachter_helio);
  const double nenner = std::max(1 + Skalarprodukt(q, e), KLEINSTER_NENNER);
  const double w = SONNE_SCHWARZSCHILD_AE / abstand / nenner;
  const Vektor biegung = Kreuzprodukt(richtung, Kreuzprodukt(e, q));
  return {richtung.x + w * biegung.x, richtung.y + w * biegung.y, richtung.z + w * biegung.z};
}

}  // namespace nb4::astro::genau
