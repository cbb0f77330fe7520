// The sums of the series in every width of register give the same bits.
#include <gtest/gtest.h>

#include <numbers>

#include "nb4/astro/genau_kosinus.h"
#include "nb4/astro/genau_reihen.h"

namespace {

namespace g = nb4::astro::genau;

// The sums as the processor without AVX works them, one block (four lanes)
// at a time and two at a time, and the versions for AVX2 and AVX-512 built
// here anew, so that each is checked whichever the loader picks.
template <typename Reihe>
double Schmal(const Reihe& reihe, double t, double verschiebung) {
  return g::PotenzReihe<g::Vier>(reihe, t, verschiebung);
}
template <typename Reihe>
double Breit(const Reihe& reihe, double t, double verschiebung) {
  return g::PotenzReihe<g::Acht>(reihe, t, verschiebung);
}
#if defined(__x86_64__)
[[gnu::target("avx2")]] double Avx2(const g::Vsop87Reihe& reihe, double t) {
  return g::PotenzReihe<g::Vier>(reihe, t, 0);
}
[[gnu::target("avx512f")]] double Avx512(const g::Vsop87Reihe& reihe, double t) {
  return g::PotenzReihe<g::Acht>(reihe, t, 0);
}
#endif

// Every coordinate of every planet and of the Moon at instants from -5000
// to +10000 (Julian millennia and centuries of the series): the sum the
// program uses, Summe, bit for bit as the narrow and the wide work.
TEST(GenauKosinus, JedeBreiteGleich) {
  const g::Vsop87Koerper* planeten[] = {&g::VSOP87_MERKUR,  &g::VSOP87_VENUS,  &g::VSOP87_ERDE,   &g::VSOP87_MARS,
                                        &g::VSOP87_JUPITER, &g::VSOP87_SATURN, &g::VSOP87_URANUS, &g::VSOP87_NEPTUN};
  int verglichen = 0;
  for (double tau = -7.0; tau <= 8.0; tau += 0.0137) {
    for (const g::Vsop87Koerper* p : planeten) {
      for (const g::Vsop87Reihe* reihe : {&p->l, &p->b, &p->r}) {
        const double summe = g::Summe(*reihe, tau);
        ASSERT_EQ(summe, Schmal(*reihe, tau, 0)) << tau;
        ASSERT_EQ(summe, Breit(*reihe, tau, 0)) << tau;
#if defined(__x86_64__)
        if (__builtin_cpu_supports("avx2")) {
          ASSERT_EQ(summe, Avx2(*reihe, tau)) << tau;
        }
        if (__builtin_cpu_supports("avx512f")) {
          ASSERT_EQ(summe, Avx512(*reihe, tau)) << tau;
        }
#endif
        ++verglichen;
      }
    }
    for (const g::ElpReihe* reihe : {&g::ELP_MOND.l, &g::ELP_MOND.b, &g::ELP_MOND.r}) {
      const double t = 10 * tau, sinus = std::numbers::pi / 2;
      const double summe = g::Summe(*reihe, t);
      ASSERT_EQ(summe, Schmal(*reihe, t, sinus)) << t;
      ASSERT_EQ(summe, Breit(*reihe, t, sinus)) << t;
      ++verglichen;
    }
  }
  EXPECT_GT(verglichen, 25000);
}

}  // namespace
