// Time per call of the calculation drivers and the Moon phase listing.
#include <benchmark/benchmark.h>

#include <memory>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/mondphasen.h"
#include "nb4/kontext.h"
#include "platform/headless.h"
#include "platform/plattform.h"

namespace {

struct Umgebung {
  plattform::Plattform p{std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{})};
  nb4::Kontext k{p};
  Umgebung() {
    auto& a = k.astro;
    a.JJ = 1992;
    a.EINGABE_MONAT = 3;
    a.TAG = 14;
    a.EINGABE_ZEIT = 14.05;
    a.DIFF_ZU_UTC = 1;
    nb4::astro::JULIANISCHES_DATUM_BERECHNEN(a);
  }
};

void Berechnungen(benchmark::State& state) {
  Umgebung u;
  for (auto _ : state) {
    u.k.astro.JJ = 1992;
    nb4::astro::BERECHNUNGEN(u.k);
    benchmark::DoNotOptimize(u.k.astro.REKT_LISTE);
  }
}
BENCHMARK(Berechnungen)->Unit(benchmark::kMicrosecond);

void BahndatenBerechnen(benchmark::State& state) {
  Umgebung u;
  const double jd = u.k.astro.SUMME;
  double tag = 0;
  for (auto _ : state) {
    u.k.astro.JULIANISCHES_DATUM = jd + tag;  // one row of the calendar a day further
    tag += 1;
    nb4::astro::BAHNDATEN_BERECHNEN(u.k);
    benchmark::DoNotOptimize(u.k.astro.REKT_LISTE);
  }
}
BENCHMARK(BahndatenBerechnen)->Unit(benchmark::kMicrosecond);

void MondPhasen(benchmark::State& state) {
  Umgebung u;
  for (auto _ : state) {
    nb4::astro::MOND_PHASEN(u.k);
    benchmark::DoNotOptimize(u.k.astro.FINSTERNIS_GROESSE);
  }
}
BENCHMARK(MondPhasen)->Unit(benchmark::kMicrosecond);

}  // namespace
