/*
 * Builds one table of geocentric vectors in astronomical units, reading the Earth's heliocentric
 * place once and taking it from each planet's, while the Moon's series is geocentric already and
 * only changes unit.
 */
#include "nb4/astro/genau_koerper.h"
#include "nb4/astro/genau_konstanten.h"

#include "nb4/astro/genau_mond.h"
#include "nb4/astro/genau_planeten.h"

namespace nb4::astro::genau {

namespace {

Vektor Differenz(const Vektor& a, const Vektor& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The planets by body index 2 .. 9.
constexpr Planet PLANETEN[] = {Planet::Merkur, Planet::Venus,  Planet::Mars,   Planet::Jupiter,
                               Planet::Saturn, Planet::Uranus, Planet::Neptun, Planet::Pluto};

}  // namespace

plattform::Tabelle<Vektor, 11> GeozentrischeOrte(double jd_tt) {
  plattform::Tabelle<Vektor, 11> orte{};
  const Vektor erde = HelioRechtwinklig(Planet::Erde, jd_tt);
  // The Sun is the origin of the heliocentric vectors, so from the Earth it stands at the Earth's
  // own vector reversed.
  orte[1] = {-erde.x, -erde.y, -erde.z};
  int index = 2;
  for (const Planet p : PLANETEN) orte[index++] = Differenz(HelioRechtwinklig(p, jd_tt), erde);
  const Vektor mond = MondGeozentrisch(jd_tt);
  orte[10] = {mond.x / AE_KM, mond.y / AE_KM, mond.z / AE_KM};
  return orte;
}

}  // namespace nb4::astro::genau
