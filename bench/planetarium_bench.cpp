// The planetarium's pictures: the star pass with the projection and drawing
// of all 3340 stars, polar (region A) with precession and cartesian with the
// grid, and one "+" step (cyan traces, the stepped stars and Moon, the new
// picture over the old). Targets: under 2 ms a picture with precession,
// under 1 ms within 1900-2100.
#include <benchmark/benchmark.h>

#include <cmath>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/kontext.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/sky/planetarium.h"
#include "nb4/sky/planetarium_himmel.h"
#include "nb4/grafik/sternkatalog.h"
#include "platform/headless.h"
#include "platform/plattform.h"

namespace {

struct Himmel {
  plattform::Plattform p{std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{})};
  nb4::Kontext k{p};

  explicit Himmel(int jahr) {
    k.grafik.DATENORDNER = NB_DATEN;
    nb4::grafik::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k);
    k.grafik.STERNE = nb4::grafik::STERNZAHL;
    auto& a = k.astro;
    a.JJ = a.AKTUELLES_JAHR = static_cast<int16_t>(jahr);
    a.EINGABE_MONAT = a.MONAT = 3;
    a.TAG = 14;
    a.EINGABE_ZEIT = 21.05;
    nb4::astro::JULIANISCHES_DATUM_BERECHNEN(a);
    nb4::astro::BERECHNUNGEN(k.astro);
    k.sky.BREITE_SIN = static_cast<float>(std::sin(a.EINGABE_BREITE * nb4::astro::GRAD_ZU_BOGEN));
    k.sky.BREITE_COS = static_cast<float>(std::cos(a.EINGABE_BREITE * nb4::astro::GRAD_ZU_BOGEN));
    nb4::grafik::GRAPHIK_EIN(k);
    k.p.grafik.SetColor(15);
  }
  void PolarRegionA() {
    k.grafik.K_P = 'P';
    k.grafik.POLARFAKTOR_X = 2.5;
    k.sky.POLARFAKTOR_Y = 1.8f;
    k.sky.FIGUREN_AN = true;
  }
  void Kartesisch() {
    auto& s = k.sky;
    k.grafik.K_P = 'K';
    k.grafik.POLARFAKTOR_X = 0;
    s.BLICK_AZIMUT = 180;
    s.X_ACHSEN_FAKTOR = 6;  // a field of view of 120 degrees
    s.Y_ACHSEN_FAKTOR = 5;
    s.HORIZONT_ZEILE = 260;
    s.GITTER = 'J';
    s.FIGUREN_AN = true;
  }
  void Bild() {
    k.p.grafik.ClearDevice();
    nb4::sky::STERNE_HORIZONT(k);
    nb4::sky::HIMMEL_ZEICHNEN(k);
  }
};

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
void PlusSchritt(benchmark::State& state) {
  Himmel h(2024);
  h.Kartesisch();
  h.Bild();
  for (auto _ : state) {
    nb4::sky::ZEITBEFEHL(h.k, '+');
    nb4::sky::HIMMEL_ZEICHNEN(h.k);
  }
}
BENCHMARK(PlusSchritt)->Unit(benchmark::kMicrosecond);

}  // namespace
