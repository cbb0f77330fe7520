// One page of the astronomical calendar: 332 rows, each with the positions of
// the next row computed (Moon, Sun, eight planets), for both steps and in
// both theories. Targets on this machine: under 3 ms a page in the classic
// theory, under 20 ms in the exact one.
#include <benchmark/benchmark.h>

#include "bench/szenen.h"
#include "nb4/astro/theorie.h"

namespace {

using nb4::astro::Theorie;

void KalenderSeite(benchmark::State& state, double schritt, Theorie theorie) {
  bench::Kalender kalender(schritt, theorie);
  for (auto _ : state) benchmark::DoNotOptimize(kalender.Seite());
}
BENCHMARK_CAPTURE(KalenderSeite, Vierteljahr_Klassisch, 0.25, Theorie::Klassisch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KalenderSeite, Jahr_Klassisch, 1.0, Theorie::Klassisch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KalenderSeite, Vierteljahr_Genau, 0.25, Theorie::Genau)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KalenderSeite, Jahr_Genau, 1.0, Theorie::Genau)->Unit(benchmark::kMicrosecond);

}  // namespace
