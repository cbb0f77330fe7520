// The planetarium's pictures: the star pass with the projection and drawing
// of all 3340 stars, polar (region A) with precession and cartesian with the
// grid, and one "+" step within 1900-2100 and one with precession (cyan
// traces, the stepped stars and Moon, the new picture over the old).
// Targets: under 2 ms a picture with precession, under 1 ms within 1900-2100;
// the same pictures in the exact theory (every date precessed, nutation and
// refraction for every star, the bodies' apparent places) under 5 ms.
#include <benchmark/benchmark.h>

#include "bench/szenen.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/theorie.h"
#include "nb4/sky/planetarium.h"
#include "nb4/sky/planetarium_himmel.h"

namespace {

using bench::Himmel;

// The sky of Himmel in the exact theory: the instant, its sidereal time and places again.
void Genau(Himmel& h) {
  h.k.astro.THEORIE = nb4::astro::Theorie::Genau;
  nb4::astro::JULIANISCHES_DATUM_BERECHNEN(h.k.astro);
  nb4::astro::BERECHNUNGEN(h.k.astro);
}

void PolarRegionAMitPraezession(benchmark::State& state) {
  Himmel h(1500);
  h.PolarRegionA();
  for (auto _ : state) h.Bild();
}
BENCHMARK(PolarRegionAMitPraezession)->Unit(benchmark::kMicrosecond);

void PolarRegionA2024(benchmark::State& state) {
  Himmel h(2024);
  h.PolarRegionA();
  for (auto _ : state) h.Bild();
}
BENCHMARK(PolarRegionA2024)->Unit(benchmark::kMicrosecond);

void KartesischMitGitter2024(benchmark::State& state) {
  Himmel h(2024);
  h.Kartesisch();
  for (auto _ : state) h.Bild();
}
BENCHMARK(KartesischMitGitter2024)->Unit(benchmark::kMicrosecond);

void KartesischMitGitterUndPraezession(benchmark::State& state) {
  Himmel h(1500);
  h.Kartesisch();
  for (auto _ : state) h.Bild();
}
BENCHMARK(KartesischMitGitterUndPraezession)->Unit(benchmark::kMicrosecond);

// "+": the traces, the step, the picture over the old one.
void PlusSchrittIm(benchmark::State& state, int jahr, bool genau = false) {
  Himmel h(jahr);
  if (genau) Genau(h);
  h.Kartesisch();
  h.Bild();
  for (auto _ : state) {
    nb4::sky::ZEITBEFEHL(h.k, h.k.astro, '+');
    nb4::sky::HIMMEL_ZEICHNEN(h.k, h.k.astro);
  }
}

void PlusSchritt(benchmark::State& state) { PlusSchrittIm(state, 2024); }
BENCHMARK(PlusSchritt)->Unit(benchmark::kMicrosecond);

void PlusSchrittMitPraezession(benchmark::State& state) { PlusSchrittIm(state, 1500); }
BENCHMARK(PlusSchrittMitPraezession)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The exact theory's pictures: polar and cartesian at -3000 and 2024, and
// the "+" step.
void GenauesBild(benchmark::State& state, int jahr, void (Himmel::*art)()) {
  Himmel h(jahr);
  Genau(h);
  (h.*art)();
  for (auto _ : state) h.Bild();
}

void PolarRegionAGenau(benchmark::State& state, int jahr) { GenauesBild(state, jahr, &Himmel::PolarRegionA); }
BENCHMARK_CAPTURE(PolarRegionAGenau, Minus3000, -3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PolarRegionAGenau, 2024, 2024)->Unit(benchmark::kMicrosecond);

void KartesischMitGitterGenau(benchmark::State& state, int jahr) { GenauesBild(state, jahr, &Himmel::Kartesisch); }
BENCHMARK_CAPTURE(KartesischMitGitterGenau, Minus3000, -3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KartesischMitGitterGenau, 2024, 2024)->Unit(benchmark::kMicrosecond);

void PlusSchrittGenau(benchmark::State& state) { PlusSchrittIm(state, 2024, true); }
BENCHMARK(PlusSchrittGenau)->Unit(benchmark::kMicrosecond);

}  // namespace
