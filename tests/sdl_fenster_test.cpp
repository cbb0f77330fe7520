// The window backend without a display (SDL's offscreen video driver): text
// and a graphics frame go through the renderer and are read back.
#include <gtest/gtest.h>

#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/plattform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using namespace plattform;

class SdlFenster : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto b = std::make_unique<SdlBackend>(true);
    backend = b.get();
    p = std::make_unique<Plattform>(std::move(b));
  }

  // The window pixel under the centre of picture pixel (x, y) of the 640 x 350
  // picture (the window's scale need not be whole).
  Rgb Fenster(const SdlBackend::Fensterbild& f, int x, int y) {
    return f.bei((2 * x + 1) * f.breite / (2 * BILD_BREITE), (2 * y + 1) * f.hoehe / (2 * BILD_HOEHE));
  }

  void Zeigen() {
    p->Auffrischen();
    p->Geraet().Ende(*p, 0, Halten::Nein);  // presents at once
  }

#if defined(__SANITIZE_ADDRESS__)
  // The video drivers SDL loads keep a few blocks until the process ends.
  __lsan::ScopedDisabler ohne_leckpruefung;
#endif
  SdlBackend* backend = nullptr;
  std::unique_ptr<Plattform> p;
};

bool Gleich(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST_F(SdlFenster, TextUndGraphikKommenImFensterAn) {
  p->text.TextBackground(1);
  p->text.TextColor(14);
  p->text.ClrScr();
  p->text.Write("\xDB\xDB\xDB");  // full blocks in yellow
  Zeigen();
  auto f = backend->Fensterinhalt();
  ASSERT_GT(f.breite, 0);
  EXPECT_EQ(f.breite * 3, f.hoehe * 4) << "shown at 4:3";
  EXPECT_TRUE(Gleich(Fenster(f, 12, 7), STANDARD_PALETTE[14]));
  EXPECT_TRUE(Gleich(Fenster(f, 300, 200), STANDARD_PALETTE[1]));

  int treiber = DETECT, modus = 0;
  p->grafik.InitGraph(treiber, modus);
  p->grafik.SetBkColor(4);
  p->grafik.SetFillStyle(SOLID_FILL, 10);
  p->grafik.Rectangle(100, 100, 199, 199);
  p->grafik.FloodFill(150, 150, 15);
  Zeigen();
  f = backend->Fensterinhalt();
  EXPECT_TRUE(Gleich(Fenster(f, 150, 150), STANDARD_PALETTE[10]));
  EXPECT_TRUE(Gleich(Fenster(f, 50, 300), STANDARD_PALETTE[4])) << "colour 0 shows the background colour";
  EXPECT_TRUE(Gleich(Fenster(f, 100, 150), STANDARD_PALETTE[15]));
  EXPECT_EQ(backend->LetztesBild().bei(150, 150), 10);

  // The mouse pointer (the driver's arrow, white inside) over the picture.
  ASSERT_TRUE(p->maus.Zuruecksetzen().vorhanden);
  p->maus.Setzen(300, 250);
  p->maus.Zeigen();
  Zeigen();
  f = backend->Fensterinhalt();
  EXPECT_TRUE(Gleich(Fenster(f, 301, 252), STANDARD_PALETTE[15]));
  EXPECT_TRUE(Gleich(Fenster(f, 300, 252), STANDARD_PALETTE[4])) << "the outline in colour 0";
  EXPECT_EQ(p->grafik.GetPixel(301, 252), 0) << "not on the page";

  p->grafik.CloseGraph();
  Zeigen();
  f = backend->Fensterinhalt();
  EXPECT_TRUE(Gleich(Fenster(f, 150, 150), STANDARD_PALETTE[0])) << "a fresh text screen in black";
}

struct Desktop {
  int breite, hoehe;
  int fenster_breite, fenster_hoehe;
};

// The first window fills the desktop at 4:3 (40 columns and 80 rows left for
// panels and the frame), also when that is no whole multiple of 640 x 480.
TEST(SdlFenstergroesse, SoGrossWieDerDesktopErlaubt) {
  const Desktop tabelle[] = {
      {1920, 1080, 1332, 999}, {1366, 768, 916, 687},    {1280, 1024, 1240, 930},
      {800, 600, 692, 519},    {3840, 2160, 2772, 2079}, {640, 480, 640, 480},
  };
  for (const Desktop& d : tabelle) {
    const Fenstergroesse f = ErsteFenstergroesse(d.breite, d.hoehe);
    EXPECT_EQ(f.breite, d.fenster_breite) << d.breite << " x " << d.hoehe;
    EXPECT_EQ(f.hoehe, d.fenster_hoehe) << d.breite << " x " << d.hoehe;
    EXPECT_EQ(f.breite * 3, f.hoehe * 4);
  }
}

}  // namespace
