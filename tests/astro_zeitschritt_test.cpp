#include <gtest/gtest.h>

#include <string>

#include "nb4/astro/berechnungen.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/testnamen.h"

namespace {

using nb4::astro::Zustand;

struct Zeitpunkt {
  int jahr;  // astronomical, as the dialog hands it on
  int monat;
  double tag;
  double zeit;  // hh.mm
};

struct SchrittFall {
  const char* name;
  Zeitpunkt von, nach;
  double tage;
};
void PrintTo(const SchrittFall& f, std::ostream* os) { *os << f.name; }

Zustand Beobachtet(const Zeitpunkt& z) {
  Zustand a;
  astro_test::Beobachtung(a, z.jahr, z.monat, z.tag, z.zeit);
  return a;
}

// A stepped observation is the one entered for the later instant: ΔT is that
// of the new date and counted once, also far from our time where it is most
// of a day; SUMME moves by the step.
class Beobachtungszeit : public testing::TestWithParam<SchrittFall> {};

TEST_P(Beobachtungszeit, SchrittWieEingegeben) {
  const SchrittFall& f = GetParam();
  Zustand a = Beobachtet(f.von);
  const Zustand soll = Beobachtet(f.nach);
  const double summe = a.SUMME;
  nb4::astro::BeobachtungszeitSchreiten(a, f.tage);
  EXPECT_NEAR(a.JULIANISCHES_DATUM, soll.JULIANISCHES_DATUM, 1e-7);
  EXPECT_NEAR(a.DT, soll.DT, 1e-9);
  EXPECT_NEAR(a.T, soll.T, 1e-11);
  EXPECT_NEAR(a.EP, soll.EP, 1e-11);
  EXPECT_DOUBLE_EQ(a.SUMME, summe + f.tage);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Beobachtungszeit,
    testing::Values(SchrittFall{"ZehnMinuten2024", {2024, 3, 15, 12.0}, {2024, 3, 15, 12.1}, 10.0 / 1440},
                    SchrittFall{"Jahr2024", {2024, 1, 1, 0}, {2025, 1, 1, 0}, 366},
                    SchrittFall{"Jahr3000VorChristus", {-2999, 1, 1, 0}, {-2998, 1, 1, 0}, 365},
                    SchrittFall{"Zurueck29990", {29990, 1, 1, 0}, {29989, 1, 1, 0}, -365}),
    testnamen::NachName);

TEST(Beobachtungszeit, SetzenWieDasMenue) {
  const Zustand soll = Beobachtet({-2999, 6, 1, 6.0});
  Zustand a;
  nb4::astro::BeobachtungszeitSetzen(a, soll.JULIANISCHES_DATUM - soll.DT);
  EXPECT_DOUBLE_EQ(a.JULIANISCHES_DATUM, soll.JULIANISCHES_DATUM);
  EXPECT_DOUBLE_EQ(a.DT, soll.DT);
  EXPECT_DOUBLE_EQ(a.T, soll.T);
  EXPECT_DOUBLE_EQ(a.EP, soll.EP);
}

// A year before Christ stays astronomical however often the bodies are
// computed, and the computations give the same tables each time.
TEST(Berechnungen, VorChristusBleibtDasJahrUeberVieleAufrufe) {
  astro_test::Umgebung soll, u;
  for (nb4::Kontext* k : {&soll.k, &u.k}) astro_test::Beobachtung(k->astro, -99, 3, 1, 0);
  ASSERT_EQ(soll.k.astro.JJ, -99);  // 100 BC
  nb4::astro::BERECHNUNGEN(soll.k.astro);
  EXPECT_EQ(soll.k.astro.JJ, -99);
  for (int mal = 0; mal < 3; ++mal) {
    nb4::astro::BERECHNUNGEN_KURZ(u.k.astro);
    nb4::astro::BERECHNUNGEN(u.k.astro);
    EXPECT_EQ(u.k.astro.JJ, -99);
  }
  EXPECT_EQ(u.k.astro.REKT_LISTE, soll.k.astro.REKT_LISTE);
  EXPECT_EQ(u.k.astro.DEKL_LISTE, soll.k.astro.DEKL_LISTE);
  EXPECT_EQ(u.k.astro.HELLIGKEIT, soll.k.astro.HELLIGKEIT);
}

}  // namespace
