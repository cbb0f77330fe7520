// The planetarium's sky: azimuth and altitude of the stars, both projections,
// the copies of the cartesian strip, the figure lines, the star and body
// symbols and the frames, drawn into a fresh context and read back as pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "nb4/astro/konstanten.h"
#include "nb4/astro/praezession.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/theorie.h"
#include "nb4/grafik/stern_symbol.h"
#include "tests/hilfen/planetarium_hilfe.h"
#include "tests/hilfen/testnamen.h"

namespace {

using namespace nb4::sky;
using nb4::grafik::PUT_STAR;
using nb4::grafik::STERN;
using planetarium_test::Himmel;

// ---- Azimuth and altitude ----

struct Richtung {
  const char* name;
  double stundenwinkel_h, dekl_grad, breite_grad;
  double azimut, hoehe;  // degrees
};

class Azimut : public testing::TestWithParam<Richtung> {};

TEST_P(Azimut, GenauUndSchnell) {
  const Richtung& r = GetParam();
  Himmel h;
  h.k.sky.BREITE_SIN = static_cast<float>(std::sin(r.breite_grad * nb4::astro::GRAD_ZU_BOGEN));
  h.k.sky.BREITE_COS = static_cast<float>(std::cos(r.breite_grad * nb4::astro::GRAD_ZU_BOGEN));
  const Horizontort genau =
      STERN_AZIMUT_GENAU(h.k.sky, 12, 12 - r.stundenwinkel_h, r.dekl_grad * nb4::astro::GRAD_ZU_BOGEN);
  EXPECT_NEAR(genau.azimut_grad, r.azimut, 0.01);
  EXPECT_NEAR(genau.hoehe_grad, r.hoehe, 0.01);
  // The stored two-digit values of the same star.
  STERN* s = h.Stern(0, 0);
  s->REKT_NEU = static_cast<int16_t>(std::lround(100 * (12 - r.stundenwinkel_h) * nb4::astro::STUNDE_ZU_BOGEN));
  s->SIN = static_cast<int8_t>(std::lround(100 * std::sin(r.dekl_grad * nb4::astro::GRAD_ZU_BOGEN)));
  s->COS = static_cast<int8_t>(std::lround(100 * std::cos(r.dekl_grad * nb4::astro::GRAD_ZU_BOGEN)));
  const Horizontort schnell = STERN_AZIMUT_SCHNELL(h.k.sky, static_cast<float>(12 * nb4::astro::STUNDE_ZU_BOGEN), *s);
  EXPECT_NEAR(std::remainder(schnell.azimut_grad - r.azimut, 360), 0, 1.0);
  EXPECT_NEAR(schnell.hoehe_grad, r.hoehe, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Planetarium, Azimut,
                         testing::Values(Richtung{"MeridianSued", 0, 20, 52, 180, 58},
                                         Richtung{"UnterDemPol", 12, 70, 52, 0, 32},
                                         Richtung{"AufgangImOsten", -6, 0, 52, 90, 0},
                                         Richtung{"UntergangImWesten", 6, 0, 52, 270, 0},
                                         Richtung{"Suedbreite", 0, -60, -34, 180, 64}),
                         testnamen::NachName);

// The zenith: no horizontal component to divide by.
TEST(Planetarium, ZenitOhneDivisionDurchNull) {
  Himmel h;
  h.k.sky.BREITE_SIN = 1;  // at the pole
  h.k.sky.BREITE_COS = 0;
  const Horizontort o = STERN_AZIMUT_GENAU(h.k.sky, h.k.astro.STERN_ZEIT, 3, std::asin(1.0));
  EXPECT_NEAR(o.hoehe_grad, 90, 1e-3);
  EXPECT_GE(o.azimut_grad, 0);
  EXPECT_LT(o.azimut_grad, 360);
}

// East and west points where the horizontal component x is exactly 0 in single precision.
TEST(Planetarium, OstpunktOhneDivisionDurchNull) {
  Himmel h;
  h.k.sky.BREITE_SIN = 0;  // on the equator
  h.k.sky.BREITE_COS = 1;
  const Horizontort o = STERN_AZIMUT_GENAU(h.k.sky, 0, 6, 0);  // hour angle -6 h
  EXPECT_NEAR(o.azimut_grad, 90, 1e-3);
  EXPECT_NEAR(o.hoehe_grad, 0, 1e-3);
}

// ---- The star pass and precession ----

struct Jahr {
  int jahr;  // astronomical
  bool praezession;
};

// Tenths of a degree of azimuth and altitude.
struct Zehntel {
  int azimut, hoehe;
};

// A catalogue star seen at the Julian date, the sidereal time (hours) and the
// latitude (degrees), worked out straight from the spherical triangles: its
// place of 2000.0 to ecliptic longitude and latitude, the longitude advanced
// by 50.256" a tropical year, back to the equator of the date with the
// obliquity of the date, then hour angle and latitude into the horizon.
Zehntel Nachgerechnet(const STERN& s, double jd, double sternzeit_h, double breite_grad) {
  constexpr double GRAD = 0.0174532925, STUNDE = 0.261799389, ZU_GRAD = 57.2957777;
  const auto dezimal = [](double hhmm) { return std::trunc(hhmm) + (hhmm - std::trunc(hhmm)) / 0.6; };
  const double a = STUNDE * dezimal(s.REKT / 100.0), d = GRAD * dezimal(s.DEKL / 100.0);
  const double t = (jd - nb4::astro::EPOCHE_1900_JD) / nb4::astro::TAGE_JE_JAHRHUNDERT;
  const double e = GRAD * (23.452 - 0.01301 * t - 1.6e-06 * t * t + 5e-07 * t * t * t);
  const double p = 0.0002436479633 * (jd - 2451545.0) / 365.242199;
  const double beta = std::asin(std::cos(e) * std::sin(d) - std::sin(e) * std::sin(a) * std::cos(d));
  const double lambda =
      std::atan2(std::sin(e) * std::sin(d) + std::cos(e) * std::sin(a) * std::cos(d), std::cos(a) * std::cos(d)) + p;
  const double dd = std::asin(std::cos(e) * std::sin(beta) + std::sin(e) * std::sin(lambda) * std::cos(beta));
  const double aa = std::atan2(std::cos(e) * std::sin(lambda) * std::cos(beta) - std::sin(e) * std::sin(beta),
                               std::cos(lambda) * std::cos(beta));
  const double H = STUNDE * sternzeit_h - aa, phi = GRAD * breite_grad;
  const double hoehe = std::asin(std::sin(phi) * std::sin(dd) + std::cos(phi) * std::cos(dd) * std::cos(H));
  double azimut = std::atan2(-std::cos(dd) * std::sin(H),
                             std::sin(dd) * std::cos(phi) - std::cos(dd) * std::cos(H) * std::sin(phi));
  if (azimut < 0) azimut += 2 * std::numbers::pi;
  return {nb4::astro::Round(10 * ZU_GRAD * azimut), nb4::astro::Round(10 * ZU_GRAD * hoehe)};
}

class SternPass : public testing::TestWithParam<Jahr> {};

TEST_P(SternPass, PraezessionNurAusserhalb1900Bis2100) {
  constexpr double BREITE = 52;
  Himmel h;
  h.Katalog();
  h.Beobachtung(GetParam().jahr, 6, 1, 22, BREITE, -7);
  h.k.astro.I = 14;
  STERNE_HORIZONT(h.k, h.k.astro);
  EXPECT_EQ(h.k.astro.I, 14) << "the pass leaves the body index";
  EXPECT_TRUE(h.k.sky.AZIMUT_UND_HOEHE_BERECHNET);
  // Every star against the way the year asks for: within the years the
  // stored two-digit values, outside them the precessed place worked out
  // independently, which may differ by a tenth where it rounds the other way.
  const float sternzeit_bogen = static_cast<float>(h.k.astro.STERN_ZEIT * nb4::astro::STUNDE_ZU_BOGEN);
  int verschieden = 0, gerundet_anders = 0, n = 0;
  for (STERN* s = h.k.grafik.WURZEL->NAECHSTER; s && ++n <= h.k.grafik.STERNE; s = s->NAECHSTER) {
    const Horizontort schnell = STERN_AZIMUT_SCHNELL(h.k.sky, sternzeit_bogen, *s);
    const Zehntel schnell_zehntel{nb4::astro::Round(10 * schnell.azimut_grad),
                                  nb4::astro::Round(10 * schnell.hoehe_grad)};
    const Zehntel soll = GetParam().praezession
                             ? Nachgerechnet(*s, h.k.astro.JULIANISCHES_DATUM, h.k.astro.STERN_ZEIT, BREITE)
                             : schnell_zehntel;
    const int d_azimut = std::abs(static_cast<int>(std::remainder(s->AZI_LISTE - soll.azimut, 3600)));
    const int d_hoehe = std::abs(s->HOEHE_LISTE - soll.hoehe);
    ASSERT_LE(d_azimut, GetParam().praezession ? 1 : 0) << s->NAME << " azimuth";
    ASSERT_LE(d_hoehe, GetParam().praezession ? 1 : 0) << s->NAME << " altitude";
    gerundet_anders += d_azimut + d_hoehe > 0;
    // The other way would give other tenths for many stars.
    if (s->AZI_LISTE != schnell_zehntel.azimut) ++verschieden;
  }
  EXPECT_LE(gerundet_anders, h.k.grafik.STERNE / 1000) << "stars a tenth off";
  if (GetParam().praezession)
    EXPECT_GT(verschieden, 1000);
  else
    EXPECT_EQ(verschieden, 0);
}

INSTANTIATE_TEST_SUITE_P(Planetarium, SternPass,
                         testing::Values(Jahr{-3000, true}, Jahr{-500, true}, Jahr{1899, true}, Jahr{1900, false},
                                         Jahr{2024, false}, Jahr{2100, false}, Jahr{2101, true}, Jahr{2500, true},
                                         Jahr{10000, true}, Jahr{29000, true}),
                         [](const auto& fall) { return "Jahr" + testnamen::Text(std::to_string(fall.param.jahr)); });

TEST(Planetarium, FortschrittImTextmodus) {
  Himmel h;
  nb4::grafik::GRAPHIK_AUS(h.k);
  for (int i = 0; i < 300; ++i) h.Stern(0, 0);
  h.k.astro.JJ = 2000;
  STERNE_HORIZONT(h.k, h.k.astro);
  EXPECT_EQ(h.p.text.ZeileText(19).substr(56, 3), " 56") << "star 167 of 300";
}

// ---- Cartesian copies, mirror, figure lines ----

// Whether anything is drawn in the small square around (x, y).
bool Gezeichnet(const Himmel& h, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (h.Pixel(x + dx, y + dy) == 15) return true;
  return false;
}

struct Kopie {
  const char* name;
  int blick, azimut;
  std::vector<int> gezeichnet_bei;  // azimuths (with the copies' shift) that show on the screen
};

class KartesischeKopie : public testing::TestWithParam<Kopie> {};

TEST_P(KartesischeKopie, Dreihundertsechzig) {
  const Kopie& c = GetParam();
  Himmel h;
  h.Kartesisch(c.blick, 3, 10);
  STERN* s = h.Stern(10 * c.azimut, 100);
  KARTESISCHER_RAHMEN(h.k);
  for (int a : {c.azimut - 360, c.azimut, c.azimut + 360}) {
    const Punkt p = KartesischerPunkt(h.k, a, 10);
    const bool soll = std::find(c.gezeichnet_bei.begin(), c.gezeichnet_bei.end(), a) != c.gezeichnet_bei.end();
    if (p.x > 35 && p.x < 634) {
      EXPECT_EQ(Gezeichnet(h, p.x, p.y), soll) << a;
    } else {
      EXPECT_FALSE(soll) << a << " lies off the screen";
    }
  }
  if (!c.gezeichnet_bei.empty()) {
    const Punkt p = KartesischerPunkt(h.k, c.gezeichnet_bei.back(), 10);
    EXPECT_EQ(s->STERN_POS_X, p.x);
    EXPECT_EQ(s->STERN_POS_Y, p.y);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Planetarium, KartesischeKopie,
                         testing::Values(Kopie{"Stern350NachNordwesten", 300, 350, {350}},
                                         Kopie{"Stern350NachNordosten", 30, 350, {-10}},
                                         Kopie{"Stern10NachNordwesten", 300, 10, {370}},
                                         Kopie{"Stern350NachSueden", 180, 350, {}},
                                         // The widest field (factor 3) looking north reaches
                                         // from -108 to 480 degrees: the copies fill its edges.
                                         Kopie{"Stern270WeitNachNorden", 1, 270, {-90}},
                                         Kopie{"Stern100WeitNachNorden", 360, 100, {460}}),
                         testnamen::NachName);
// clang-format on

TEST(Planetarium, GespiegeltStehtNordLinks) {
  Himmel h, vergleich;
  h.Polar(2.5, 1.8f);
  h.k.sky.SPIEGELN = true;
  POLARER_RAHMEN(h.k);
  // The letter "N" drawn by itself where the mirrored frame has it.
  auto& g = vergleich.p.grafik;
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.OutTextXY(6, h.k.sky.MITTE_Y, "N");
  int gleich = 0;
  for (int y = h.k.sky.MITTE_Y - 4; y <= h.k.sky.MITTE_Y + 3; ++y)
    for (int x = 2; x <= 9; ++x)
      if (vergleich.Pixel(x, y) == 15) {
        EXPECT_EQ(h.Pixel(x, y), 15) << x << "," << y;
        ++gleich;
      }
  EXPECT_GT(gleich, 8);
  // The same letter as the unmirrored frame has at the right edge.
  Himmel nicht_gespiegelt;
  nicht_gespiegelt.Polar(2.5, 1.8f);
  POLARER_RAHMEN(nicht_gespiegelt.k);
  for (int y = h.k.sky.MITTE_Y - 4; y <= h.k.sky.MITTE_Y + 3; ++y)
    for (int x = 2; x <= 9; ++x) EXPECT_EQ(h.Pixel(x, y), nicht_gespiegelt.Pixel(x + 627, y)) << x << "," << y;
}

// Every stored azimuth, 0 to 3600 tenths, lands where the projection of
// that azimuth puts it.
TEST(Planetarium, PolarJedesZehntelWieDieProjektion) {
  Himmel h;
  h.Polar(2.5, 1.8f);
  for (int zehntel = 0; zehntel <= 3600; ++zehntel) h.Stern(zehntel, 300, 40);
  POLARER_RAHMEN(h.k);
  int zehntel = 0;
  for (STERN* s = h.k.grafik.WURZEL->NAECHSTER; s; s = s->NAECHSTER, ++zehntel) {
    const Punkt p = PolarerPunkt(h.k, zehntel / 10.0, 30);
    ASSERT_EQ(s->STERN_POS_X, p.x) << zehntel;
    ASSERT_EQ(s->STERN_POS_Y, p.y) << zehntel;
  }
  EXPECT_EQ(zehntel, 3601);
}

TEST(Planetarium, SpiegelnDrehtJedenPunkt) {
  Himmel h;
  h.Polar(5.0, 3.6f);
  h.k.sky.SPIEGELN = true;
  STERN* s = h.Stern(450, 500, 21);  // azimuth 45, altitude 50
  POLARER_RAHMEN(h.k);
  const Punkt p = PolarerPunkt(h.k, 45, 50);
  EXPECT_EQ(s->STERN_POS_X, 639 - p.x);
  EXPECT_EQ(s->STERN_POS_Y, 349 - p.y);
  EXPECT_EQ(h.Pixel(639 - p.x, 349 - p.y), 15);
}

// Lit pixels on the straight line between two points, a few pixels at the ends left out.
int Linienpunkte(const Himmel& h, Punkt a, Punkt b) {
  int n = 0;
  const int schritte = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
  for (int t = 5; t < schritte - 5; ++t) {
    const int x = a.x + (b.x - a.x) * t / schritte, y = a.y + (b.y - a.y) * t / schritte;
    for (int dy = -1; dy <= 1; ++dy)
      if (h.Pixel(x, y + dy) == 15) {
        ++n;
        break;
      }
  }
  return n;
}

// Two stars at altitudes 30 and 10 on a cartesian strip, the first with a figure line to the second.
std::unique_ptr<Himmel> Figurpaar(int blick, int azimut1, int azimut2) {
  auto h = std::make_unique<Himmel>();
  h->Kartesisch(blick, 3, 20);
  h->k.sky.FIGUREN_AN = true;
  h->Stern(10 * azimut1, 300, 21);
  h->Stern(10 * azimut2, 100, 20);
  KARTESISCHER_RAHMEN(h->k);
  return h;
}

// Looking north the figure 30 -> 330 crosses the seam: the star at 30 and its
// copy at 390 are both about 800 pixels from their partner, so neither draws.
TEST(Planetarium, KeineFigurlinieUeber500Pixel) {
  const auto h = Figurpaar(360, 30, 330);
  const Punkt kopie = KartesischerPunkt(h->k, 390, 30), partner = KartesischerPunkt(h->k, 330, 10);
  ASSERT_GT(kopie.x, 30);
  ASSERT_GT(partner.x, 30);
  EXPECT_TRUE(Gezeichnet(*h, kopie.x, kopie.y));
  EXPECT_EQ(Linienpunkte(*h, kopie, partner), 0);
  // The same two stars without the seam (looking south, 150 -> 210) are joined.
  const auto sued = Figurpaar(180, 150, 210);
  EXPECT_GT(Linienpunkte(*sued, KartesischerPunkt(sued->k, 150, 30), KartesischerPunkt(sued->k, 210, 10)), 2);
}

// Stars 499 and 500 of a list of 502 with a partner each; only star 499
// starts a line: an odd code at 500 leaves the picture as an even one does.
plattform::Bild FigurBild(int magn_499, int magn_500) {
  Himmel h;
  h.Polar(5.0, 3.6f);
  h.k.sky.FIGUREN_AN = true;
  for (int i = 1; i <= 502; ++i) {
    const int azimut = i == 499 ? 0 : i == 500 ? 900 : i == 501 ? 1800 : 10 * (i % 360);
    const int magn = i == 499 ? magn_499 : i == 500 ? magn_500 : 60;
    h.Stern(azimut, i >= 499 ? 500 : 850, magn);
  }
  POLARER_RAHMEN(h.k);
  plattform::Bild bild;
  h.p.MaleBild(bild, true);
  return bild;
}

TEST(Planetarium, FigurlinienNurVonDenErsten499Sternen) {
  EXPECT_NE(FigurBild(21, 20).pixel, FigurBild(20, 20).pixel) << "star 499 draws its line";
  EXPECT_EQ(FigurBild(20, 21).pixel, FigurBild(20, 20).pixel) << "star 500 does not";
}

TEST(Planetarium, Mit450SternenNurDieErsten450) {
  Himmel h;
  h.Katalog();
  h.Beobachtung(2024, 3, 14, 21, 52, -7);
  h.k.grafik.STERNE = 450;
  STERNE_HORIZONT(h.k, h.k.astro);
  h.Polar(2.5, 1.8f);
  POLARER_RAHMEN(h.k);
  int n = 0, gezeichnet = 0;
  for (STERN* s = h.k.grafik.WURZEL->NAECHSTER; s; s = s->NAECHSTER, ++n) {
    if (n >= 450) {
      ASSERT_EQ(s->STERN_POS_X, 0) << s->NAME;
    }
    if (s->STERN_POS_X > 0) ++gezeichnet;
  }
  EXPECT_GT(gezeichnet, 200);
}

// ---- PUT_STAR ----

struct Symbol {
  const char* name;
  int magn;
  double polarfaktor;
  char k_p;
  std::vector<std::pair<int, int>> hell;  // offsets from the point, lit
  std::vector<std::pair<int, int>> dunkel;
};

class Sternsymbol : public testing::TestWithParam<Symbol> {};

TEST_P(Sternsymbol, PixelDerTabelle) {
  const Symbol& c = GetParam();
  Himmel h;
  const STERN* stern = h.Stern(0, 0, c.magn);
  h.k.grafik.K_P = c.k_p;
  h.k.grafik.POLARFAKTOR_X = c.polarfaktor;
  h.k.grafik.PIXELFARBE = 3;
  h.p.grafik.SetColor(14);
  PUT_STAR(h.p.grafik, h.k.grafik, 100, 100, stern->MAGN);
  std::set<std::pair<int, int>> hell(c.hell.begin(), c.hell.end());
  int gezaehlt = 0;
  for (int y = 90; y <= 110; ++y)
    for (int x = 90; x <= 110; ++x)
      if (h.Pixel(x, y) != 0) ++gezaehlt;
  for (const auto& [dx, dy] : c.hell) EXPECT_NE(h.Pixel(100 + dx, 100 + dy), 0) << dx << "," << dy;
  for (const auto& [dx, dy] : c.dunkel) EXPECT_EQ(h.Pixel(100 + dx, 100 + dy), 0) << dx << "," << dy;
  if (c.magn > 1 && c.magn < 50) {
    EXPECT_EQ(gezaehlt, static_cast<int>(hell.size())) << "lines only";
  }
  if (c.magn >= 50 || ((c.magn == 0 || c.magn == 1) && c.polarfaktor == 2.5)) {
    EXPECT_EQ(gezaehlt, static_cast<int>(hell.size()));
    for (const auto& [dx, dy] : c.hell) EXPECT_EQ(h.Pixel(100 + dx, 100 + dy), 3) << "PIXELFARBE";
  } else if (!c.hell.empty()) {
    EXPECT_EQ(h.Pixel(100 + c.hell[0].first, 100 + c.hell[0].second), 14) << "current colour";
  }
}

std::vector<std::pair<int, int>> Zeilen(std::initializer_list<std::pair<int, int>> halbe_breiten_je_zeile) {
  // {dy, d}: a row from -d to d at offset dy
  std::vector<std::pair<int, int>> p;
  for (const auto& [dy, d] : halbe_breiten_je_zeile)
    for (int dx = -d; dx <= d; ++dx) p.emplace_back(dx, dy);
  return p;
}
std::vector<std::pair<int, int>> Andreaskreuz(int d) {
  std::vector<std::pair<int, int>> p;
  for (int i = -d; i <= d; ++i) {
    p.emplace_back(i, i);
    if (i != 0) p.emplace_back(i, -i);
  }
  for (int dx = -d - 1; dx <= d + 1; ++dx)
    if (dx != 0) p.emplace_back(dx, 0);
  return p;
}
const std::vector<std::pair<int, int>> PLUS = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};

INSTANTIATE_TEST_SUITE_P(
    Planetarium, Sternsymbol,
    testing::Values(
        Symbol{"Null_Kartesisch", 0, 0, 'K', PLUS, {{1, 1}}}, Symbol{"Eins_PolarB", 1, 5.0, 'P', PLUS, {{1, 1}}},
        Symbol{"Eins_PolarA", 1, 2.5, 'P', {{0, 0}}, {{1, 0}, {0, 1}}},
        Symbol{"Fuenfzig", 50, 0, 'K', {{0, 0}, {-1, 0}}, {{1, 0}}},
        Symbol{"Neunundfuenfzig_PolarC", 59, 10.0, 'P', {{0, 0}, {-1, 0}}, {{1, 0}}},
        Symbol{"Fuenfzig_PolarA", 50, 2.5, 'P', {}, {{0, 0}, {-1, 0}}},
        Symbol{"Sechzig", 60, 0, 'K', {{0, 0}}, {{-1, 0}}}, Symbol{"Siebzig_PolarA", 70, 2.5, 'P', {}, {{0, 0}}},
        Symbol{"Vierzig", 40, 2.5, 'P', Zeilen({{1, 1}, {0, 2}, {-1, 1}}), {{0, 2}}},
        Symbol{"Einundvierzig", 41, 0, 'K', Zeilen({{1, 1}, {0, 2}, {-1, 1}}), {{3, 0}}},
        Symbol{"Dreissig", 30, 0, 'K', Zeilen({{1, 2}, {0, 3}, {-1, 2}}), {{4, 0}}},
        Symbol{"Zwanzig", 20, 2.5, 'P', Andreaskreuz(2), {{0, 3}}},
        Symbol{"Zehn", 11, 0, 'K', Andreaskreuz(3), {{0, 4}}},
        Symbol{"MinusZehn", -10, 0, 'K', {{2, 0}, {4, 0}, {-2, 0}, {-4, 0}}, {{0, 0}, {3, 0}, {6, 0}}},
        Symbol{"MinusEinundzwanzig", -21, 2.5, 'P', {{2, 0}, {4, 0}, {6, 0}, {-6, 0}}, {{0, 0}, {3, 0}, {5, 0}}}),
    testnamen::NachName);

// ---- Bodies ----

struct Koerper {
  const char* name;
  int n;
  std::vector<std::pair<int, int>> hell;  // offsets from the body's point
};

class KoerperSymbol : public testing::TestWithParam<Koerper> {};

// Body n alone on the meridian at altitude 20 of a narrow southern view; the
// others on the northern one, off the strip. Draws the picture.
void AmSuedmeridianZeichnen(Himmel& h, int n) {
  h.k.sky.BREITE_SIN = static_cast<float>(std::sin(52 * nb4::astro::GRAD_ZU_BOGEN));
  h.k.sky.BREITE_COS = static_cast<float>(std::cos(52 * nb4::astro::GRAD_ZU_BOGEN));
  auto& a = h.k.astro;
  a.STERN_ZEIT = 6;
  for (int m = 1; m <= 10; ++m) {
    a.REKT_LISTE[m] = m == n ? 6 : 18;
    a.DEKL_LISTE[m] = -18;  // altitude 20 on the meridian at latitude 52
  }
  h.Kartesisch(180, 10, 20);
  HIMMEL_ZEICHNEN(h.k, h.k.astro);
}

// Each body's circles and mark.
TEST_P(KoerperSymbol, KreiseUndMarke) {
  const Koerper& c = GetParam();
  Himmel h;
  AmSuedmeridianZeichnen(h, c.n);
  auto& a = h.k.astro;
  const Horizontort o = STERN_AZIMUT_GENAU(h.k.sky, a.STERN_ZEIT, 6, -18 * nb4::astro::GRAD_ZU_BOGEN);
  const Punkt p = KartesischerPunkt(h.k, o.azimut_grad, o.hoehe_grad);
  ASSERT_NEAR(p.x, 284, 3) << "the viewing azimuth at B_F * 320";
  for (const auto& [dx, dy] : c.hell) EXPECT_EQ(h.Pixel(p.x + dx, p.y + dy), 15) << dx << "," << dy;
}

INSTANTIATE_TEST_SUITE_P(Planetarium, KoerperSymbol,
                         testing::Values(Koerper{"Sonne", 1, {{13, 0}, {15, 0}, {17, 0}, {-17, 0}}},
                                         Koerper{"Merkur", 2, {{0, 0}, {1, 0}, {4, 0}, {6, 0}}},
                                         Koerper{"Venus", 3, {{0, 0}, {4, 0}, {-6, 0}, {0, 9}, {3, 7}, {-3, 8}}},
                                         Koerper{"Mars", 4, {{4, 0}, {6, 0}, {10, -5}, {3, -9}, {8, -9}}},
                                         Koerper{"Jupiter", 5, {{4, 0}, {6, 0}}},
                                         Koerper{"Saturn", 6, {{4, 0}, {6, 0}, {-16, 0}, {16, 0}}},
                                         Koerper{"Uranus", 7, {{3, 0}, {5, 0}, {0, 0}}},
                                         Koerper{"Neptun", 8, {{3, 0}, {-5, 0}}}, Koerper{"Pluto", 9, {{3, 0}, {5, 0}}},
                                         Koerper{"Mond", 10, {{10, 0}, {12, 0}, {-12, 0}}}),
                         testnamen::NachName);

// The letters below and above the bodies: something drawn in their 8 x 8 cell.
TEST(Planetarium, BuchstabenDerKoerper) {
  constexpr std::pair<int, int> MARKE[] = {{2, 10}, {5, 15}, {6, 15}, {7, 10}, {8, -10}, {9, -10}};
  for (const auto& [n, dy] : MARKE) {
    Himmel h;
    AmSuedmeridianZeichnen(h, n);
    const Punkt p = KartesischerPunkt(h.k, 180, 20);
    int punkte = 0;
    for (int y = p.y + dy - 3; y <= p.y + dy + 3; ++y)
      for (int x = p.x - 3; x <= p.x + 3; ++x) punkte += h.Pixel(x, y) == 15;
    EXPECT_GT(punkte, 5) << "body " << n;
  }
}

// ---- Frames ----

TEST(Planetarium, PolarerRahmenMitKreisenInCyan) {
  Himmel h;
  h.Polar(2.5, 1.8f);
  POLARER_RAHMEN(h.k);
  EXPECT_EQ(h.k.sky.MITTE_X, 320);
  EXPECT_EQ(h.k.sky.MITTE_Y, 174);
  EXPECT_EQ(h.k.sky.X_ACHSEN_FAKTOR, 3);
  for (const auto& [z, t] : {std::pair{90, 1}, {90, 181}, {60, 4}, {30, 7}}) {
    const double w = t * nb4::astro::GRAD_ZU_BOGEN;
    const int x = 320 + nb4::astro::Round(h.k.grafik.B_F * 2.5 * z * std::cos(w));
    const int y = 174 + nb4::astro::Round(z * std::sin(w) * 1.8f);
    EXPECT_EQ(h.Pixel(x, y), 11) << z << " " << t;
  }
  int achse = 0, diagonale = 0;
  for (int y = 10; y <= 339; ++y) achse += h.Pixel(320, y) == 15;
  for (int d = 20; d < 170; ++d) diagonale += h.Pixel(320 + nb4::astro::Round(d * 1.5), 174 + d) == 15;
  EXPECT_GT(achse, 100) << "the dotted vertical axis";
  EXPECT_GT(diagonale, 30) << "a diagonal";
}

TEST(Planetarium, KartesischerRahmenMitGitter) {
  Himmel h;
  h.Kartesisch(180, 3, 10);
  h.k.sky.GITTER = 'J';
  KARTESISCHER_RAHMEN(h.k);
  EXPECT_EQ(h.k.sky.RECHTER_RAND, 195);  // Rd(0.8875 * (540 - 320))
  EXPECT_EQ(h.Pixel(30, 105), 15);
  EXPECT_EQ(h.Pixel(639, 330), 15);
  EXPECT_EQ(h.Pixel(100, h.k.sky.HORIZONT_ZEILE), 15) << "horizon";
  // Azimuth 180 ("S") at column Rd(3 * B_F * 180) - 195 = 284: the grid line in cyan.
  int cyan = 0;
  for (int y = 1; y < 329; ++y) cyan += h.Pixel(284, y) == 11;
  EXPECT_GT(cyan, 100);
  int schrift = 0;
  for (int y = 336; y <= 344; ++y)
    for (int x = 280; x <= 288; ++x) schrift += h.Pixel(x, y) == 15;
  EXPECT_GT(schrift, 5) << "the label S";
}

// Looking at 200 (factor 6) the labels 160 and 260 fall on the buttons of the
// lower corners: a label cut by them would read "60" or "2"; it is left out
// while the buttons are shown, its grid line stays.
TEST(Planetarium, AzimutzahlenNichtUnterDenKnoepfen) {
  for (const bool knoepfe : {true, false}) {
    Himmel h;
    h.Kartesisch(200, 6, 25);
    h.k.sky.GITTER = 'J';
    h.k.sky.EINGABE.INFOS_ZEIGEN = knoepfe;
    KARTESISCHER_RAHMEN(h.k);
    int links = 0, rechts = 0;
    for (int y = 336; y <= 344; ++y) {
      for (int x = 68; x <= 90; ++x) links += h.Pixel(x, y) == 15;
      for (int x = 580; x <= 592; ++x) rechts += h.Pixel(x, y) == 15;
    }
    if (knoepfe) {
      EXPECT_EQ(links, 0) << "160 beside the button";
      EXPECT_EQ(rechts, 0) << "260 beside the button";
    } else {
      EXPECT_GT(links, 5) << "160 without buttons";
      EXPECT_GT(rechts, 2) << "260 without buttons";
    }
    int cyan = 0;
    for (int y = 1; y < 329; ++y) cyan += h.Pixel(71, y) == 11;  // 160 at Rd(5.325 * 160) - 781
    EXPECT_GT(cyan, 100) << "the grid line of 160";
  }
}

// ---- Against the reference ephemeris ----

struct Referenz {
  int jahr, monat, tag;
  double ut, breite, laenge;  // the classic file in degrees, the exact theory's as typed (hh.mm, dd.mm)
  std::string objekt;
  double azimut, hoehe;
  double geometrische_hoehe = 0;  // the exact theory's file: the altitude without refraction
};

std::vector<Referenz> ReferenzLesen(const std::string& datei, bool genau) {
  std::vector<Referenz> r;
  std::ifstream ein(std::string(NB_TESTDATEN) + "/" + datei);
  for (std::string zeile; std::getline(ein, zeile);) {
    if (zeile.empty() || zeile[0] == '#') continue;
    std::istringstream z(zeile);
    Referenz e;
    z >> e.jahr >> e.monat >> e.tag >> e.ut >> e.breite >> e.laenge >> e.objekt >> e.azimut >> e.hoehe;
    if (genau) z >> e.geometrische_hoehe;
    r.push_back(e);
  }
  return r;
}

// Pixel distance of two points of the same projection, the azimuth taken on
// the same turn (the strip's seam does not count).
double Abstand(Punkt a, Punkt b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Projektion {
  const char* name;
  char k_p;
  int faktor;
  bool genau;
};

// A picture of the observation of `b` in the projection of `p`.
void Zeichnen(Himmel& h, const Referenz& b, const Projektion& p) {
  h.Katalog();
  if (p.genau) h.k.astro.THEORIE = nb4::astro::Theorie::Genau;
  h.Beobachtung(b.jahr, b.monat, b.tag, b.ut, b.breite, b.laenge);
  STERNE_HORIZONT(h.k, h.k.astro);
  if (p.k_p == 'P')
    h.Polar(2.5, 1.8f);
  else
    h.Kartesisch(180, p.faktor, 0);
  HIMMEL_ZEICHNEN(h.k, h.k.astro);
}

// The theory's error, degrees. Classic: the stored two-digit star values
// (fast pass) about 0.6 degrees, the bodies' series 0.1 (Moon, Sun, inner
// planets) to 0.5 (Neptune); in 1750 everything stands about a degree west of
// the reference, the drift of the sidereal time and time scales over 250
// years. The exact theory: the stars' tenths of a degree (and their
// aberration, left out), the bodies' places to seconds of arc.
double Fehler(const Referenz& e, bool koerper, bool genau) {
  if (genau) return koerper ? 0.01 : 0.06;
  return e.jahr < 1900 ? 1.5 : koerper ? 0.5 : 0.8;
}

class GegenReferenz : public testing::TestWithParam<Projektion> {};

TEST_P(GegenReferenz, SterneUndKoerper) {
  const Projektion& projektion = GetParam();
  const std::vector<Referenz> referenz =
      ReferenzLesen(projektion.genau ? "planetarium_genau.txt" : "planetarium.txt", projektion.genau);
  ASSERT_GE(referenz.size(), 40u);
  int geprueft = 0, gezeichnet = 0;
  for (std::size_t i = 0; i + 20 <= referenz.size(); i += 20) {
    Himmel h;
    const Referenz& b = referenz[i];
    Zeichnen(h, b, projektion);
    const plattform::Tabelle<Horizontort, 11> koerper_orte = KOERPER_IM_HORIZONT(h.k.sky, h.k.astro);
    for (std::size_t j = i; j < i + 20; ++j) {
      const Referenz& e = referenz[j];
      const bool koerper = std::isdigit(static_cast<unsigned char>(e.objekt[0]));
      double azimut, hoehe;
      Punkt drawn{};
      if (koerper) {
        const int n = std::stoi(e.objekt);
        // Uranus and Pluto: the classic theory is off by degrees, the exact Pluto's series end in 1885.
        if (!projektion.genau && (n == 7 || n == 9)) continue;
        if (projektion.genau && n == 9 && e.jahr < 1885) continue;
        azimut = koerper_orte[n].azimut_grad, hoehe = koerper_orte[n].hoehe_grad;
      } else {
        STERN* s = h.k.grafik.WURZEL->NAECHSTER;
        while (s && s->NAME.rfind(e.objekt, 0) != 0) s = s->NAECHSTER;
        ASSERT_NE(s, nullptr) << e.objekt;
        azimut = s->AZI_LISTE / 10.0, hoehe = s->HOEHE_LISTE / 10.0;
        drawn = {s->STERN_POS_X, s->STERN_POS_Y};
      }
      const auto projiziert = [&](double az, double hh) {
        return projektion.k_p == 'P' ? PolarerPunkt(h.k, az, hh) : KartesischerPunkt(h.k, az, hh);
      };
      const double pixel_je_grad = projektion.k_p == 'P' ? 2.5 * h.k.grafik.B_F : projektion.faktor;
      const double fehler_grad = Fehler(e, koerper, projektion.genau);
      const double grenze = fehler_grad * pixel_je_grad * 1.5 + 1.5;
      // The reference azimuth on the program's turn, so the strip's seam does not count.
      const double az_referenz = azimut + std::remainder(e.azimut - azimut, 360);
      EXPECT_LE(Abstand(projiziert(azimut, hoehe), projiziert(az_referenz, e.hoehe)), grenze)
          << e.objekt << " " << b.jahr;
      if (projektion.genau) {
        // On the sky: the altitude, and the azimuth along the circle of altitude.
        EXPECT_NEAR(hoehe, e.hoehe, fehler_grad) << e.objekt << " " << b.jahr;
        EXPECT_NEAR((az_referenz - azimut) * std::cos(e.hoehe * nb4::astro::GRAD_ZU_BOGEN), 0, fehler_grad)
            << e.objekt << " " << b.jahr;
      }
      // A star the picture shows: its drawn pixel against the reference on the nearest turn.
      if (drawn.x > 0 && drawn.y > 0) {
        double naechster = 1e9;
        for (const double turn : {-360.0, 0.0, 360.0})
          naechster = std::min(naechster, Abstand(drawn, projiziert(az_referenz + turn, e.hoehe)));
        EXPECT_LE(naechster, grenze) << e.objekt << " drawn";
        int hell = 0;
        for (int dy = -4; dy <= 4; ++dy)
          for (int dx = -4; dx <= 4; ++dx) hell += h.Pixel(drawn.x + dx, drawn.y + dy) == 15;
        EXPECT_GT(hell, 3) << e.objekt;
        ++gezeichnet;
      }
      ++geprueft;
    }
  }
  EXPECT_GE(geprueft, 30);
  EXPECT_GE(gezeichnet, 5);
}

INSTANTIATE_TEST_SUITE_P(Planetarium, GegenReferenz,
                         testing::Values(Projektion{"Polar", 'P', 0, false}, Projektion{"Kartesisch", 'K', 3, false},
                                         Projektion{"PolarGenau", 'P', 0, true},
                                         Projektion{"KartesischGenau", 'K', 3, true}),
                         testnamen::NachName);

// Sirius setting in Berlin, at the minute it stands geometrically at the
// horizon: the exact theory shows it half a degree higher, lifted by the
// refraction as the reference lifts it, and the picture draws it above the
// horizon line.
TEST(Planetarium, GenauHebtDenSternAmHorizont) {
  const std::vector<Referenz> referenz = ReferenzLesen("planetarium_genau.txt", true);
  ASSERT_FALSE(referenz.empty());
  const Referenz& e = referenz.back();
  ASSERT_EQ(e.objekt, "Sirius");
  ASSERT_LT(std::abs(e.geometrische_hoehe), 0.1);
  Himmel h;
  Zeichnen(h, e, {"Kartesisch", 'K', 20, true});
  STERN* s = h.k.grafik.WURZEL->NAECHSTER;
  while (s && s->NAME.rfind("Sirius", 0) != 0) s = s->NAECHSTER;
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->HOEHE_LISTE / 10.0, e.hoehe, 0.06);
  EXPECT_GE(s->HOEHE_LISTE, 4) << "lifted by the refraction, 0.48 degrees at the horizon";
  EXPECT_NEAR(std::remainder(s->AZI_LISTE / 10.0 - e.azimut, 360), 0, 0.06);
}

}  // namespace
