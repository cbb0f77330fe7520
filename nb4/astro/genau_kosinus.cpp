#include "nb4/astro/genau_kosinus.h"

#include <numbers>

namespace nb4::astro::genau {

namespace {

// sin x = cos(x - pi/2).
constexpr double HALB_PI = std::numbers::pi / 2;

}  // namespace

// On x86-64 each sum is built three times, and the loader picks the version
// for the processor at hand: with AVX-512 two blocks in one register, with
// AVX2 one block in one, else one in two SSE2 registers. The versions are
// called from this file only (a call from another would reach the plain
// one), through Summe.
#if defined(__x86_64__)
[[gnu::target("avx512f")]] double SummeFassung(const Vsop87Reihe& reihe, double tau) {
  return PotenzReihe<Acht>(reihe, tau, 0);
}
[[gnu::target("avx2")]] double SummeFassung(const Vsop87Reihe& reihe, double tau) {
  return PotenzReihe<Vier>(reihe, tau, 0);
}
[[gnu::target("avx512f")]] double SummeFassung(const ElpReihe& reihe, double t) {
  return PotenzReihe<Acht>(reihe, t, HALB_PI);
}
[[gnu::target("avx2")]] double SummeFassung(const ElpReihe& reihe, double t) {
  return PotenzReihe<Vier>(reihe, t, HALB_PI);
}
#define NB_GENAU_GRUNDFASSUNG [[gnu::target("default")]]
#else
#define NB_GENAU_GRUNDFASSUNG
#endif

NB_GENAU_GRUNDFASSUNG double SummeFassung(const Vsop87Reihe& reihe, double tau) {
  return PotenzReihe<Vier>(reihe, tau, 0);
}
NB_GENAU_GRUNDFASSUNG double SummeFassung(const ElpReihe& reihe, double t) {
  return PotenzReihe<Vier>(reihe, t, HALB_PI);
}

double Summe(const Vsop87Reihe& reihe, double tau) { return SummeFassung(reihe, tau); }
double Summe(const ElpReihe& reihe, double t) { return SummeFassung(reihe, t); }

}  // namespace nb4::astro::genau
