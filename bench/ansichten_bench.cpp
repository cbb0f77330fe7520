// One picture of the solar-system view and one of Jupiter's moons, from the
// result tables to the finished screen (target: well under 1 ms each; the
// moons in the exact theory, 384 instants of Jupiter and its moons, under
// 5 ms).
#include <benchmark/benchmark.h>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/theorie.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/views/jupiter_monde.h"
#include "nb4/views/planeten_system.h"
#include "umgebung.h"

namespace {

// The observation computed and shown by the menu, graphics on.
struct Umgebung : bench::Umgebung {
  Umgebung() : bench::Umgebung(2024) {
    nb4::astro::BERECHNUNGEN(k.astro);
    nb4::astro::JULIA_WIRD_BUERGERLICH(k.astro, nb4::astro::Tageszahl::AusDemDatum);
    nb4::grafik::GRAPHIK_EIN(k);
  }
};

void PlanetenBild(benchmark::State& state) {
  Umgebung u;
  u.k.views.BAHN_ANSICHT = state.range(0) ? 'U' : 'I';
  for (auto _ : state) {
    u.p.grafik.ClearDevice();
    nb4::views::PlanetenBildMalen(u.k, u.k.astro);
  }
}
BENCHMARK(PlanetenBild)->Arg(0)->Arg(1)->ArgName("bis_Uranus")->Unit(benchmark::kMicrosecond);

void JupiterMondeBild(benchmark::State& state, nb4::astro::Theorie theorie) {
  Umgebung u;
  u.k.astro.THEORIE = theorie;
  for (auto _ : state) {
    u.p.grafik.ClearDevice();
    u.k.views.MONDE_JAHR = 2024;
    u.k.views.MONDE_MONAT = 3;
    u.k.views.MONDE_TAG = 1;
    u.k.views.MONDE_STUNDEN = 0;
    nb4::views::JUPITER_MONDE_MALEN(u.k);
  }
}
BENCHMARK_CAPTURE(JupiterMondeBild, Klassisch, nb4::astro::Theorie::Klassisch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JupiterMondeBild, Genau, nb4::astro::Theorie::Genau)->Unit(benchmark::kMicrosecond);

}  // namespace
