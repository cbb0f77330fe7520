// Time per call of the exact theory's places: the ten bodies of the result
// tables at one instant, geometric (Genau/ZehnKoerper: each series once) and
// apparent of date (Genau/ScheinbareOrte: light time, aberration, precession
// and nutation), and the series one by one.
#include <benchmark/benchmark.h>

#include "nb4/astro/genau_koerper.h"
#include "nb4/astro/genau_mond.h"
#include "nb4/astro/genau_orte.h"
#include "nb4/astro/genau_planeten.h"

namespace {

namespace genau = nb4::astro::genau;

// Each call a little later than the one before, from 1992 January 1.0 (TT).
template <typename Ort>
void Genau(benchmark::State& state, Ort ort) {
  double tag = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ort(2448625.5 + tag));
    tag += 0.001;
  }
}

template <genau::Planet P>
genau::Kugel Helio(double jd) {
  return genau::HelioEkliptikal(P, jd);
}

BENCHMARK_CAPTURE(Genau, ZehnKoerper, genau::GeozentrischeOrte)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Genau, ScheinbareOrte, genau::ScheinbareOrte)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Genau, Mond, genau::MondGeozentrisch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Genau, Erde, Helio<genau::Planet::Erde>)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Genau, Merkur, Helio<genau::Planet::Merkur>)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Genau, Venus, Helio<genau::Planet::Venus>)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Genau, Mars, Helio<genau::Planet::Mars>)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Genau, Jupiter, Helio<genau::Planet::Jupiter>)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Genau, Saturn, Helio<genau::Planet::Saturn>)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Genau, Uranus, Helio<genau::Planet::Uranus>)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Genau, Neptun, Helio<genau::Planet::Neptun>)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Genau, Pluto, Helio<genau::Planet::Pluto>)->Unit(benchmark::kMicrosecond);

}  // namespace
