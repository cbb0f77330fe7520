#include "platform/grafik.h"

namespace plattform {

void Grafik::InitGraph() { aktiv_ = true; }
void Grafik::CloseGraph() { aktiv_ = false; }

void Grafik::Male(Bild& bild) const { bild.pixel.fill(0); }

}  // namespace plattform
