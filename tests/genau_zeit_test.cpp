// Delta T of the exact theory: the measured values, the model outside them,
// and the joins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nb4/astro/genau_delta_t_tafel.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_zeit.h"
#include "tests/hilfen/testnamen.h"

namespace {

namespace g = nb4::astro::genau;

double JdVonEpoche(double epoche) { return g::J2000_JD + (epoche - 2000) * g::TAGE_JE_JAHR; }

struct Wert {
  double epoche, sekunden, toleranz;
};

std::string Name(const testing::TestParamInfo<Wert>& info) {
  return testnamen::Text(std::to_string(static_cast<int>(std::lround(info.param.epoche))));
}

class GenauDeltaT : public testing::TestWithParam<Wert> {};

TEST_P(GenauDeltaT, Wert) {
  const Wert& w = GetParam();
  EXPECT_NEAR(g::DeltaTSekunden(JdVonEpoche(w.epoche)), w.sekunden, w.toleranz);
}

// Published values: the IERS measurements (seconds, to their digits) and
// Morrison & Stephenson's table of 2004, which Espenak & Meeus fit.
INSTANTIATE_TEST_SUITE_P(Gemessen, GenauDeltaT,
                         testing::Values(Wert{1900, -2.72, 0.1}, Wert{1950, 29.15, 0.05}, Wert{2000, 63.83, 0.02},
                                         Wert{2016, 68.10, 0.02}, Wert{2020, 69.36, 0.02}),
                         Name);
INSTANTIATE_TEST_SUITE_P(Modell, GenauDeltaT,
                         testing::Values(Wert{-1000, 25400, 50}, Wert{-500, 17190, 20}, Wert{0, 10580, 10},
                                         Wert{500, 5710, 5}, Wert{1000, 1570, 5}, Wert{1500, 200, 5},
                                         Wert{1600, 120, 1}, Wert{3000, 4436, 1}),
                         Name);

// Where the measured values give way to the model, and where the model's
// shift onto them ends, Delta T has no step; the model's own pieces meet
// within half a second (0.25 s at 1600).
TEST(GenauZeit, Nahtstellen) {
  const double erste = nb4::astro::DELTA_T_TAFEL[0].epoche;
  const double letzte = std::end(nb4::astro::DELTA_T_TAFEL)[-1].epoche;
  const auto sprung = [](double epoche) {
    const double jd = JdVonEpoche(epoche);
    return g::DeltaTSekunden(jd + 0.001) - g::DeltaTSekunden(jd - 0.001);
  };
  for (double epoche : {erste, letzte, 2150.0}) EXPECT_LT(std::abs(sprung(epoche)), 0.001) << epoche;
  for (double epoche : {-500.0, 500.0, 1600.0}) EXPECT_LT(std::abs(sprung(epoche)), 0.5) << epoche;
}

// TT and UT1 lead to each other over the whole range, 4713 BC to AD 30000,
// to the resolution of a Julian date there (0.16 ms at AD 30000).
TEST(GenauZeit, HinUndZurueck) {
  for (double epoche = -4712; epoche <= 30000; epoche += 137.3) {
    const double jd = JdVonEpoche(epoche);
    EXPECT_NEAR(g::UT1AusTT(g::TTAusUT1(jd)), jd, 1e-3 / g::SEKUNDEN_JE_TAG) << epoche;
  }
}

}  // namespace
