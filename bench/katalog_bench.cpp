// Loading the star catalogue happens once, while the title screen shows; it
// should take a few milliseconds.
#include <benchmark/benchmark.h>

#include "nb4/grafik/sternkatalog.h"
#include "nb4/kontext.h"
#include "platform/headless.h"
#include "platform/plattform.h"

namespace {

void GanzenKatalogLaden(benchmark::State& state) {
  plattform::Plattform p(std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{}));
  for (auto _ : state) {
    nb4::Kontext k(p);
    k.grafik.DATENORDNER = NB_DATEN;  // the current folder has no catalogue
    nb4::grafik::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k);
    benchmark::DoNotOptimize(k.grafik.WURZEL);
  }
}
BENCHMARK(GanzenKatalogLaden)->Unit(benchmark::kMillisecond);

}  // namespace
