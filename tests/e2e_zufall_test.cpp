// Random key sequences never crash or hang either program: each run ends with
// the program waiting for a key (the sequence used up) or through its own end.
#include <gtest/gtest.h>

#include <random>

#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

constexpr int TASTEN = 3000;

// Keys and their weights: mostly what the fields and questions take, some of
// everything else.
struct Gewicht {
  const char* taste;
  int gewicht;
};

constexpr Gewicht TASTENVORRAT[] = {{"0", 4},        {"1", 6},        {"2", 4},
                                    {"3", 4},        {"4", 3},        {"5", 3},
                                    {"6", 2},        {"7", 2},        {"8", 2},
                                    {"9", 4},        {"{Enter}", 25}, {"-", 3},
                                    {".", 3},        {",", 2},        {"J", 4},
                                    {"N", 4},        {"j", 1},        {"n", 1},
                                    {"M", 1},        {"A", 1},        {"S", 1},
                                    {"E", 1},        {"P", 1},        {"K", 1},
                                    {"Q", 1},        {"{Esc}", 1},    {"F", 2},
                                    {"x", 1},        {"ä", 1},        {"{{", 1},
                                    {" ", 1},        {"{Rück}", 5},   {"{Tab}", 1},
                                    {"{Links}", 1},  {"{Runter}", 1}, {"{F1}", 1},
                                    {"{BildAb}", 1}, {"{Entf}", 1},   {"{Strg+Rechts}", 1}};

// `ohne` lists keys left out, so that a run is not ended by them early.
std::string Zufallsfolge(unsigned startwert, std::initializer_list<std::string_view> ohne = {}) {
  std::mt19937 zufall(startwert);
  std::vector<int> gewichte;
  for (const Gewicht& g : TASTENVORRAT)
    gewichte.push_back(std::find(ohne.begin(), ohne.end(), g.taste) == ohne.end() ? g.gewicht : 0);
  std::discrete_distribution<int> wahl(gewichte.begin(), gewichte.end());
  std::string folge;
  for (int n = 0; n < TASTEN; ++n) folge += TASTENVORRAT[wahl(zufall)].taste;
  return folge;
}

void ErwarteOrdentlichesEnde(const lauf::Ergebnis& e) {
  if (e.code == 0) {
    EXPECT_EQ(e.fehlerausgabe, "");
  } else {
    EXPECT_EQ(e.code, 3);
    EXPECT_EQ(e.fehlerausgabe, "Tastenfolge zu Ende\n");
  }
}

class Zufallstasten : public testing::TestWithParam<unsigned> {};

TEST_P(Zufallstasten, Nb4WartetOderEndetUeberDieFrage) {
  lauf::Ordner ordner;
  ordner.Schreibe("NB4.INI", lauf::StandardIni());
  const lauf::Ergebnis e = ordner.Starte(NB4_PROGRAMM, Zufallsfolge(GetParam()));
  ErwarteOrdentlichesEnde(e);
  if (e.code == 0) {  // only the confirmed quit ends with a cleared screen
    const lauf::Schirm ende = ordner.Bild("ende");
    for (int zeile = 1; zeile <= 25; ++zeile) EXPECT_EQ(ende.Text(1, zeile, 80), std::string(80, ' '));
  }
}

// Without the keys that end the program every key of the sequence is used.
TEST_P(Zufallstasten, Nb4OhneEndeTastenWartetNachAllenTasten) {
  lauf::Ordner ordner;
  ordner.Schreibe("NB4.INI", lauf::StandardIni());
  const lauf::Ergebnis e =
      ordner.Starte(NB4_PROGRAMM, Zufallsfolge(GetParam(), {"Q", "{Esc}"}), "2024-03-14 14:05", false);
  EXPECT_EQ(e.code, 3);
  EXPECT_EQ(e.fehlerausgabe, "Tastenfolge zu Ende\n");
}

TEST_P(Zufallstasten, SetupOhneJaWartetNachAllenTasten) {
  lauf::Ordner ordner;
  ordner.Schreibe("NB4.INI", "alt\r\n");
  const lauf::Ergebnis e =
      ordner.Starte(SETUP_PROGRAMM, Zufallsfolge(GetParam(), {"J", "j"}), "2024-03-14 14:05", false);
  EXPECT_EQ(e.code, 3);
  EXPECT_EQ(e.fehlerausgabe, "Tastenfolge zu Ende\n");
  EXPECT_EQ(ordner.Lies("NB4.INI"), "alt\r\n");
  EXPECT_FALSE(std::filesystem::exists(ordner.pfad() / "NB4.INI.neu"));
}

TEST_P(Zufallstasten, SetupWartetOderSchreibtZwanzigZeilen) {
  lauf::Ordner ordner;
  const lauf::Ergebnis e = ordner.Starte(SETUP_PROGRAMM, Zufallsfolge(GetParam() + 1000));
  ErwarteOrdentlichesEnde(e);
  const bool geschrieben = std::filesystem::exists(ordner.pfad() / "NB4.INI");
  EXPECT_EQ(geschrieben, e.code == 0);
  if (geschrieben) {
    const std::string ini = ordner.Lies("NB4.INI");
    EXPECT_EQ(std::count(ini.begin(), ini.end(), '\n'), 20);
  }
  EXPECT_FALSE(std::filesystem::exists(ordner.pfad() / "NB4.INI.neu"));
}

INSTANTIATE_TEST_SUITE_P(Startwerte, Zufallstasten, testing::Values(1u, 2u, 3u, 4u, 5u, 6u),
                         [](const auto& i) { return testnamen::Aus("Saat", i.param); });

}  // namespace
