// The ecliptic chart: a whole picture, a section with all 3340 stars, the two
// help pages and one step of the animation, on the headless backend; the
// whole picture and the animation also in the exact theory.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/szenen.h"
#include "nb4/astro/theorie.h"
#include "nb4/ecliptic/animation.h"
#include "nb4/ecliptic/ekliptik.h"
#include "nb4/grafik/stern_bilder.h"

namespace {

using bench::Karte;
using nb4::astro::Theorie;

void GanzeKarte(benchmark::State& state, Theorie theorie) {
  Karte karte("", theorie);
  for (auto _ : state) karte.Bild();
}
BENCHMARK_CAPTURE(GanzeKarte, Klassisch, Theorie::Klassisch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GanzeKarte, Genau, Theorie::Genau)->Unit(benchmark::kMicrosecond);

void AusschnittMit3340Sternen(benchmark::State& state) {
  Karte karte;
  auto& e = karte.k.ekliptik;
  e.RECHTER_RAND_FAKTOR = 2.0, e.X_ACHSEN_FAKTOR = 3, e.Y_ACHSEN_FAKTOR = e.Y_ACHSEN_FAKTOR_HORIZONT = 1.7;
  for (auto _ : state) karte.Bild();
}
BENCHMARK(AusschnittMit3340Sternen)->Unit(benchmark::kMicrosecond);

constexpr int HILFE_LAEUFE = 2000;

// Both pages, each ended by a key.
void Hilfeseiten(benchmark::State& state) {
  std::string tasten;
  for (int i = 0; i < HILFE_LAEUFE; ++i) tasten += "ab";
  Karte karte(tasten);
  for (auto _ : state) nb4::grafik::STERN_BILDER(karte.k);
}
BENCHMARK(Hilfeseiten)->Unit(benchmark::kMicrosecond)->Iterations(HILFE_LAEUFE);

constexpr int SCHRITTE = 100;

// An animation of 100 steps (the 400 ms pauses are program time only) with
// the positions restored at the end; the counter gives one step.
void AnimationsSchritt(benchmark::State& state, Theorie theorie) {
  constexpr int LAEUFE = 50;
  std::string tasten;
  for (int i = 0; i < LAEUFE; ++i) tasten += "{Warte " + std::to_string(400 * SCHRITTE - 200) + "}Q";
  Karte karte(tasten, theorie);
  karte.k.ekliptik.ZEIGEN = false;
  nb4::ecliptic::EKLIPTIK(karte.k);
  for (auto _ : state) nb4::ecliptic::EKLIPTIK_ANIMATION(karte.k);
  state.counters["je_Schritt"] =
      benchmark::Counter(SCHRITTE, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(AnimationsSchritt, Klassisch, Theorie::Klassisch)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK_CAPTURE(AnimationsSchritt, Genau, Theorie::Genau)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
