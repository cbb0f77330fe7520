// One page of the astronomical calendar: 332 rows, each with the positions of
// the next row computed (Moon, Sun, eight planets), for both steps.
// Target on this machine: under 3 ms a page.
#include <benchmark/benchmark.h>

#include <memory>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/kontext.h"
#include "nb4/views/astro_kalender.h"
#include "platform/headless.h"

namespace {

void KalenderSeite(benchmark::State& state, double schritt) {
  // No key ever arrives: the page is drawn to its end.
  plattform::HeadlessOptionen optionen;
  optionen.tasten = "{Warte 2000000000}";
  plattform::Plattform p(std::make_unique<plattform::HeadlessBackend>(optionen));
  nb4::Kontext k(p);
  nb4::astro::Zustand& a = k.astro;
  a.JJ = 2024;
  a.EINGABE_MONAT = 3;
  a.TAG = 14;
  a.EINGABE_ZEIT = 12.00;
  a.DIFF_ZU_UTC = 0;
  nb4::astro::JULIANISCHES_DATUM_BERECHNEN(a);
  nb4::astro::BERECHNUNGEN(k.astro);
  k.views.KALENDER_SCHRITT = schritt;
  nb4::grafik::GRAPHIK_EIN(k);
  const nb4::astro::Zustand anfang = a;
  for (auto _ : state) {
    a.JULIANISCHES_DATUM = anfang.JULIANISCHES_DATUM;
    a.SUMME = anfang.SUMME;
    benchmark::DoNotOptimize(nb4::views::KalenderSeite(k, k.astro));
  }
}
BENCHMARK_CAPTURE(KalenderSeite, Vierteljahr, 0.25)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KalenderSeite, Jahr, 1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
