// The parts of a picture alone, each set up outside its loop: the ten
// positions at one instant in both theories, the planetarium's star pass and
// its drawing of the stars, and the ecliptic animation per counted step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "bench/szenen.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/drehung.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/praezession.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/theorie.h"
#include "nb4/ecliptic/animation.h"
#include "nb4/ecliptic/ekliptik.h"
#include "nb4/sky/planetarium_himmel.h"
#include "umgebung.h"

namespace {

using bench::Himmel;
using bench::Karte;
using bench::Umgebung;
using nb4::astro::Theorie;

// Sun, Moon and planets at 14 March 1992, 14.05, again and again: no new
// instant, no distances, phases or magnitudes.
void OrteBerechnen(benchmark::State& state, Theorie theorie) {
  Umgebung u;
  u.k.astro.THEORIE = theorie;
  nb4::astro::BERECHNUNGEN(u.k.astro);
  for (auto _ : state) {
    nb4::astro::OrteBerechnen(u.k.astro);
    benchmark::DoNotOptimize(u.k.astro.REKT_LISTE);
  }
}
BENCHMARK_CAPTURE(OrteBerechnen, Klassisch, Theorie::Klassisch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OrteBerechnen, Genau, Theorie::Genau)->Unit(benchmark::kMicrosecond);

// The classic star pass: all 3340 stars into azimuth and altitude, in 1500
// with one turn through the precession, in 2024 from the stored places.
void SternDurchgang(benchmark::State& state, int jahr) {
  Himmel h(jahr);
  for (auto _ : state) {
    nb4::sky::STERNE_HORIZONT(h.k, h.k.astro);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(SternDurchgang, MitPraezession, 1500)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SternDurchgang, 2024, 2024)->Unit(benchmark::kMicrosecond);

// The floor of the star pass: the same walk over the same stars doing only
// what no pass can leave out, each unit vector of 2000.0 turned into the
// horizon by one matrix, one atan2 for the azimuth, one asin for the
// altitude, the two tenths stored.
void SternDurchgangBoden(benchmark::State& state, int jahr) {
  Himmel h(jahr);
  const auto& a = h.k.astro;
  const nb4::astro::Drehung drehung = nb4::astro::Nacheinander(
      nb4::astro::Nacheinander(
          nb4::astro::MeridianZumHorizont(h.k.sky.BREITE_COS, h.k.sky.BREITE_SIN),
          nb4::astro::UmDieZAchse(nb4::astro::SinCosVon(a.STERN_ZEIT * nb4::astro::STUNDE_ZU_BOGEN))),
      nb4::astro::PraezessionsDrehung(a.JULIANISCHES_DATUM));
  constexpr double ZEHNTEL_JE_BOGEN = 10 * nb4::astro::BOGEN_ZU_GRAD;
  for (auto _ : state) {
    for (const auto [stern, nummer] : nb4::grafik::SternFolge(h.k.grafik.WURZEL, h.k.grafik.STERNE)) {
      const nb4::astro::Vektor v = nb4::astro::Angewandt(drehung, stern.RICHTUNG_2000);
      stern.AZI_LISTE = static_cast<int16_t>(nb4::astro::Round(ZEHNTEL_JE_BOGEN * std::atan2(v.y, v.x)));
      stern.HOEHE_LISTE = static_cast<int16_t>(nb4::astro::Round(ZEHNTEL_JE_BOGEN * std::asin(v.z)));
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(SternDurchgangBoden, DrehungAtan2Asin, 1500)->Unit(benchmark::kMicrosecond);

// The stars of the polar picture (region A) projected and drawn with their
// figure lines, on the altitudes of one star pass before the loop.
void SterneZeichnenPolar(benchmark::State& state) {
  Himmel h(1500);
  h.PolarRegionA();
  nb4::sky::STERNE_HORIZONT(h.k, h.k.astro);
  for (auto _ : state) nb4::sky::STERNE_POLAR(h.k);
}
BENCHMARK(SterneZeichnenPolar)->Unit(benchmark::kMicrosecond);

constexpr int SCHRITTE = 100;
constexpr int LAEUFE = 50;
constexpr int PAUSE_MS = 400;  // the animation's pause after every step
// A step moves the headless clock by its pause and the millisecond of its key poll.
constexpr int SCHRITT_MS = PAUSE_MS + 1;

// Animations of some 100 steps in the theory given, each ended by Q. The
// steps are counted on the headless clock, so the counter gives the time of
// one step.
void AnimationJeSchritt(benchmark::State& state, Theorie theorie) {
  std::string tasten;
  for (int i = 0; i < LAEUFE; ++i) tasten += "{Warte " + std::to_string(PAUSE_MS * SCHRITTE - PAUSE_MS / 2) + "}Q";
  Karte karte(tasten);
  karte.k.astro.THEORIE = theorie;
  nb4::astro::BERECHNUNGEN(karte.k.astro);
  karte.k.ekliptik.ZEIGEN = false;
  nb4::ecliptic::EKLIPTIK(karte.k);
  const uint64_t anfang = karte.k.p.Millisekunden();
  for (auto _ : state) nb4::ecliptic::EKLIPTIK_ANIMATION(karte.k);
  const auto schritte = static_cast<double>(karte.k.p.Millisekunden() - anfang) / SCHRITT_MS;
  state.counters["Schritte"] = schritte;
  state.counters["je_Schritt"] =
      benchmark::Counter(schritte, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(AnimationJeSchritt, Klassisch, Theorie::Klassisch)->Unit(benchmark::kMicrosecond)->Iterations(LAEUFE);
BENCHMARK_CAPTURE(AnimationJeSchritt, Genau, Theorie::Genau)->Unit(benchmark::kMicrosecond)->Iterations(LAEUFE);

}  // namespace
