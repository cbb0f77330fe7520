// The ecliptic chart: a whole picture, a section with all 3340 stars, the two
// help pages and one step of the animation, on the headless backend.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/ecliptic/animation.h"
#include "nb4/ecliptic/ekliptik.h"
#include "nb4/kontext.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/stern_bilder.h"
#include "nb4/grafik/sternkatalog.h"
#include "platform/headless.h"

namespace {

// The chart of 14 March 2024 with the whole catalogue; `tasten` drive the waits.
struct Karte {
  explicit Karte(const std::string& tasten = "")
      : p(std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{tasten, "", {}, false})), k(p) {
    k.text.HINTERGRUNDFARBE = 1;
    k.grafik.DATENORDNER = NB_DATEN;
    nb4::grafik::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k);
    k.grafik.STERNE = nb4::grafik::STERNZAHL;
    nb4::grafik::GRAPHIK_EIN(k);
    auto& a = k.astro;
    a.JULIANISCHES_DATUM = a.SUMME = 2460384.05;
    nb4::astro::ZeitargumentBerechnen(a);
    a.JJ = 2024;
    nb4::astro::BERECHNUNGEN(k.astro);
    nb4::astro::JULIA_WIRD_BUERGERLICH(a);
    k.shell.REKT_SONNE = a.REKT_LISTE[1];
    k.shell.DEKL_SONNE = a.DEKL_LISTE[1];
  }
  void Bild() {
    nb4::ecliptic::EKLIPTIK(k);
    nb4::ecliptic::EKLIPTIK_BILDER_FREIGEBEN(k.ekliptik);
  }
  plattform::Plattform p;
  nb4::Kontext k;
};

void GanzeKarte(benchmark::State& state) {
  Karte karte;
  for (auto _ : state) karte.Bild();
}
BENCHMARK(GanzeKarte)->Unit(benchmark::kMicrosecond);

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
void AnimationsSchritt(benchmark::State& state) {
  constexpr int LAEUFE = 50;
  std::string tasten;
  for (int i = 0; i < LAEUFE; ++i) tasten += "{Warte " + std::to_string(400 * SCHRITTE - 200) + "}Q";
  Karte karte(tasten);
  karte.k.ekliptik.ZEIGEN = false;
  nb4::ecliptic::EKLIPTIK(karte.k);
  for (auto _ : state) nb4::ecliptic::EKLIPTIK_ANIMATION(karte.k);
  state.counters["je_Schritt"] =
      benchmark::Counter(SCHRITTE, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(AnimationsSchritt)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
