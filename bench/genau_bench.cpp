// Time per call of the exact theory's geometric places: the ten bodies of the
// result tables at one instant, and the series one by one.
#include <benchmark/benchmark.h>

#include "nb4/astro/genau_koerper.h"
#include "nb4/astro/genau_mond.h"
#include "nb4/astro/genau_planeten.h"

namespace {

namespace genau = nb4::astro::genau;

constexpr double JD = 2448625.5;  // 1992 January 1.0, TT

// Each call a little later, so that nothing is carried over between calls.
void ZehnKoerper(benchmark::State& state) {
  double tag = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(genau::GeozentrischeOrte(JD + tag));
    tag += 0.001;
  }
}
BENCHMARK(ZehnKoerper)->Unit(benchmark::kMicrosecond);

void Planet(benchmark::State& state) {
  const auto p = static_cast<genau::Planet>(state.range(0));
  double tag = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(genau::HelioEkliptikal(p, JD + tag));
    tag += 0.001;
  }
}
BENCHMARK(Planet)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

void Mond(benchmark::State& state) {
  double tag = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(genau::MondGeozentrisch(JD + tag));
    tag += 0.001;
  }
}
BENCHMARK(Mond)->Unit(benchmark::kMicrosecond);

}  // namespace
