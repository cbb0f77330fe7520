// Draws the program symbol in the headless mode: a square of the title
// screen's star field below the title box with a ringed planet drawn into it,
// as the 4:3 screen shows it, averaged down to each size a desktop asks for.
//   nb_symbol ORDNER   writes ORDNER/nachtblick-48.png, -128.png and -256.png
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "nb4/kontext.h"
#include "nb4/views/titel.h"
#include "platform/headless.h"
#include "platform/plattform.h"
#include "platform/png.h"

namespace {

// The square in picture pixels: 350 rows fill the height of a 4:3 screen, so
// a square is 350 / 480 as many rows as columns.
constexpr int LINKS = 265, OBEN = 95, BREITE = 110, HOEHE = BREITE * 350 / 480;
constexpr int MITTE_X = LINKS + BREITE / 2, MITTE_Y = OBEN + HOEHE / 2;
constexpr int GROESSEN[] = {48, 128, 256};
constexpr int PROBEN = 4;  // samples per symbol pixel and direction

std::vector<plattform::Rgb> Verkleinert(const plattform::Bild& bild, int groesse) {
  std::vector<plattform::Rgb> pixel;
  for (int y = 0; y < groesse; ++y)
    for (int x = 0; x < groesse; ++x) {
      int r = 0, g = 0, b = 0;
      for (int py = 0; py < PROBEN; ++py)
        for (int px = 0; px < PROBEN; ++px) {
          const int bx = LINKS + (x * PROBEN + px) * BREITE / (groesse * PROBEN);
          const int by = OBEN + (y * PROBEN + py) * HOEHE / (groesse * PROBEN);
          const plattform::Rgb& f = bild.palette[bild.bei(bx, by) & 0x0F];
          r += f.r, g += f.g, b += f.b;
        }
      constexpr int N = PROBEN * PROBEN;
      pixel.push_back({static_cast<uint8_t>(r / N), static_cast<uint8_t>(g / N), static_cast<uint8_t>(b / N)});
    }
  return pixel;
}

// A yellow planet with a white ring, tilted, its back half behind the disc.
void Planet(plattform::Grafik& g) {
  g.SetColor(15);
  g.Ellipse(MITTE_X, MITTE_Y, 0, 180, 46, 10);
  g.SetColor(14);
  g.Circle(MITTE_X, MITTE_Y, 24);
  g.SetFillStyle(plattform::SOLID_FILL, 14);
  g.FloodFill(MITTE_X, MITTE_Y, 14);
  g.SetColor(15);
  g.Ellipse(MITTE_X, MITTE_Y, 180, 360, 46, 10);
  g.Ellipse(MITTE_X, MITTE_Y, 180, 360, 45, 9);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: nb_symbol ORDNER\n");
    return 2;
  }
  plattform::Plattform p(std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{}));
  nb4::Kontext k(p);
  k.text.HINTERGRUNDFARBE = 1;  // as on a colour monitor
  nb4::views::TITEL_2(k);
  Planet(p.grafik);
  plattform::Bild bild;
  p.MaleBild(bild, true);
  for (const int groesse : GROESSEN) {
    const std::string pfad = std::string(argv[1]) + "/nachtblick-" + std::to_string(groesse) + ".png";
    if (!plattform::SchreibePngRgb(pfad, groesse, groesse, Verkleinert(bild, groesse))) return 1;
  }
  return 0;
}
