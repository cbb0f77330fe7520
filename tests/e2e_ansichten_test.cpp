// Menu keys S and J in the real program: the view opens, and the menu and
// the data sheets afterwards show the observation as before it.
#include <gtest/gtest.h>

#include "tests/hilfen/lauf.h"
#include "tests/hilfen/png_lesen.h"

namespace {

const std::string VORGABEN = "{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";

class MenueAnsichten : public testing::Test {
 protected:
  void SetUp() override { ordner_.Schreibe("NB4.INI", lauf::StandardIni()); }
  void Starte(const std::string& tasten) {
    const lauf::Ergebnis e = ordner_.Starte(NB4_PROGRAMM, tasten);
    EXPECT_EQ(e.code, 3);
    EXPECT_EQ(e.fehlerausgabe, "Tastenfolge zu Ende\n");
  }
  bool Graphik(const std::string& name) const {
    return testhilfen::LiesPng((ordner_.ausgabe() / (name + ".png")).string()).has_value();
  }
  lauf::Ordner ordner_;
};

struct AnsichtFall {
  const char* name;
  std::string tasten;  // from the menu back to it, one {Bild} inside the view
};

class NachDerAnsicht : public MenueAnsichten, public testing::WithParamInterface<AnsichtFall> {};

// The Sun's data sheet after the view equals the one before it: date, time,
// tables and the year are the observation's again.
TEST_P(NachDerAnsicht, DatenblattWieVorher) {
  Starte(VORGABEN + "1{Bild}N" + GetParam().tasten + "{Bild}1{Bild}");
  EXPECT_TRUE(Graphik("002"));
  const lauf::Schirm menue = ordner_.Bild("003");
  EXPECT_EQ(menue.Text(5, 22, 40), "Berechnungs-Zeitpunkt :    14.  3.  2024");
  EXPECT_EQ(menue.Text(41, 9, 32), "Stellung der Planeten     =    S");
  const lauf::Schirm vorher = ordner_.Bild("001"), nachher = ordner_.Bild("004");
  ASSERT_TRUE(vorher.da && nachher.da);
  EXPECT_EQ(vorher.zeilen, nachher.zeilen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, NachDerAnsicht,
                         testing::Values(AnsichtFall{"InnerePlanetenSchritte", "SI7{Bild}82M"},
                                         AnsichtFall{"BisUranusEsc", "Su5{Bild}{Esc}"},
                                         AnsichtFall{"JupiterMonde", "J{Bild}P{Enter}"}),
                         [](const testing::TestParamInfo<AnsichtFall>& fall) { return std::string(fall.param.name); });

TEST_F(MenueAnsichten, JahrVorChristusBleibt) {
  Starte("-100{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}SI1{Bild}M{Bild}J{Bild}x{Bild}");
  EXPECT_EQ(ordner_.Bild("002").Text(5, 22, 40), "Berechnungs-Zeitpunkt :    14.  3.  -100");
  EXPECT_TRUE(Graphik("003"));
  EXPECT_EQ(ordner_.Bild("004").Text(5, 22, 40), "Berechnungs-Zeitpunkt :    14.  3.  -100");
}

}  // namespace
