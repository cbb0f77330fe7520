#include "nb4/astro/bahnelemente.h"

#include <cmath>

#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"

namespace nb4::astro {

namespace {

// The planet as seen from the Earth, AU, in the frame of the planet's node:
// x along the node line (N), y in the ecliptic, z toward the ecliptic pole.
struct Geozentrisch {
  double x, y, z;
};

Geozentrisch GeozentrischerOrt(const Zustand& a) {
  const double r = a.RADIUS_VEKTOR, i = a.BAHN_NEIGUNG, sonne = a.SONNEN_LAENGE - a.KNOTEN_LAENGE;
  return {a.RADIUS * std::cos(sonne) + r * std::cos(a.U),
          a.RADIUS * std::sin(sonne) + r * std::cos(i) * std::sin(a.U),
          r * std::sin(i) * std::sin(a.U)};
}

double Log(double x) { return std::log(x) / LN_ZEHN; }

}  // namespace

void BAHNELEMENTE(Zustand& a) {
  const double m = a.MITTL_ANOMALIE, e = a.NUM_EXZENTR, ha = a.GR_HALBACHSE;
  const double mittelpunkt = 1.99997279 * e * std::sin(m) + 1.25000481 * e * e * std::sin(2 * m) +
                             e * e * e * (1.08332587 * std::sin(3 * m) - 0.249931149 * std::sin(m));
  a.RADIUS_VEKTOR = ha * (1 - e * std::cos(m) + 0.5 * e * e * (1 - std::cos(2 * m))) -
                    0.375 * ha * e * e * e * (std::cos(3 * m) - std::cos(m));

  if (a.I == 1) {
    a.SONNEN_LAENGE = a.MITTL_HELIOZENTR_LAENGE + mittelpunkt;
    a.RADIUS = a.RADIUS_VEKTOR;
    a.DISTANZ[1] = a.RADIUS_VEKTOR;
    a.PHASENWINKEL[1] = 0;
    a.ELONG[1] = 0;
    a.MITTL_HELIOZENTR_LAENGE = a.SONNEN_LAENGE;
    a.B = 0;
    return;
  }

  a.U = a.MITTL_HELIOZENTR_LAENGE + mittelpunkt - a.KNOTEN_LAENGE;
  const Geozentrisch g = GeozentrischerOrt(a);
  // Quadrant-correct: x = 0 gives +-pi/2.
  a.MITTL_HELIOZENTR_LAENGE = std::atan2(g.y, g.x) + a.KNOTEN_LAENGE;
  a.B = std::atan2(g.z, std::hypot(g.x, g.y));
}

void EntfernungPhaseElongation(Zustand& a) {
  const Geozentrisch g = GeozentrischerOrt(a);
  const double abstand = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
  const double r = a.RADIUS_VEKTOR, R = a.RADIUS;
  a.DISTANZ[a.I] = abstand;
  a.PHASENWINKEL[a.I] = ArcCos((abstand * abstand + r * r - R * R) / (2 * abstand * r));
  a.ELH = std::cos(a.MITTL_HELIOZENTR_LAENGE - a.SONNEN_LAENGE) * std::cos(a.B);
  a.ELONG[a.I] = ArcCos(a.ELH);
}

void HELLIGKEIT_BERECHNEN(Zustand& a) {
  const int16_t k = a.I;
  const double i = a.PHASENWINKEL[k];  // radians
  const double abstaende = 5 * Log(a.RADIUS_VEKTOR * a.DISTANZ[k]);
  double mag = 0;
  switch (k) {
    case 1: mag = -26.78; break;
    case 2: mag = 1.16 + abstaende + 1.626 * (i - 0.8727) + 0.3358 * (i - 0.8727) * (i - 0.8727); break;
    case 3: mag = -4.0 + abstaende + 0.75745 * i + 0.07988 * i * i * i; break;
    case 4: mag = -1.3 + abstaende + 0.85142 * i; break;
    case 5: mag = -8.93 + abstaende; break;
    case 6: {
      // The rings: node and inclination of their plane drift with the year.
      a.OS = 3.02989158 + 0.12217305 * (a.JJ - 2000) / 500;
      a.IS = 0.46739917 + 0.00067893 * (a.JJ - 2000) / 500;
      a.SB = std::sin(a.KNOTEN_LAENGE + a.U - a.OS) * std::sin(a.IS);
      mag = -8.68 + abstaende + 2.521 * i + 1.25 * a.SB * a.SB - 2.6 * std::abs(a.SB);
      break;
    }
    case 7: mag = 5.5; break;
    case 8: mag = 7.85; break;
    case 9: mag = 14.9; break;
  }
  a.HELLIGKEIT[k] = mag;
}

void HalbmesserBerechnen(Zustand& a) { a.HALBMESSER[a.I] = S1[a.I] / a.DISTANZ[a.I]; }

}  // namespace nb4::astro
