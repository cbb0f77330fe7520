// The primitives the views draw most; a picture of the later views is a few
// thousand of them and must take well under a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/grafik.h"
#include "platform/konsole.h"

namespace {

using namespace plattform;

struct Schirm {
  Schirm() : g(text) {
    int treiber = DETECT, modus = 0;
    g.InitGraph(treiber, modus);
  }
  Konsole text;
  Grafik g;
};

void Loeschen(benchmark::State& state) {
  Schirm s;
  for (auto _ : state) s.g.ClearDevice();
}
BENCHMARK(Loeschen);

void LinienMitMuster(benchmark::State& state) {
  Schirm s;
  s.g.SetLineStyle(USERBIT_LINE, 0x1111, 1);
  int i = 0;
  for (auto _ : state) {
    s.g.Line(i % 640, 0, 639 - i % 640, 349);
    ++i;
  }
}
BENCHMARK(LinienMitMuster);

// The frame of the screen and a grid of dotted rows and columns 40 pixels
// apart, as the cartesian sky draws them.
void RahmenUndGitter(benchmark::State& state) {
  Schirm s;
  for (auto _ : state) {
    s.g.SetLineStyle(SOLID_LINE, 0, 1);
    s.g.Rectangle(0, 0, s.g.GetMaxX(), s.g.GetMaxY());
    s.g.SetLineStyle(DOTTED_LINE, 0, 1);
    for (int x = 40; x < s.g.GetMaxX(); x += 40) s.g.Line(x, 1, x, s.g.GetMaxY() - 1);
    for (int y = 40; y < s.g.GetMaxY(); y += 40) s.g.Line(1, y, s.g.GetMaxX() - 1, y);
  }
}
BENCHMARK(RahmenUndGitter);

void Kreise(benchmark::State& state) {
  Schirm s;
  int i = 0;
  for (auto _ : state) {
    s.g.Circle(320, 175, 4 + i % 40);
    ++i;
  }
}
BENCHMARK(Kreise);

void Text8x8(benchmark::State& state) {
  Schirm s;
  s.g.SetTextJustify(CENTER_TEXT, CENTER_TEXT);
  for (auto _ : state) s.g.OutTextXY(320, 175, "Radius 1817 km  Umlaufdauer 1.77 Tge");
}
BENCHMARK(Text8x8);

void BildMitXor(benchmark::State& state) {
  Schirm s;
  s.g.Circle(19, 19, 12);
  std::vector<uint8_t> bild(s.g.ImageSize(0, 0, 39, 39));
  s.g.GetImage(0, 0, 39, 39, bild);
  int i = 0;
  for (auto _ : state) {
    s.g.PutImage(i % 600, i % 310, bild, XOR_PUT);
    ++i;
  }
}
BENCHMARK(BildMitXor);

}  // namespace
