// The main program in-process, where the state itself can be looked at: the
// pole is left out of the latitude before the computations.
#include <gtest/gtest.h>

#include <filesystem>

#include "nb4/kontext.h"
#include "nb4/shell/nb_2.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

struct BreitenFall {
  std::string eingabe;
  double breite;
};

class Nb2Breite : public testing::TestWithParam<BreitenFall> {};

TEST_P(Nb2Breite, NeunzigGradWird89Komma999) {
  lauf::Ordner ordner;
  ordner.Schreibe("NB4.INI", lauf::StandardIni());
  const lauf::Arbeitsordner hier(ordner.pfad());
  auto p = lauf::Headless("{Enter}{Enter}{Enter}{Enter}N" + GetParam().eingabe + "{Enter}{Enter}{Enter}");
  nb4::Kontext k(*p);
  const int code = lauf::BisZumEnde([&] { nb4::shell::NB_2(k, {}); });
  EXPECT_EQ(code, 3);  // waiting in the menu
  EXPECT_EQ(k.astro.EINGABE_BREITE, GetParam().breite);
  EXPECT_TRUE(k.astro.BERECHNET);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Nb2Breite,
                         testing::Values(BreitenFall{"90", 89.999}, BreitenFall{"89.5", 89.5},
                                         BreitenFall{"-90", -90.0}),
                         [](const auto& i) { return testnamen::Text(i.param.eingabe); });

}  // namespace
