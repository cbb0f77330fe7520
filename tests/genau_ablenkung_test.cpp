// The Sun's deflection of light in the exact theory against the closed form
// for light from far away: (2GM/c^2)/r cot(theta/2), theta the angle from the
// Sun's centre, r the observer's distance from the Sun.
#include <gtest/gtest.h>

#include <cmath>

#include "nb4/astro/genau_ablenkung.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_vektor.h"
#include "tests/hilfen/testnamen.h"

namespace {

namespace g = nb4::astro::genau;
using nb4::astro::Vektor;

struct Fall {
  const char* name;
  double winkel_bogensekunden;  // from the Sun's centre, seen from the observer
  double sonnenabstand_ae;      // of the observer
  double bogensekunden;         // the bending
};

// The observer on the x axis, the body `abstand` au away at `winkel` from the
// direction to the Sun, in the x-y plane.
struct Anordnung {
  Vektor beobachter, richtung, koerper;
};

Anordnung Anordnen(const Fall& f, double abstand) {
  const double w = f.winkel_bogensekunden * g::BOGENSEKUNDE;
  const Vektor beobachter = {f.sonnenabstand_ae, 0, 0};
  const Vektor richtung = {-std::cos(w), std::sin(w), 0};
  return {beobachter, richtung, {beobachter.x + abstand * richtung.x, abstand * richtung.y, 0}};
}

class Lichtablenkung : public testing::TestWithParam<Fall> {};

// A star (1e9 au) moves away from the Sun by the closed form's angle.
TEST_P(Lichtablenkung, WieDieFormelFuerFernesLicht) {
  const Fall f = GetParam();
  const Anordnung a = Anordnen(f, 1e9);
  const Vektor gebogen = g::MitLichtablenkung(a.richtung, a.koerper, a.beobachter);
  EXPECT_NEAR(g::Betrag(gebogen), 1, 1e-10);
  const Vektor zur_sonne = {-1, 0, 0};
  const double weiter = g::Zwischenwinkel(gebogen, zur_sonne) - g::Zwischenwinkel(a.richtung, zur_sonne);
  EXPECT_NEAR(weiter / g::BOGENSEKUNDE, f.bogensekunden, 1e-4 * f.bogensekunden);
}

// clang-format off
constexpr Fall FAELLE[] = {
    {"AmSonnenrand", 959.63, 1, 1.75045},    // the Sun's radius seen from 1 au
    {"Sonnenabstand45Grad", 45 * 3600.0, 1, 0.0098305},
    {"Sonnenabstand90Grad", 90 * 3600.0, 1, 0.0040719},
    {"Gegenschein", 179 * 3600.0, 1, 0.000035535},
    {"VomMars90Grad", 90 * 3600.0, 1.524, 0.0026718},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ablenkung, Lichtablenkung, testing::ValuesIn(FAELLE), testnamen::NachName);

// A planet close by bends less than a star in the same direction (its light
// passes only part of the Sun's field); the Sun's own light and light seen
// from the Sun's centre are not bent.
TEST(Lichtablenkung, NaherKoerperUndSonne) {
  const Fall f = {"", 10 * 3600.0, 1, 0};
  const Anordnung stern = Anordnen(f, 1e9), planet = Anordnen(f, 0.5);
  const double fern =
      g::Zwischenwinkel(g::MitLichtablenkung(stern.richtung, stern.koerper, stern.beobachter), stern.richtung);
  const double nah =
      g::Zwischenwinkel(g::MitLichtablenkung(planet.richtung, planet.koerper, planet.beobachter), planet.richtung);
  EXPECT_GT(nah, 0);
  EXPECT_LT(nah, 0.5 * fern);
  const Vektor zur_sonne = {-1, 0, 0};
  const Vektor sonne = g::MitLichtablenkung(zur_sonne, {0, 0, 0}, stern.beobachter);
  EXPECT_EQ(sonne.x, -1);
  EXPECT_EQ(sonne.y, 0);
  const Vektor von_der_sonne = g::MitLichtablenkung(stern.richtung, stern.koerper, {0, 0, 0});
  EXPECT_EQ(von_der_sonne.y, stern.richtung.y);
}

}  // namespace
