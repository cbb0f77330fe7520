// One picture of the solar-system view and one of Jupiter's moons, from the
// result tables to the finished screen (target: well under 1 ms each; the
// moons in the exact theory, 384 instants of Jupiter and its moons, under
// 5 ms); a step of the solar-system view with its computation, and what the
// data sheets compute (rise, culmination, set, azimuth and altitude; on the
// Moon's sheet the phases), in both theories (target: under 5 ms).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/blattzeilen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/koerper_namen.h"
#include "nb4/astro/mondphasen.h"
#include "nb4/astro/theorie.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/views/jupiter_monde.h"
#include "nb4/views/planeten_system.h"
#include "umgebung.h"

namespace {

using nb4::astro::Theorie;

// The observation computed and shown by the menu, graphics on.
struct Umgebung : bench::Umgebung {
  explicit Umgebung(Theorie theorie = Theorie::Klassisch) : bench::Umgebung(2024) {
    k.astro.THEORIE = theorie;
    nb4::astro::BERECHNUNGEN(k.astro);
    nb4::astro::JULIA_WIRD_BUERGERLICH(k.astro, nb4::astro::Tageszahl::AusDemDatum);
    nb4::grafik::GRAPHIK_EIN(k);
  }
};

void PlanetenBild(benchmark::State& state, Theorie theorie) {
  Umgebung u(theorie);
  u.k.views.BAHN_ANSICHT = state.range(0) ? 'U' : 'I';
  for (auto _ : state) {
    u.p.grafik.ClearDevice();
    nb4::views::PlanetenBildMalen(u.k, u.k.astro);
  }
}
BENCHMARK_CAPTURE(PlanetenBild, Klassisch, Theorie::Klassisch)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("bis_Uranus")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlanetenBild, Genau, Theorie::Genau)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("bis_Uranus")
    ->Unit(benchmark::kMicrosecond);

// A step of the view: the bodies of the new instant, then the picture.
void PlanetenSchritt(benchmark::State& state, Theorie theorie) {
  Umgebung u(theorie);
  u.k.views.BAHN_ANSICHT = 'U';
  for (auto _ : state) {
    nb4::astro::BERECHNUNGEN_KURZ(u.k.astro);
    u.p.grafik.ClearDevice();
    nb4::views::PlanetenBildMalen(u.k, u.k.astro);
  }
}
BENCHMARK_CAPTURE(PlanetenSchritt, Klassisch, Theorie::Klassisch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlanetenSchritt, Genau, Theorie::Genau)->Unit(benchmark::kMicrosecond);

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

// The computed lines of a data sheet: the rise block and the azimuth and
// altitude block, on the Moon's sheet first its phases.
void Datenblatt(benchmark::State& state, int16_t koerper, Theorie theorie) {
  Umgebung u(theorie);
  for (auto _ : state) {
    if (koerper == nb4::astro::MOND_INDEX) nb4::astro::MondphasenSchreiben(u.k, nb4::astro::MOND_PHASEN(u.k.astro));
    nb4::astro::AUF_UND_UNTERGANG(u.k, koerper, 0);
    nb4::astro::BERECHNE_AZIMUT_UND_HOEHE(u.k.p.text, u.k.astro, koerper);
  }
}
BENCHMARK_CAPTURE(Datenblatt, Sonne_Klassisch, nb4::astro::SONNE_INDEX, Theorie::Klassisch)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Datenblatt, Mars_Klassisch, 4, Theorie::Klassisch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Datenblatt, Mond_Klassisch, nb4::astro::MOND_INDEX, Theorie::Klassisch)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Datenblatt, Sonne_Genau, nb4::astro::SONNE_INDEX, Theorie::Genau)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Datenblatt, Mars_Genau, 4, Theorie::Genau)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Datenblatt, Mond_Genau, nb4::astro::MOND_INDEX, Theorie::Genau)->Unit(benchmark::kMicrosecond);

}  // namespace
