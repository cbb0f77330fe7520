// The window backend without a display (SDL's offscreen video driver): text
// and a graphics frame go through the renderer and are read back; and on an
// X server of its own without a window manager (Xvfb), read back from there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/plattform.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/x_server.h"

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

// One key as SDL reports it: a key press, or a text input (UTF-8).
struct SdlTaste {
  SDL_Keycode taste;
  uint16_t umschalter;
  const char* text;
  std::vector<uint8_t> codes;  // what ReadKey delivers, one byte after the other
};

void Senden(const SdlTaste& t) {
  SDL_Event e{};
  if (t.text) {
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", t.text);
  } else {
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = t.taste;
    e.key.keysym.mod = t.umschalter;
  }
  SDL_PushEvent(&e);
}

// Printable characters through text input in code page 437, the control keys
// as their codes, the extended keys as 0 and the PC scan code.
TEST_F(SdlFenster, TastenAlsPcCodes) {
  const SdlTaste tabelle[] = {
      {0, 0, "\u00e4", {0x84}},
      {0, 0, "\u00df", {0xE1}},
      {0, 0, "\u00dc", {0x9A}},
      {0, 0, "q", {'q'}},
      {SDLK_RETURN, 0, nullptr, {13}},
      {SDLK_ESCAPE, 0, nullptr, {27}},
      {SDLK_BACKSPACE, 0, nullptr, {8}},
      {SDLK_LEFT, KMOD_LCTRL, nullptr, {0, 0x73}},
      {SDLK_RIGHT, KMOD_RCTRL, nullptr, {0, 0x74}},
      {SDLK_LEFT, 0, nullptr, {0, 0x4B}},
      {SDLK_F1, 0, nullptr, {0, 0x3B}},
      {SDLK_F10, 0, nullptr, {0, 0x44}},
      {SDLK_PAGEDOWN, 0, nullptr, {0, 0x51}},
      {SDLK_HOME, 0, nullptr, {0, 0x47}},
      {SDLK_DELETE, 0, nullptr, {0, 0x53}},
      {SDLK_c, KMOD_LCTRL, nullptr, {3}},
      {SDLK_KP_4, 0, nullptr, {0, 0x4B}},
      {SDLK_KP_6, KMOD_LCTRL, nullptr, {0, 0x74}},
      {SDLK_KP_3, 0, nullptr, {0, 0x51}},
      {SDLK_KP_8, KMOD_NUM, nullptr, {}},  // the digit comes as text input
      {0, 0, "8", {'8'}},
  };
  p->CheckBreak(false);
  for (const SdlTaste& t : tabelle) {
    Senden(t);
    for (uint8_t code : t.codes) EXPECT_EQ(p->ReadKey(), code) << (t.text ? t.text : SDL_GetKeyName(t.taste));
  }
}

// Closing the window ends the program at once with exit code 0; an end that
// keeps its screen waits for a key or the closing.
TEST_F(SdlFenster, SchliessenEndetMitNull) {
  SDL_Event zu{};
  zu.type = SDL_QUIT;
  SDL_PushEvent(&zu);
  EXPECT_EQ(lauf::BisZumEnde([&] { p->ReadKey(); }), 0);

  Senden({0, 0, "x", {}});
  p->Geraet().Ende(*p, 0, Halten::BisTaste);  // returns at the key
  SDL_PushEvent(&zu);
  p->Geraet().Ende(*p, 0, Halten::BisTaste);  // and at the closing
}

// Below 640 x 480 scaling would drop pixel columns: the window does not get
// smaller, and at every size from there each picture column stays visible.
TEST_F(SdlFenster, KleinstesFensterBehaeltJedeSpalte) {
  int treiber = DETECT, modus = 0;
  p->grafik.InitGraph(treiber, modus);
  for (int x = 0; x < BILD_BREITE; x += 2) p->grafik.Line(x, 0, x, BILD_HOEHE - 1);  // every other column white
  const Fenstergroesse klein = backend->GroesseSetzen(320, 200);
  EXPECT_GE(klein.breite, 640);
  EXPECT_GE(klein.hoehe, 480);
  for (const Fenstergroesse g :
       {Fenstergroesse{640, 480}, Fenstergroesse{700, 525}, Fenstergroesse{1000, 750}, Fenstergroesse{1000, 600}}) {
    backend->GroesseSetzen(g.breite, g.hoehe);
    Zeigen();
    const auto f = backend->Fensterinhalt();
    ASSERT_GT(f.breite, 0);
    int streifen = 0;  // white runs along the middle row
    for (int x = 0; x < f.breite; ++x)
      if (Gleich(f.bei(x, f.hoehe / 2), STANDARD_PALETTE[15]) &&
          (x == 0 || !Gleich(f.bei(x - 1, f.hoehe / 2), STANDARD_PALETTE[15])))
        ++streifen;
    EXPECT_EQ(streifen, BILD_BREITE / 2) << f.breite << " x " << f.hoehe;
  }
}

// Waiting draws a picture only when it changes: a still screen (graphics)
// not at all, a blinking one at each blink phase (about 267 ms).
TEST_F(SdlFenster, WartenZeichnetNurWasSichAendert) {
  int treiber = DETECT, modus = 0;
  p->grafik.InitGraph(treiber, modus);
  p->grafik.Line(0, 0, 100, 100);
  Zeigen();
  p->Geraet().Abgefragt();  // the window's first events want a picture of their own
  uint64_t vorher = backend->Praesentationen();
  backend->WarteAufTaste(600);
  EXPECT_EQ(backend->Praesentationen(), vorher);

  p->grafik.CloseGraph();
  p->text.TextColor(14 + 128);
  p->text.Write("blinkt");
  p->Auffrischen();
  vorher = backend->Praesentationen();
  for (int i = 0; i < 20; ++i) backend->WarteAufTaste(50);  // about one second
  EXPECT_GE(backend->Praesentationen() - vorher, 2u);
  EXPECT_LE(backend->Praesentationen() - vorher, 6u);
}

// A view's wait loop (a look at the keys, then a pause) on a still picture
// wakes for the blink phases only, not every few milliseconds: each look
// draws the picture again, which kept a tenth of a core busy.
TEST_F(SdlFenster, WarteschleifeRuhtBisZumNaechstenEreignis) {
  int treiber = DETECT, modus = 0;
  p->grafik.InitGraph(treiber, modus);
  p->grafik.Line(0, 0, 100, 100);
  Zeigen();
  int runden = 0;
  for (const uint64_t ende = p->Millisekunden() + 1000; p->Millisekunden() < ende; ++runden)
    if (!p->KeyPressed()) p->Ruhen(common::ABFRAGE_MS);
  EXPECT_LE(runden, 12) << "about four blink phases a second";
}

unsigned long Farbe(std::size_t index) {
  const Rgb& c = STANDARD_PALETTE[index];
  return static_cast<unsigned long>(c.r) << 16 | static_cast<unsigned long>(c.g) << 8 | c.b;
}

// The picture, a white frame on blue, fills the window the X server shows:
// 4:3, as large as fits, centred, black beside it.
void FuelltDasFenster(const testhilfen::Bildschirm& s, const std::string& zustand) {
  SCOPED_TRACE(zustand + ": Fenster " + std::to_string(s.breite) + " x " + std::to_string(s.hoehe) + " bei " +
               std::to_string(s.x) + ", " + std::to_string(s.y));
  ASSERT_GE(s.breite, BILD_BREITE);
  int breite = s.breite, hoehe = s.breite * 3 / 4;
  if (hoehe > s.hoehe) {
    hoehe = s.hoehe;
    breite = hoehe * 4 / 3;
  }
  const int links = s.x + (s.breite - breite) / 2, oben = s.y + (s.hoehe - hoehe) / 2;
  const int mitte_x = links + breite / 2, mitte_y = oben + hoehe / 2;
  EXPECT_EQ(s.bei(links, mitte_y), Farbe(15)) << "left edge";
  EXPECT_EQ(s.bei(links + breite - 1, mitte_y), Farbe(15)) << "right edge";
  EXPECT_EQ(s.bei(mitte_x, oben), Farbe(15)) << "top edge";
  EXPECT_EQ(s.bei(mitte_x, oben + hoehe - 1), Farbe(15)) << "bottom edge";
  EXPECT_EQ(s.bei(mitte_x, mitte_y), Farbe(1)) << "inside";
  if (links > s.x) {
    EXPECT_EQ(s.bei(links - 1, mitte_y), 0u) << "left border";
  }
  if (oben > s.y) {
    EXPECT_EQ(s.bei(mitte_x, oben - 1), 0u) << "top border";
  }
}

// F11 without a window manager: the window covers the screen itself, and a
// second F11 gives it its size from before; after every change of size or
// of the whole screen the picture fills the window the X server shows.
TEST(SdlFensterX11, VollbildUndGroesseFuellenDasFenster) {
  constexpr int SCHIRM_BREITE = 1280, SCHIRM_HOEHE = 720;
  const testhilfen::XServer server(SCHIRM_BREITE, SCHIRM_HOEHE);
  ASSERT_FALSE(server.name().empty()) << "Xvfb (Debian package xvfb) does not start";
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto b = std::make_unique<SdlBackend>(false);
  SdlBackend* backend = b.get();
  Plattform p(std::move(b));
  int treiber = DETECT, modus = 0;
  p.grafik.InitGraph(treiber, modus);
  p.grafik.SetBkColor(1);
  p.grafik.SetColor(15);
  p.grafik.Rectangle(0, 0, BILD_BREITE - 1, BILD_HOEHE - 1);
  const auto zeigen = [&] {
    backend->Delay(300);  // the X server's answers to the change
    p.Auffrischen();
    p.Geraet().Ende(p, 0, Halten::Nein);
    return testhilfen::Aufnahme(server.name());
  };
  const auto vollbild = [&] {
    Senden({SDLK_F11, 0, nullptr, {}});
    return zeigen();
  };

  const testhilfen::Bildschirm anfang = zeigen();
  FuelltDasFenster(anfang, "am Anfang");
  const testhilfen::Bildschirm voll = vollbild();
  FuelltDasFenster(voll, "Vollbild");
  EXPECT_EQ(voll.breite, SCHIRM_BREITE);
  EXPECT_EQ(voll.hoehe, SCHIRM_HOEHE);
  const testhilfen::Bildschirm zurueck = vollbild();
  FuelltDasFenster(zurueck, "zur\u00fcck");
  EXPECT_EQ(zurueck.breite, anfang.breite);
  EXPECT_EQ(zurueck.hoehe, anfang.hoehe);

  backend->GroesseSetzen(1000, 600);
  FuelltDasFenster(zeigen(), "1000 x 600");
  FuelltDasFenster(vollbild(), "Vollbild nach 1000 x 600");
  const testhilfen::Bildschirm wieder = vollbild();
  FuelltDasFenster(wieder, "wieder 1000 x 600");
  EXPECT_EQ(wieder.breite, 1000);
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
