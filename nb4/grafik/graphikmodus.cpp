#include "nb4/grafik/graphikmodus.h"

#include "common/text.h"
#include "nb4/kontext.h"

namespace nb4::grafik {
namespace {

constexpr double LAYOUT_BREITE = 720;

}  // namespace

// The drivers and the stroked font are part of the platform: nothing has to
// be registered before the start, so no "F" can appear.
void GRAPHIK_EIN(Kontext& k) {
  Zustand& s = k.grafik;
  plattform::Grafik& g = k.p.grafik;
  int treiber = plattform::DETECT, modus = 1;
  g.InitGraph(treiber, modus);  // finds the adapter
  s.MO = static_cast<int16_t>(modus);
  GRAPHIK_AUS(k);
  if (s.MO > 0) s.MO = 1;  // the two-page 640 x 350 mode
  modus = s.MO;
  g.InitGraph(treiber, modus);
  s.MO = static_cast<int16_t>(g.GetGraphMode());
  s.FEHLERCODE = static_cast<int16_t>(g.GraphResult());
  g.SetBkColor(k.text.HINTERGRUNDFARBE);
  s.B_F = g.GetMaxX() / LAYOUT_BREITE;
  s.GRAPHIK_AN = true;
}

void GRAPHIK_AUS(Kontext& k) {
  k.p.grafik.CloseGraph();
  k.grafik.GRAPHIK_AN = false;
}

void INITIALISIERUNG(Kontext& k, std::string_view MONITOR) {
  common::CURSOR_AUS(k.p);
  k.p.TastaturpufferLeeren();
  k.p.CheckBreak(false);
  if (MONITOR == "Color")
    k.text.HINTERGRUNDFARBE = common::BLAU;
  else if (MONITOR == "Mono ")
    k.text.HINTERGRUNDFARBE = common::SCHWARZ;
  k.p.text.TextBackground(k.text.HINTERGRUNDFARBE);
  k.p.TastaturpufferLeeren();
  k.grafik.STERNE = STERNZAHL;
}

}  // namespace nb4::grafik
