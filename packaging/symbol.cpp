// Draws the program symbol from the title screen in the headless mode: a
// square of the title box and the stars below it, as the 4:3 screen shows it,
// averaged down to each size a desktop asks for.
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
constexpr int LINKS = 98, OBEN = 14, BREITE = 110, HOEHE = BREITE * 350 / 480;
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
      pixel.push_back(
          {static_cast<uint8_t>(r / N), static_cast<uint8_t>(g / N), static_cast<uint8_t>(b / N)});
    }
  return pixel;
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
  plattform::Bild bild;
  p.MaleBild(bild, true);
  for (const int groesse : GROESSEN) {
    const std::string pfad = std::string(argv[1]) + "/nachtblick-" + std::to_string(groesse) + ".png";
    if (!plattform::SchreibePngRgb(pfad, groesse, groesse, Verkleinert(bild, groesse))) return 1;
  }
  return 0;
}
