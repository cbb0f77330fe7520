/*
 * Works out where the Sun or a planet stands as seen from the Earth, from mean elements held in
 * the shared Zustand. The Sun has to come first, since a planet's place is its heliocentric vector
 * plus the Sun's geocentric one from SONNEN_LAENGE and RADIUS. Distance, phase angle and
 * elongation follow from the place, and magnitude and semidiameter then read the distance, so one
 * body is finished before the next overwrites RADIUS_VEKTOR and U.
 */
#include "nb4/astro/bahnelemente.h"

#include <cmath>

#include "nb4/astro/koerper_namen.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/sinus_kosinus.h"

namespace nb4::astro {

namespace {

// The planet as seen from the Earth, AU, in the frame of the planet's node:
// x along the node line (N), y in the ecliptic, z toward the ecliptic pole.
struct Geozentrisch {
  double x, y, z;
};

// Adds the Earth-Sun vector to the Sun-planet vector, with both longitudes counted from the node.
// At u = 0 the planet is on the node line and z is 0.
Geozentrisch GeozentrischerOrt(const Zustand& a) {
  const double r = a.RADIUS_VEKTOR;
  const SinCos i = SinCosVon(a.BAHN_NEIGUNG), u = SinCosVon(a.U);
  const SinCos sonne = SinCosVon(a.SONNEN_LAENGE - a.KNOTEN_LAENGE);
  return {a.RADIUS * sonne.cos + r * u.cos, a.RADIUS * sonne.sin + r * i.cos * u.sin, r * i.sin * u.sin};
}

// The node frame turned by the node's longitude into the ecliptic frame.
Vektor Ekliptikal(const Geozentrisch& g, double knoten) {
  const SinCos n = SinCosVon(knoten);
  return {n.cos * g.x - n.sin * g.y, n.sin * g.x + n.cos * g.y, g.z};
}

double Log(double x) { return std::log(x) / LN_ZEHN; }

// With `winkel` false a planet's longitude and latitude angles are left out.
Vektor Bahnort(Zustand& a, int16_t koerper, bool winkel) {
  const double e = a.NUM_EXZENTR, ha = a.GR_HALBACHSE;
  const Vielfache<3> m(SinCosVon(a.MITTL_ANOMALIE));
  const double mittelpunkt = 1.99997279 * e * m[1].sin + 1.25000481 * e * e * m[2].sin +
                             e * e * e * (1.08332587 * m[3].sin - 0.249931149 * m[1].sin);
  a.RADIUS_VEKTOR = Radiusvektor(ha, e, m[1].cos, m[2].cos, m[3].cos);

  if (koerper == SONNE_INDEX) {
    a.SONNEN_LAENGE = a.MITTL_HELIOZENTR_LAENGE + mittelpunkt;
    a.RADIUS = a.RADIUS_VEKTOR;
    a.DISTANZ[1] = a.RADIUS_VEKTOR;
    a.PHASENWINKEL[1] = 0;
    a.ELONG[1] = 0;
    // The mean longitude is overwritten, as for a planet below, so the elements must be set afresh
    // before another call.
    a.MITTL_HELIOZENTR_LAENGE = a.SONNEN_LAENGE;
    a.B = 0;
    const SinCos sonne = SinCosVon(a.SONNEN_LAENGE);
    return {a.RADIUS * sonne.cos, a.RADIUS * sonne.sin, 0};
  }

  a.U = a.MITTL_HELIOZENTR_LAENGE + mittelpunkt - a.KNOTEN_LAENGE;
  const Geozentrisch g = GeozentrischerOrt(a);
  if (winkel) {
    // Quadrant-correct: x = 0 gives +-pi/2.
    a.MITTL_HELIOZENTR_LAENGE = std::atan2(g.y, g.x) + a.KNOTEN_LAENGE;
    a.B = std::atan2(g.z, std::hypot(g.x, g.y));
  }
  return Ekliptikal(g, a.KNOTEN_LAENGE);
}

}  // namespace

// At M = 0 this gives ha * (1 - e), at M = 180 degrees ha * (1 + e).
double Radiusvektor(double ha, double e, double cos_m, double cos_2m, double cos_3m) {
  return ha * (1 - e * cos_m + 0.5 * e * e * (1 - cos_2m)) - 0.375 * ha * e * e * e * (cos_3m - cos_m);
}

Vektor BAHNELEMENTE(Zustand& a, int16_t koerper) { return Bahnort(a, koerper, true); }

Vektor BahnVektor(Zustand& a, int16_t koerper) { return Bahnort(a, koerper, false); }

void EntfernungPhaseElongation(Zustand& a, int16_t koerper, const Vektor& ort) {
  const double abstand = std::sqrt(ort.x * ort.x + ort.y * ort.y + ort.z * ort.z);
  const double r = a.RADIUS_VEKTOR, R = a.RADIUS;
  a.DISTANZ[koerper] = abstand;
  // Law of cosines for the angle at the planet: r = 1.5, R = 1 and a distance of 0.5 give an
  // argument of 1 and so an angle of 0, the planet at opposition.
  a.PHASENWINKEL[koerper] = ArcCos((abstand * abstand + r * r - R * R) / (2 * abstand * r));
  // Needs the geocentric longitude and B, which BahnVektor does not set.
  a.ELH = std::cos(a.MITTL_HELIOZENTR_LAENGE - a.SONNEN_LAENGE) * std::cos(a.B);
  a.ELONG[koerper] = ArcCos(a.ELH);
}

void HELLIGKEIT_BERECHNEN(Zustand& a, int16_t koerper) {
  const int16_t k = koerper;
  const double i = a.PHASENWINKEL[k];  // radians
  const double abstaende = 5 * Log(a.RADIUS_VEKTOR * a.DISTANZ[k]);
  double mag = 0;
  switch (k) {
    case 1:
      mag = -26.78;
      break;
    case 2:
      mag = 1.16 + abstaende + 1.626 * (i - 0.8727) + 0.3358 * (i - 0.8727) * (i - 0.8727);
      break;
    case 3:
      mag = -4.0 + abstaende + 0.75745 * i + 0.07988 * i * i * i;
      break;
    case 4:
      mag = -1.3 + abstaende + 0.85142 * i;
      break;
    case 5:
      mag = -8.93 + abstaende;
      break;
    case 6: {
      // The rings: node and inclination of their plane drift with the year.
      a.OS = 3.02989158 + 0.12217305 * (a.JJ - 2000) / 500;
      a.IS = 0.46739917 + 0.00067893 * (a.JJ - 2000) / 500;
      // SB is 0 when the Sun is in the ring plane. The absolute value below makes both faces count
      // alike: an SB of 0.4 changes the magnitude by 0.2 - 1.04 = -0.84.
      a.SB = std::sin(a.KNOTEN_LAENGE + a.U - a.OS) * std::sin(a.IS);
      mag = -8.68 + abstaende + 2.521 * i + 1.25 * a.SB * a.SB - 2.6 * std::abs(a.SB);
      break;
    }
    case 7:
      mag = 5.5;
      break;
    case 8:
      mag = 7.85;
      break;
    case 9:
      mag = 14.9;
      break;
  }
  a.HELLIGKEIT[k] = mag;
}

void HalbmesserBerechnen(Zustand& a, int16_t koerper) { a.HALBMESSER[koerper] = S1[koerper] / a.DISTANZ[koerper]; }

}  // namespace nb4::astro
