/*
 * Checks how switching graphics on and off, the start-up initialisation and the snapshot key
 * change the context and the emulated screen. Each test builds its own Lauf, calls a routine on
 * its context k and compares the context's fields with what the platform p reports. The background
 * colour in k.text has to be set before GRAPHIK_EIN, which hands it on to the graphics screen.
 */
#include "nb4/grafik/graphikmodus.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/hilfen/ansicht.h"
#include "tests/hilfen/testnamen.h"

namespace {

using namespace plattform;
using testhilfen::AnsichtOptionen;

// Without snapshots unless a test asks for them.
struct Lauf : testhilfen::Ansicht {
  explicit Lauf(const std::string& tasten = "", AnsichtOptionen o = {.ordner = false}) : Ansicht(tasten, o) {}
};

TEST(Graphikmodus, EinschaltenSetztModusUndMassstab) {
  Lauf l;
  l.k.text.HINTERGRUNDFARBE = 1;
  nb4::grafik::GRAPHIK_EIN(l.k);
  EXPECT_TRUE(l.k.grafik.GRAPHIK_AN);
  EXPECT_TRUE(l.p.grafik.Aktiv());
  EXPECT_EQ(l.k.grafik.FEHLERCODE, 0);
  EXPECT_EQ(l.k.grafik.MO, 1);
  EXPECT_DOUBLE_EQ(l.k.grafik.B_F, 639.0 / 720.0);
  EXPECT_EQ(l.p.grafik.GetBkColor(), 1);
  Bild bild;
  l.p.MaleBild(bild, true);
  // The background is not a fill: the pixel keeps index 0, and palette entry 0 takes the blue of
  // standard colour 1.
  EXPECT_EQ(bild.bei(320, 175), 0);
  EXPECT_EQ(bild.palette[0].b, STANDARD_PALETTE[1].b);
}

TEST(Graphikmodus, AusschaltenZweimalIstHarmlos) {
  Lauf l;
  nb4::grafik::GRAPHIK_EIN(l.k);
  nb4::grafik::GRAPHIK_AUS(l.k);
  EXPECT_FALSE(l.k.grafik.GRAPHIK_AN);
  EXPECT_FALSE(l.p.grafik.Aktiv());
  // Text written between the two calls shows that the second one leaves the text screen alone: the
  // M must survive in cell (1, 1).
  l.p.text.Write("Menü");
  nb4::grafik::GRAPHIK_AUS(l.k);
  EXPECT_FALSE(l.k.grafik.GRAPHIK_AN);
  EXPECT_EQ(l.p.text.ZelleBei(1, 1).zeichen, 'M');
  EXPECT_FALSE(l.p.GrafikAn());
}

struct MonitorFall {
  const char* monitor;
  uint16_t vorher, nachher;
};

class Initialisierung : public ::testing::TestWithParam<MonitorFall> {};

TEST_P(Initialisierung, HintergrundNachMonitor) {
  Lauf l;
  l.k.text.HINTERGRUNDFARBE = GetParam().vorher;
  nb4::grafik::INITIALISIERUNG(l.k, GetParam().monitor);
  EXPECT_EQ(l.k.text.HINTERGRUNDFARBE, GetParam().nachher);
  // Bits 4 to 6 of the text attribute hold the background, so 0x1F gives 1.
  EXPECT_EQ((l.p.text.TextAttr() >> 4) & 7, GetParam().nachher);
  EXPECT_FALSE(l.p.text.CursorSichtbar());
  EXPECT_FALSE(l.p.CheckBreakAn());
  EXPECT_EQ(l.k.grafik.STERNE, 3340);
  // Every graphics screen takes the same background.
  nb4::grafik::GRAPHIK_EIN(l.k);
  EXPECT_EQ(l.p.grafik.GetBkColor(), GetParam().nachher);
}

// The blank in "Mono " counts: with it 1 becomes 0, without it the old value stays.
INSTANTIATE_TEST_SUITE_P(Graphikmodus, Initialisierung,
                         ::testing::Values(MonitorFall{"Color", 0, 1}, MonitorFall{"Mono ", 1, 0},
                                           MonitorFall{"Mono", 1, 1}, MonitorFall{"", 0, 0}),
                         [](const auto& i) { return testnamen::Text(i.param.monitor); });

TEST(Graphikmodus, SchnappschussZeigtDieSichtbareSeite) {
  Lauf l("{Bild}x", {.ordner = true});
  const std::string ordner = (l.ordner / "aus").string();
  l.k.text.HINTERGRUNDFARBE = 1;
  nb4::grafik::GRAPHIK_EIN(l.k);
  l.p.grafik.PutPixel(10, 20, 14);
  l.p.grafik.SetActivePage(1);
  l.p.grafik.PutPixel(11, 20, 12);  // hidden: not in the snapshot
  // ReadKey first runs the {Bild} ahead of x, so the snapshot is taken here, after both pixels are
  // set.
  EXPECT_EQ(l.p.ReadKey(), 'x');
  const auto bild = testhilfen::LiesPng(ordner + "/001.png");
  ASSERT_TRUE(bild);
  EXPECT_EQ(bild->bei(10, 20), 14);
  EXPECT_EQ(bild->bei(11, 20), 0);
  EXPECT_EQ(bild->palette[0].b, STANDARD_PALETTE[1].b);
  EXPECT_EQ(bild->palette[14].g, STANDARD_PALETTE[14].g);
  EXPECT_FALSE(std::filesystem::exists(ordner + "/001.txt"));
}

}  // namespace
