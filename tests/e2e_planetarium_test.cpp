// The menu key P end to end: the density question, the option screen, a
// picture, time steps, the menu command back to the option screen with the
// time of the observation, and M back to the menu.
#include <gtest/gtest.h>

#include <array>

#include "tests/hilfen/lauf.h"
#include "tests/hilfen/png_lesen.h"

namespace {

const std::string VORGABEN = "{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";

class Nb4Planetarium : public testing::Test {
 protected:
  void SetUp() override { ordner_.Schreibe("NB4.INI", lauf::StandardIni()); }
  lauf::Ergebnis Starte(const std::string& tasten) { return ordner_.Starte(NB4_PROGRAMM, tasten, "2024-03-14 21:05"); }
  lauf::Ordner ordner_;
};

TEST_F(Nb4Planetarium, BildSchritteUndZurueckZumAuswahlbildschirm) {
  const lauf::Ergebnis e = Starte(VORGABEN + "PS{Bild}K{Enter}{Enter}{Enter}{Bild}****{Bild}M{Bild}M{Bild}");
  EXPECT_EQ(e.code, 3) << e.fehlerausgabe;
  const lauf::Schirm auswahl = ordner_.Bild("001");
  EXPECT_EQ(auswahl.Text(49, 13, 17), "\xB3  PLANETARIUM  \xB3");
  EXPECT_EQ(auswahl.Text(4, 10, 26), "Kartesianische Koordinaten");
  EXPECT_EQ(auswahl.Attribut(22, 19), 0x9C) << "the blinking light red box (140 on blue)";
  for (const char* name : {"002.png", "003.png"}) {
    const auto bild = testhilfen::LiesPng((ordner_.ausgabe() / name).string());
    ASSERT_TRUE(bild) << name;
    int weiss = 0;
    for (uint8_t c : bild->pixel) weiss += c == 15;
    EXPECT_GT(weiss, 3000) << name;
  }
  // After the menu command the option screen again, with the time of before the steps.
  const lauf::Schirm wieder = ordner_.Bild("004");
  EXPECT_EQ(wieder.Text(49, 13, 17), "\xB3  PLANETARIUM  \xB3");
  EXPECT_NE(wieder.Text(1, 22, 80).find("21.05 Uhr"), std::string::npos) << wieder.Text(1, 22, 80);
  EXPECT_NE(ordner_.Bild("005").Text(41, 14, 32).find("Planetarium"), std::string::npos);
}

TEST_F(Nb4Planetarium, FalscheTastenPiepen) {
  const lauf::Ergebnis e = Starte(VORGABEN + "PSQ7PD{Esc}");
  EXPECT_EQ(e.code, 3) << e.fehlerausgabe;
  const std::string toene = ordner_.Toene();
  int piepser = 0;
  for (std::size_t p = toene.find("440"); p != std::string::npos; p = toene.find("440", p + 1)) ++piepser;
  EXPECT_EQ(piepser, 4) << toene;  // Q and 7 on the option screen, D and Escape at the regions
}

// K switches the grid on (drawn over the picture) and off again; P without a
// ready printer only beeps.
TEST_F(Nb4Planetarium, GitterUndDruckenOhneDrucker) {
  ordner_.Schreibe("Drucke", "");  // in the way of the print folder
  const lauf::Ergebnis e = Starte(VORGABEN + "PSK{Enter}{Enter}{Enter}{Bild}K{Bild}KP{Bild}M");
  EXPECT_EQ(e.code, 3) << e.fehlerausgabe;
  std::array<int, 3> cyan{};
  for (std::size_t n = 0; n < 3; ++n) {
    const auto bild = testhilfen::LiesPng((ordner_.ausgabe() / ("00" + std::to_string(n + 1) + ".png")).string());
    ASSERT_TRUE(bild) << n;
    for (uint8_t c : bild->pixel) cyan[n] += c == 11;
  }
  EXPECT_LT(cyan[0], 200) << "no grid; the crosshair's few pixels at most";
  EXPECT_GT(cyan[1], 2000) << "the grid";
  EXPECT_LT(cyan[2], 200) << "grid off";
  EXPECT_EQ(ordner_.Toene(), "440 25\n");
}

}  // namespace
