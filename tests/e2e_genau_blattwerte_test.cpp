// The sheets' brightness and Moon rows as a user meets them: in the exact
// theory the magnitudes, the Moon's age and its terminators come from the
// exact geometry (against astronomy-engine 2.1.19), in the classic theory
// they stay the classic formulas' values. 52 N, 7 E, 14 March 2024, 22.05
// zone time (21.05 UT).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

const std::string BIS_ZUM_MENUE = "{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";
const std::string UHR = "2024-03-14 22:05";

// The sheet of menu key `taste` in the chosen theory.
lauf::Schirm Blatt(const std::string& taste, bool genau) {
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  o.Starte(NB4_PROGRAMM, BIS_ZUM_MENUE + taste + "{Bild}", UHR, true,
           genau ? std::vector<std::string>{"--genau"} : std::vector<std::string>{});
  return o.Bild("001");
}

// The number after a label of the sheet's data column.
double Wert(const lauf::Schirm& s, int spalte, int zeile, const std::string& label) {
  EXPECT_EQ(s.Text(spalte, zeile, static_cast<int>(label.size())), label);
  return std::stod(s.Text(spalte + static_cast<int>(label.size()), zeile, 6));
}

struct HelligkeitFall {
  const char* name;
  const char* taste;
  double genau;      // astronomy-engine's Illumination(body, t).mag
  double klassisch;  // the classic formula's, as the sheet has always shown it
};

class BlattHelligkeit : public testing::TestWithParam<HelligkeitFall> {};

TEST_P(BlattHelligkeit, GenauWieAstronomyEngineKlassischUnveraendert) {
  const HelligkeitFall& f = GetParam();
  const lauf::Schirm genau = Blatt(f.taste, true), klassisch = Blatt(f.taste, false);
  ASSERT_TRUE(genau.da && klassisch.da);
  // The sheet's two decimals, and the Sun's 0.0015 mag at 1 au.
  EXPECT_NEAR(Wert(genau, 43, 22, "Helligkeit     "), f.genau, 0.007);
  EXPECT_DOUBLE_EQ(Wert(klassisch, 43, 22, "Helligkeit     "), f.klassisch);
}

INSTANTIATE_TEST_SUITE_P(
    Koerper, BlattHelligkeit,
    testing::Values(HelligkeitFall{"Sonne", "1", -26.754, -26.78}, HelligkeitFall{"Merkur", "2", -1.147, -1.03},
                    HelligkeitFall{"Venus", "3", -3.835, -3.32}, HelligkeitFall{"Saturn", "6", 0.910, 1.21},
                    HelligkeitFall{"Uranus", "7", 5.799, 5.50}, HelligkeitFall{"Pluto", "9", 14.526, 14.90}),
    testnamen::NachName);

// The Moon 4.503 days after the new Moon of 10 March 2024, 09.00 UT (the
// classic series' 5.06 days are its elongation at the mean rate), the
// terminators at the elongation 61.68 degrees.
TEST(BlattMond, AlterUndTerminatorGenau) {
  const lauf::Schirm genau = Blatt("M", true), klassisch = Blatt("M", false);
  ASSERT_TRUE(genau.da && klassisch.da);
  EXPECT_NEAR(Wert(genau, 40, 13, "Mondalter       "), 4.503, 0.005);
  EXPECT_EQ(Wert(genau, 40, 14, "SA-Terminator   "), 62);
  EXPECT_EQ(Wert(genau, 40, 15, "SU-Terminator   "), -118);
  EXPECT_EQ(Wert(klassisch, 40, 13, "Mondalter       "), 5.06);
}

}  // namespace
