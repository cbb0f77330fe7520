// What a print costs before it reaches the disk or CUPS: the screen as PNG,
// the page for paper at 300 dpi on A4, and that page as PNG and as PDF.
#include <benchmark/benchmark.h>

#include "platform/drucker.h"
#include "platform/pdf.h"
#include "platform/png.h"

namespace {

using namespace plattform;

constexpr int A4_300_DPI = 2362;  // printable width of A4 less 5 mm a side
constexpr Rgb PAPIER[] = {{255, 255, 255}, {0, 0, 0}};

Bild Schirm() {
  Bild bild;
  for (int y = 0; y < BILD_HOEHE; ++y)
    for (int x = 0; x < BILD_BREITE; ++x) bild.bei(x, y) = static_cast<uint8_t>((x * 7 + y * 13) % 37 == 0 ? 14 : 0);
  return bild;
}

void SchirmAlsPng(benchmark::State& state) {
  const Bild bild = Schirm();
  for (auto _ : state) benchmark::DoNotOptimize(PngDaten(bild));
}
BENCHMARK(SchirmAlsPng)->Unit(benchmark::kMillisecond);

void SeiteFuerPapier(benchmark::State& state) {
  const Bild bild = Schirm();
  for (auto _ : state) benchmark::DoNotOptimize(FuerPapier(bild, A4_300_DPI));
}
BENCHMARK(SeiteFuerPapier)->Unit(benchmark::kMillisecond);

void SeiteAlsPng(benchmark::State& state) {
  const Papierseite seite = FuerPapier(Schirm(), A4_300_DPI);
  for (auto _ : state) benchmark::DoNotOptimize(PngDaten(seite.breite, seite.hoehe, PAPIER, seite.pixel, 1, 300));
}
BENCHMARK(SeiteAlsPng)->Unit(benchmark::kMillisecond);

void SeiteAlsPdf(benchmark::State& state) {
  const Papierseite seite = FuerPapier(Schirm(), A4_300_DPI);
  for (auto _ : state) benchmark::DoNotOptimize(PdfDaten(seite, 300));
}
BENCHMARK(SeiteAlsPdf)->Unit(benchmark::kMillisecond);

}  // namespace
