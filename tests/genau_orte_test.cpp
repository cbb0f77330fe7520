// The ten apparent places of one instant in the exact theory against the same
// places with the light time iterated on the whole series.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_mond.h"
#include "nb4/astro/genau_orte.h"
#include "nb4/astro/genau_planeten.h"
#include "nb4/astro/genau_pluto.h"
#include "nb4/astro/genau_scheinbar.h"

namespace {

namespace g = nb4::astro::genau;
using nb4::astro::Vektor;

constexpr int MOND = 10;
constexpr g::Planet PLANETEN[] = {g::Planet::Merkur, g::Planet::Venus,  g::Planet::Mars,  g::Planet::Jupiter,
                                  g::Planet::Saturn, g::Planet::Uranus, g::Planet::Neptun};

Vektor Richtung(const g::Aequatorial& ort) {
  const double c = std::cos(ort.deklination);
  return {c * std::cos(ort.rektaszension), c * std::sin(ort.rektaszension), std::sin(ort.deklination)};
}

// The body's heliocentric position (au, GCRS axes) from its whole series.
Vektor Heliozentrisch(int koerper, double jd) {
  if (koerper == 1) return {0, 0, 0};
  return g::AequatorJ2000AusEkliptikJ2000(koerper == 9 ? g::PlutoHelioRechtwinklig(jd)
                                                       : g::HelioRechtwinklig(PLANETEN[koerper - 2], jd));
}

// The apparent place of date with the light time iterated on the whole
// series, each round a new evaluation.
g::Aequatorial Iteriert(int koerper, double jd) {
  const g::Augenblick augenblick = g::AugenblickBei(jd);
  if (koerper == MOND) {
    const auto mond = [](double t) {
      return g::Mal(1 / g::AE_KM, g::AequatorJ2000AusEkliptikJ2000(g::MondGeozentrisch(t)));
    };
    return g::DesDatums(g::MitLichtzeit(mond, {0, 0, 0}, jd).vektor, augenblick);
  }
  const Vektor erde = g::AequatorJ2000AusEkliptikJ2000(g::HelioRechtwinklig(g::Planet::Erde, jd));
  return g::ScheinbarerOrt([koerper](double t) { return Heliozentrisch(koerper, t); }, erde, augenblick);
}

// Julian dates TT: every 37.3 days from 1960 to 2060 and every 7.1 days
// over 800 days around the years -3000, -760, +3000 and 10000.
std::vector<double> Zeitpunkte() {
  std::vector<double> jd;
  for (double t = 2436934.5; t < 2473459.5; t += 37.3) jd.push_back(t);
  for (const double mitte : {625307.5, 1442990.5, 2816787.5, 5373484.5}) {
    for (double t = mitte - 400; t < mitte + 400; t += 7.1) jd.push_back(t);
  }
  return jd;
}

// The largest angle (arc seconds) and relative difference in distance
// between the places and the iterated ones, per body. Measured: at most
// 0.05 milliarcseconds (the Moon by the year 10000; 1960-2060 0.005) and
// 5e-11 of the distance; the Sun and Pluto are iterated, as here.
TEST(GenauOrte, WieMitIterierterLichtzeit) {
  const char* namen[] = {"",       "Sonne",  "Merkur", "Venus", "Mars", "Jupiter",
                         "Saturn", "Uranus", "Neptun", "Pluto", "Mond"};
  double winkel[11] = {}, abstand[11] = {};
  for (const double jd : Zeitpunkte()) {
    const auto orte = g::ScheinbareOrte(jd);
    for (int k = 1; k <= MOND; ++k) {
      const g::Aequatorial soll = Iteriert(k, jd);
      winkel[k] = std::max(winkel[k], g::Zwischenwinkel(Richtung(orte[k]), Richtung(soll)) / g::BOGENSEKUNDE);
      abstand[k] = std::max(abstand[k], std::abs(orte[k].abstand_ae / soll.abstand_ae - 1));
    }
  }
  for (int k = 1; k <= MOND; ++k) {
    std::printf("%-8s %.2e\" Abstand %.1e\n", namen[k], winkel[k], abstand[k]);
    EXPECT_LT(winkel[k], 1e-4) << namen[k];
    EXPECT_LT(abstand[k], 1e-10) << namen[k];
  }
}

}  // namespace
