// Time per call of the calculation drivers and the Moon phase listing.
#include <benchmark/benchmark.h>

#include <memory>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/mondphasen.h"
#include "umgebung.h"

namespace {

using bench::Umgebung;

void Berechnungen(benchmark::State& state) {
  Umgebung u;
  for (auto _ : state) {
    // The year is stored again before every call, so this store is part of the measured time.
    u.k.astro.JJ = 1992;
    nb4::astro::BERECHNUNGEN(u.k.astro);
    benchmark::DoNotOptimize(u.k.astro.REKT_LISTE);
  }
}
BENCHMARK(Berechnungen)->Unit(benchmark::kMicrosecond);

void BahndatenBerechnen(benchmark::State& state) {
  Umgebung u;
  // Read once before the loop, so every instant counts from the same start: the third pass
  // computes jd + 2.
  const double jd = u.k.astro.SUMME;
  double tag = 0;
  for (auto _ : state) {
    nb4::astro::BeobachtungszeitSetzen(u.k.astro, jd + tag);  // one row of the calendar a day further
    tag += 1;
    // Takes no date of its own, so the instant must already be set in the state.
    nb4::astro::OrteBerechnen(u.k.astro);
    benchmark::DoNotOptimize(u.k.astro.REKT_LISTE);
  }
}
BENCHMARK(BahndatenBerechnen)->Unit(benchmark::kMicrosecond);

void MondPhasen(benchmark::State& state) {
  Umgebung u;
  for (auto _ : state) {
    // The loop sets no new date between calls; the returned phases go to DoNotOptimize so the
    // result counts as used.
    benchmark::DoNotOptimize(nb4::astro::MOND_PHASEN(u.k.astro));
  }
}
BENCHMARK(MondPhasen)->Unit(benchmark::kMicrosecond);

}  // namespace
