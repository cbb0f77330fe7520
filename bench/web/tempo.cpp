// The pictures of bench/szenen.h, the ten places of the exact theory
// (bench/einzeln_bench.cpp) and the pieces they are made of (the series of
// bench/genau_bench.cpp, the frame and the day's search of
// bench/genau_rahmen_bench.cpp) in the page's build, timed by the page's
// clock (steady_clock is performance.now() there): per picture the median of
// RUNDEN rounds of a loop that lasts at least RUNDE_MS. bench/web/vergleich.mjs
// reads the lines from the console and sets them beside the native figures.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/szenen.h"
#include "bench/umgebung.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_mond.h"
#include "nb4/astro/genau_orte.h"
#include "nb4/astro/genau_planeten.h"
#include "nb4/astro/genau_scheinbar.h"
#include "nb4/astro/genau_suche.h"
#include "nb4/astro/theorie.h"

namespace {

constexpr int RUNDEN = 11;
constexpr double RUNDE_MS = 100;
constexpr double WARMLAUF_MS = 1000;

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Microseconds a picture, the median of the rounds.
double Mikrosekunden(const std::function<void()>& bild) {
  using Uhr = std::chrono::steady_clock;
  int laeufe = 1;
  for (auto start = Uhr::now(); Ms(Uhr::now() - start) < RUNDE_MS; laeufe *= 2)
    for (int i = 0; i < laeufe; ++i) bild();  // finds a loop of RUNDE_MS
  // The browser compiles the hot code anew in the background while it runs:
  // the first picture measured would pay for that.
  for (auto start = Uhr::now(); Ms(Uhr::now() - start) < WARMLAUF_MS;) bild();
  std::vector<double> runden;
  for (int r = 0; r < RUNDEN; ++r) {
    const auto start = Uhr::now();
    for (int i = 0; i < laeufe; ++i) bild();
    runden.push_back(Ms(Uhr::now() - start) * 1000 / laeufe);
  }
  std::nth_element(runden.begin(), runden.begin() + RUNDEN / 2, runden.end());
  return runden[RUNDEN / 2];
}

void Melde(const char* name, const std::function<void()>& bild) { std::printf("%s %.2f\n", name, Mikrosekunden(bild)); }

// The pieces of the exact theory, each call a little later than the one
// before, as natively.
void GenauStuecke() {
  namespace g = nb4::astro::genau;
  // A figure of each result, so that no call is left out as unused.
  volatile double behalten = 0;
  double tag = 0;
  Melde("Genau/ScheinbareOrte", [&] { behalten = g::ScheinbareOrte(2448625.5 + (tag += 0.001))[0].rektaszension; });
  Melde("Genau/Mond", [&] { behalten = g::MondGeozentrisch(2448625.5 + (tag += 0.001)).x; });
  Melde("Genau/Erde", [&] { behalten = g::HelioEkliptikal(g::Planet::Erde, 2448625.5 + (tag += 0.001)).laenge; });
  Melde("Genau/Jupiter", [&] { behalten = g::HelioEkliptikal(g::Planet::Jupiter, 2448625.5 + (tag += 0.001)).laenge; });
  constexpr double JD = 2460310.5;  // 2024 January 1
  tag = 0;
  Melde("Augenblick", [&] { behalten = g::AugenblickBei(JD + (tag += 0.01)).praezession_nutation.x.y; });
  const g::Ortsfunktion stern = [](double) { return g::Aequatorial{1.3, 0.35, 1e6}; };
  const g::Beobachter berlin = {52.52 * g::GRAD, 13.40 * g::GRAD};
  Melde("AufKulminationUntergang", [&] {
    behalten = g::AufKulminationUntergang(stern, berlin, g::Koerperart::PlanetOderStern, JD + (tag += 1))
                   .kulmination.value_or(0);
  });
}

}  // namespace

int main() {
  using nb4::astro::Theorie;
  bench::Karte karte;
  Melde("GanzeKarte/Klassisch", [&] { karte.Bild(); });
  bench::Karte genaue_karte("", Theorie::Genau);
  Melde("GanzeKarte/Genau", [&] { genaue_karte.Bild(); });
  bench::Kalender kalender(1.0, Theorie::Klassisch);
  Melde("KalenderSeite/Jahr_Klassisch", [&] { kalender.Seite(); });
  bench::Kalender genauer_kalender(1.0, Theorie::Genau);
  Melde("KalenderSeite/Jahr_Genau", [&] { genauer_kalender.Seite(); });
  bench::Umgebung orte;
  orte.k.astro.THEORIE = Theorie::Genau;
  nb4::astro::BERECHNUNGEN(orte.k.astro);
  Melde("OrteBerechnen/Genau", [&] { nb4::astro::OrteBerechnen(orte.k.astro); });
  GenauStuecke();
  bench::Himmel polar(2024);
  polar.PolarRegionA();
  Melde("PolarRegionA2024", [&] { polar.Bild(); });
  bench::Himmel kartesisch(2024);
  kartesisch.Kartesisch();
  Melde("KartesischMitGitter2024", [&] { kartesisch.Bild(); });
  std::printf("fertig\n");
}
