// Time per call of the exact theory's frame: the frame of one instant, one
// star carried to its apparent place in it, and a day's rise, culmination and
// set of a fixed star.
#include <benchmark/benchmark.h>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_sterne.h"
#include "nb4/astro/genau_sternzeit.h"
#include "nb4/astro/genau_suche.h"
#include "nb4/astro/genau_zeit.h"

namespace {

namespace g = nb4::astro::genau;

constexpr double JD = 2460310.5;  // 2024 January 1

// Bias, precession, nutation and the Earth's motion: once a picture.
void Augenblick(benchmark::State& state) {
  double tag = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(g::AugenblickBei(JD + tag));
    tag += 0.01;
  }
}
BENCHMARK(Augenblick)->Unit(benchmark::kMicrosecond);

// One star with its space motion to the apparent place, the frame given.
void Sternort(benchmark::State& state) {
  const g::Augenblick augenblick = g::AugenblickBei(JD);
  g::Katalogstern stern = {3.73, 0.335, -5.3e-6, -9.7e-6, 4.3e-7, -5.2};
  for (auto _ : state) {
    stern.rektaszension += 1e-6;
    benchmark::DoNotOptimize(g::ScheinbarerSternort(stern, augenblick));
  }
}
BENCHMARK(Sternort);

void ScheinbareSternzeit(benchmark::State& state) {
  double tag = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(g::ScheinbareSternzeit(JD + tag, g::TTAusUT1(JD + tag)));
    tag += 0.01;
  }
}
BENCHMARK(ScheinbareSternzeit);

void AufKulminationUntergang(benchmark::State& state) {
  const g::Ortsfunktion stern = [](double) { return g::Aequatorial{1.3, 0.35, 1e6}; };
  const g::Beobachter berlin = {52.52 * g::GRAD, 13.40 * g::GRAD};
  double tag = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(g::AufKulminationUntergang(stern, berlin, g::Koerperart::PlanetOderStern, JD + tag));
    tag += 1;
  }
}
BENCHMARK(AufKulminationUntergang)->Unit(benchmark::kMicrosecond);

}  // namespace
