// The planetarium's interaction: the option screen, the field of view, the
// time steps with the info panel, zoom, the cyan traces, the end of a call
// with the observation time put back, and many calls without a leak.
#include "nb4/sky/planetarium.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "nb4/astro/reell.h"
#include "nb4/astro/theorie.h"
#include "nb4/sky/planetarium_himmel.h"
#include "platform/cp437.h"
#include "platform/konsole.h"
#include "tests/hilfen/planetarium_hilfe.h"
#include "tests/hilfen/png_lesen.h"
#include "tests/hilfen/testnamen.h"

namespace {

using namespace nb4::sky;
using nb4::grafik::STERN;
using planetarium_test::Himmel;

// A fresh context with the whole catalogue, an observation and the keys.
// By default no snapshots are kept.
std::unique_ptr<Himmel> Planetarium(const std::string& tasten, double zeit = 21.05,
                                    testhilfen::AnsichtOptionen o = {.ordner = false}) {
  auto h = std::make_unique<Himmel>(tasten, o);
  h->Katalog();
  h->Beobachtung(2024, 3, 14, zeit, 52, -7);
  h->k.views.MAGNITUDO = 'S';
  nb4::grafik::GRAPHIK_AUS(h->k);
  return h;
}

// Whether the info panel shows exactly `text`, written centred on (x, y),
// in its rows y - 4 to y + 3 between columns 516 and 634.
testing::AssertionResult InfoText(const plattform::Bild& bild, int x, int y, const std::string& text) {
  Himmel soll;
  soll.p.grafik.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  soll.p.grafik.OutTextXY(x, y, text);
  for (int r = y - 4; r <= y + 3; ++r)
    for (int c = 516; c <= 634; ++c)
      if ((bild.bei(c, r) == 15) != (soll.Pixel(c, r) == 15))
        return testing::AssertionFailure() << text << " differs at " << c << "," << r;
  return testing::AssertionSuccess();
}

struct Blickwinkel {
  const char* name;
  const char* eingaben;
  int faktor;
};

class Sichtfeld : public testing::TestWithParam<Blickwinkel> {};

// Azimuth and altitude take their proposals; "M" leaves the picture.
TEST_P(Sichtfeld, FaktorDerEingabe) {
  const auto h = Planetarium(std::string("K") + GetParam().eingaben + "{Enter}{Enter}M");
  HIMMEL_MALEN(h->k);
  EXPECT_EQ(h->k.sky.X_ACHSEN_FAKTOR, GetParam().faktor);
  EXPECT_EQ(h->k.grafik.K_P, 'X');
}

INSTANTIATE_TEST_SUITE_P(Planetarium, Sichtfeld,
                         testing::Values(Blickwinkel{"Vorschlag120", "{Enter}", 6},
                                         Blickwinkel{"VierAbgelehnt", "4{Enter}5{Enter}", 102},
                                         Blickwinkel{"DreihundertvierzigAbgelehnt", "340{Enter}339{Enter}", 3},
                                         Blickwinkel{"NullUndNegativAbgelehnt", "0{Enter}-5{Enter}100{Enter}", 7}),
                         testnamen::NachName);

TEST(Planetarium, EscapeAufDemAuswahlbildschirm) {
  const auto h = Planetarium("Q{Esc}");
  HIMMEL_MALEN(h->k);
  EXPECT_EQ(h->k.grafik.K_P, 'M');
  EXPECT_FALSE(h->k.sky.EINGABE.PLANETARIUM);
  EXPECT_FALSE(h->k.grafik.GRAPHIK_AN);
  EXPECT_EQ(plattform::Cp437ZuUtf8(h->p.text.ZeileText(13).substr(48, 17)), "│  PLANETARIUM  │");
}

struct Zoom {
  const char* name;
  char befehl;
  int von, nach;
  bool geaendert;
};

class Zoomstufe : public testing::TestWithParam<Zoom> {};

TEST_P(Zoomstufe, NahUndFern) {
  const Zoom& z = GetParam();
  Himmel h;
  h.Kartesisch(180, z.von);
  EXPECT_EQ(ZOOM(h.k, z.befehl), z.geaendert);
  EXPECT_EQ(h.k.sky.X_ACHSEN_FAKTOR, z.nach);
  EXPECT_EQ(h.k.sky.Y_ACHSEN_FAKTOR, nb4::astro::Round(h.k.grafik.B_F * z.nach));
}

INSTANTIATE_TEST_SUITE_P(Planetarium, Zoomstufe,
                         testing::Values(Zoom{"N3", 'N', 3, 4, true}, Zoom{"N4", 'N', 4, 5, true},
                                         Zoom{"N5", 'N', 5, 6, true}, Zoom{"N6", 'N', 6, 7, true},
                                         Zoom{"N103", 'N', 103, 103, false}, Zoom{"F3", 'F', 3, 3, false},
                                         Zoom{"F5", 'F', 5, 3, true}, Zoom{"F6", 'F', 6, 4, true},
                                         Zoom{"F20", 'F', 20, 18, true}),
                         testnamen::NachName);

struct Schritt {
  const char* name;
  double zeit;
  const char* tasten;
  std::vector<double> gezeigt;  // clock time of each snapshot
};

class Zeitschritt : public testing::TestWithParam<Schritt> {};

// The third box of the info panel on each snapshot against the same text
// written by itself: clock time and sidereal time, centred on (574, 32).
TEST_P(Zeitschritt, UhrzeitImInfofeld) {
  const Schritt& c = GetParam();
  const auto h = Planetarium(std::string("PA") + c.tasten + "M", c.zeit, {.ordner = true});
  const double sternzeit = h->k.astro.STERN_ZEIT;
  HIMMEL_MALEN(h->k);
  for (std::size_t n = 0; n < c.gezeigt.size(); ++n) {
    const std::string name = std::string(n < 9 ? "00" : "0") + std::to_string(n + 1) + ".png";
    const auto bild = h->Schnappschuss(static_cast<int>(n) + 1);
    ASSERT_TRUE(bild) << name;
    Himmel soll;
    auto& g = soll.p.grafik;
    g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
    const int schritte = static_cast<int>(n) + 1;
    const double sz =
        nb4::astro::Sexagesimal(sternzeit + (c.tasten[0] == '-' || c.tasten[0] == '/' ? -1 : 1) * schritte * 0.1667);
    g.OutTextXY(639 - 65, 32,
                plattform::FormatReal(c.gezeigt[n], 3, 2) + "h " + plattform::FormatReal(sz, 3, 2) + " SZ");
    for (int y = 28; y <= 34; ++y)
      for (int x = 516; x <= 634; ++x)
        ASSERT_EQ(bild->bei(x, y) == 15, soll.Pixel(x, y) == 15) << name << " " << x << "," << y;
  }
  EXPECT_DOUBLE_EQ(h->k.astro.EINGABE_ZEIT, c.zeit) << "the observation time is back";
  EXPECT_DOUBLE_EQ(h->k.astro.STERN_ZEIT, sternzeit);
  EXPECT_FALSE(h->k.sky.AZIMUT_UND_HOEHE_BERECHNET) << "the stars belong to the stepped time";
}

INSTANTIATE_TEST_SUITE_P(Planetarium, Zeitschritt,
                         testing::Values(Schritt{"Plus2350", 23.50, "+{Bild}+{Bild}", {24.00, 0.10}},
                                         Schritt{"Minus000", 0.00, "-{Bild}", {23.50}},
                                         Schritt{"Minus005", 0.05, "/{Bild}", {23.55}},
                                         Schritt{"Stern1255", 12.55, "*{Bild}*{Bild}", {13.05, 13.15}},
                                         Schritt{"Minus1300", 13.00, "-{Bild}", {12.50}}),
                         testnamen::NachName);

// "+" keeps the picture and leaves the old places in cyan; "*" draws anew.
TEST(Planetarium, CyanSpurenNurBeimBehaltenden) {
  for (const auto& [taste, spuren] : {std::pair{'+', true}, {'*', false}}) {
    const auto h = Planetarium(std::string("PB") + taste + "{Bild}M", 21.05, {.ordner = true});
    HIMMEL_MALEN(h->k);
    const auto bild = h->Schnappschuss(1);
    ASSERT_TRUE(bild);
    int cyan = 0;
    for (uint8_t c : bild->pixel) cyan += c == 3;
    if (spuren)
      EXPECT_GT(cyan, 100) << taste;
    else
      EXPECT_EQ(cyan, 0) << taste;
  }
}

// The end of a call: everything of the call's own is gone, the time is back.
TEST(Planetarium, VieleAufrufeOhneReste) {
  const std::string einmal = "PA+*-/IXSX{Esc}K{Enter}{Enter}{Enter}LRLOUNFK+M";
  std::string tasten;
  for (int i = 0; i < 15; ++i) tasten += einmal;
  const auto h = Planetarium(tasten);
  const auto vorher = h->k.astro;
  for (int i = 0; i < 30; ++i) {
    HIMMEL_MALEN(h->k);
    ASSERT_EQ(h->k.grafik.K_P, 'X');
    EXPECT_EQ(h->k.sky.EINGABE.P2_BILD.capacity(), 0u);
    EXPECT_EQ(h->k.sky.EINGABE.FADENKREUZ.capacity(), 0u);
    EXPECT_EQ(h->k.sky.P7.capacity(), 0u);
    EXPECT_EQ(h->k.grafik.POLARFAKTOR_X, 0);
    EXPECT_EQ(h->k.astro.JULIANISCHES_DATUM, vorher.JULIANISCHES_DATUM);
    EXPECT_EQ(h->k.astro.SUMME, vorher.SUMME);
    EXPECT_EQ(h->k.astro.EINGABE_ZEIT, vorher.EINGABE_ZEIT);
    EXPECT_EQ(h->k.astro.REKT_LISTE[10], vorher.REKT_LISTE[10]) << "the Moon for the restored time";
    nb4::grafik::GRAPHIK_AUS(h->k);
  }
}

// Each step derives the time argument of the new instant; the call's end puts
// back that of the observation, ΔT with it.
TEST(Planetarium, NachDenSchrittenZeitargumentWieVorher) {
  const auto h = Planetarium("PA****++M");
  const auto vorher = h->k.astro;
  HIMMEL_MALEN(h->k);
  EXPECT_TRUE(h->k.sky.ZEIT_GEAENDERT);
  EXPECT_EQ(h->k.astro.T, vorher.T);
  EXPECT_EQ(h->k.astro.DT, vorher.DT);
  EXPECT_EQ(h->k.astro.EP, vorher.EP);
  EXPECT_EQ(h->k.astro.JULIANISCHES_DATUM, vorher.JULIANISCHES_DATUM);
}

}  // namespace

namespace {

struct Rand {
  const char* name;
  int jahr, monat, tag;
  double zeit;
  const char* tasten;
};

class Zeitgrenze : public testing::TestWithParam<Rand> {};

// Steps beyond the ends of the date range still give finite places and a picture.
TEST_P(Zeitgrenze, SchritteUeberDasEnde) {
  const Rand& r = GetParam();
  auto h = std::make_unique<Himmel>(std::string("PA") + r.tasten + "M");
  h->Katalog();
  h->Beobachtung(r.jahr, r.monat, r.tag, r.zeit, 52, -7);
  h->k.views.MAGNITUDO = 'S';
  nb4::grafik::GRAPHIK_AUS(h->k);
  HIMMEL_MALEN(h->k);
  int gezeichnet = 0;
  for (STERN* s = h->k.grafik.WURZEL->NAECHSTER; s; s = s->NAECHSTER) {
    ASSERT_GE(s->AZI_LISTE, 0) << s->NAME;
    ASSERT_LE(s->AZI_LISTE, 3600) << s->NAME;
    ASSERT_GE(s->HOEHE_LISTE, -900) << s->NAME;
    ASSERT_LE(s->HOEHE_LISTE, 900) << s->NAME;
    gezeichnet += s->STERN_POS_X > 0;
  }
  EXPECT_GT(gezeichnet, 100);
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(std::isfinite(h->k.astro.REKT_LISTE[n])) << n;
  EXPECT_DOUBLE_EQ(h->k.astro.EINGABE_ZEIT, r.zeit);
}

INSTANTIATE_TEST_SUITE_P(Planetarium, Zeitgrenze,
                         testing::Values(Rand{"Jahr30000", 30000, 12, 31, 23.55, "++*"},
                                         Rand{"JahrMinus4713", -4713, 1, 1, 0.05, "--/"}),
                         testnamen::NachName);

}  // namespace

namespace {

// A mouse run: clicks instead of keys, snapshots into a folder of the test's own.
// The headless script takes all steps up to the next key at once, so a click
// is followed by a wait of program time before the next snapshot or click.
struct MausLauf {
  std::unique_ptr<Himmel> h;
  explicit MausLauf(const std::string& tasten) : h(Planetarium(tasten, 21.05, {.maus = true})) {}
  std::optional<plattform::Bild> Bild(int n) const { return h->Schnappschuss(n); }
};

int Farbpixel(const plattform::Bild& b, uint8_t farbe) {
  int n = 0;
  for (uint8_t c : b.pixel) n += c == farbe;
  return n;
}

// The left half of "+   *" keeps the picture with cyan traces, the right half
// draws anew; "Menue" ends the call.
TEST(Planetarium, KnoepfeMitDerMaus) {
  MausLauf l("PA{Maus 15 330}{Warte 50}{Bild}{Maus 50 330}{Warte 50}{Bild}{Maus 614 342}");
  HIMMEL_MALEN(l.h->k);
  EXPECT_EQ(l.h->k.grafik.K_P, 'X');
  ASSERT_TRUE(l.Bild(1) && l.Bild(2));
  EXPECT_GT(Farbpixel(*l.Bild(1), 3), 100);
  EXPECT_EQ(Farbpixel(*l.Bild(2), 3), 0);
  EXPECT_EQ(l.h->k.astro.EINGABE_ZEIT, 21.05);
}

// A click on a drawn star names it in the info box and writes its catalogue
// coordinates in the polar coordinate field.
TEST(Planetarium, SternAnklicken) {
  // Where the picture puts Wega, from a run without clicks.
  MausLauf vorlauf("PA{Esc}");
  HIMMEL_MALEN(vorlauf.h->k);
  const STERN* wega = vorlauf.h->k.grafik.WURZEL->NAECHSTER;
  while (wega && wega->NAME.rfind("Wega", 0) != 0) wega = wega->NAECHSTER;
  ASSERT_TRUE(wega && wega->STERN_POS_X > 0);
  MausLauf l("PA{Maus " + std::to_string(wega->STERN_POS_X + 2) + " " + std::to_string(wega->STERN_POS_Y - 2) +
             "}{Warte 50}{Bild}{Esc}");
  HIMMEL_MALEN(l.h->k);
  const auto bild = l.Bild(1);
  ASSERT_TRUE(bild);
  Himmel soll;
  auto& g = soll.p.grafik;
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.OutTextXY(63, 8, wega->NAME);
  g.OutTextXY(220, 8, "RA 18.37  Dekl 38.47");
  int gleich = 0;
  for (int y = 4; y <= 11; ++y)
    for (int x = 4; x <= 122; ++x) {
      ASSERT_EQ(bild->bei(x, y) == 15, soll.Pixel(x, y) == 15) << x << "," << y;
      gleich += soll.Pixel(x, y) == 15;
    }
  for (int y = 4; y <= 11; ++y)
    for (int x = 140; x <= 300; ++x) ASSERT_EQ(bild->bei(x, y) == 15, soll.Pixel(x, y) == 15) << x << "," << y;
  EXPECT_GT(gleich, 20);
}

}  // namespace

namespace {

struct Schwenk {
  const char* name;
  const char* tasten;
  int blick, horizont, faktor;
};

class Schwenken : public testing::TestWithParam<Schwenk> {};

// Field of view 120 (factor 6), looking south at the horizon; the keys, then the menu command.
TEST_P(Schwenken, TastenImKartesischenBild) {
  const Schwenk& c = GetParam();
  const auto h = Planetarium(std::string("K{Enter}180{Enter}0{Enter}") + c.tasten + "M");
  HIMMEL_MALEN(h->k);
  EXPECT_EQ(h->k.sky.BLICK_AZIMUT, c.blick);
  EXPECT_EQ(h->k.sky.HORIZONT_ZEILE, c.horizont);
  EXPECT_EQ(h->k.sky.X_ACHSEN_FAKTOR, c.faktor);
}

INSTANTIATE_TEST_SUITE_P(Planetarium, Schwenken,
                         testing::Values(Schwenk{"Links", "L", 163, 160, 6}, Schwenk{"Rechts", "R", 197, 160, 6},
                                         Schwenk{"Oben", "O", 180, 205, 6}, Schwenk{"Unten", "U", 180, 105, 6},
                                         Schwenk{"Nah", "N", 180, 160, 7}, Schwenk{"Fern", "F", 180, 160, 4},
                                         // 6 -> 7 -> 8 nearer, 8 -> 7 farther
                                         Schwenk{"BildAufUndAb", "{BildAuf}{BildAuf}{BildAb}", 180, 160, 7},
                                         // 11 steps of 17 degrees to the left: past north to 353.
                                         Schwenk{"RundUmDenHorizont", "LLLLLLLLLLL", 353, 160, 6}),
                         testnamen::NachName);

}  // namespace

namespace {

struct Sternzeit {
  const char* name;
  double sternzeit;  // hours, as the steps may have left it
  const char* taste;
  const char* gezeigt;  // the info panel's third box after the step
};

class SternzeitImInfofeld : public testing::TestWithParam<Sternzeit> {};

// The sidereal time is shown as hh.mm of the day, however far the steps took it.
TEST_P(SternzeitImInfofeld, ImmerEineUhrzeitDesTages) {
  const Sternzeit& c = GetParam();
  const auto h = Planetarium(std::string("PA") + c.taste + "{Bild}M", 21.05, {.ordner = true});
  h->k.astro.STERN_ZEIT = c.sternzeit;
  HIMMEL_MALEN(h->k);
  const auto bild = h->Schnappschuss(1);
  ASSERT_TRUE(bild);
  EXPECT_TRUE(InfoText(*bild, 639 - 65, 32, c.gezeigt));
}

INSTANTIATE_TEST_SUITE_P(Planetarium, SternzeitImInfofeld,
                         testing::Values(
                             // 0.1 h - 10 min = 23 h 56 min of the day before
                             Sternzeit{"ZurueckUeberNull", 0.1, "-", "20.55h 23.56 SZ"},
                             // a day and a half of steps forward: 48 h 7 min is 0 h 7 min
                             Sternzeit{"VorUeberZweiTage", 47.95, "*", "21.15h 0.07 SZ"}),
                         testnamen::NachName);

struct Jahr {
  const char* name;
  int jahr;
};

class MondNachDemSchritt : public testing::TestWithParam<Jahr> {};

// Ten minutes later the Moon stands where an observation ten minutes later
// puts it, in every year of the range (the time argument counts ΔT once).
TEST_P(MondNachDemSchritt, WieZehnMinutenSpaeter) {
  Himmel spaeter;
  spaeter.Beobachtung(GetParam().jahr, 3, 14, 21.15, 52, -7);
  Himmel h;
  h.Beobachtung(GetParam().jahr, 3, 14, 21.05, 52, -7);
  ZEITSCHRITT(h.k, h.k.astro, 1);
  EXPECT_NEAR(h.k.astro.REKT_LISTE[10], spaeter.k.astro.REKT_LISTE[10], 0.0005) << "hours";
  EXPECT_NEAR(h.k.astro.DEKL_LISTE[10], spaeter.k.astro.DEKL_LISTE[10], 0.005) << "degrees";
  EXPECT_NEAR(h.k.astro.T, spaeter.k.astro.T, 1e-9);
  EXPECT_NEAR(h.k.astro.EP, spaeter.k.astro.EP, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Planetarium, MondNachDemSchritt,
                         testing::Values(Jahr{"Jahr2024", 2024}, Jahr{"JahrMinus3000", -3000},
                                         Jahr{"Jahr20000", 20000}),
                         testnamen::NachName);

class GenauNachDenSchritten : public testing::TestWithParam<Jahr> {};

// In the exact theory six steps of ten minutes give the sky of an observation
// an hour later: the apparent sidereal time of the new instant (not the sum
// of the steps), every star's tenths, the ten bodies where the sheets have them.
TEST_P(GenauNachDenSchritten, WieEineStundeSpaeter) {
  const auto beobachte = [](Himmel& h, double zeit) {
    h.Katalog();
    h.k.astro.THEORIE = nb4::astro::Theorie::Genau;
    h.Beobachtung(GetParam().jahr, 3, 14, zeit, 52.31, -13.24);
    STERNE_HORIZONT(h.k, h.k.astro);
  };
  Himmel spaeter, h;
  beobachte(spaeter, 22.05);
  beobachte(h, 21.05);
  for (int i = 0; i < 6; ++i) ZEITSCHRITT(h.k, h.k.astro, 1);
  EXPECT_NEAR(h.k.astro.STERN_ZEIT, spaeter.k.astro.STERN_ZEIT, 1e-7) << "hours";
  int anders = 0;
  for (const STERN *s = h.k.grafik.WURZEL->NAECHSTER, *t = spaeter.k.grafik.WURZEL->NAECHSTER; s && t;
       s = s->NAECHSTER, t = t->NAECHSTER)
    anders += s->AZI_LISTE != t->AZI_LISTE || s->HOEHE_LISTE != t->HOEHE_LISTE;
  EXPECT_LE(anders, 3) << "stars that round otherwise";
  const auto koerper = KOERPER_IM_HORIZONT(h.k.sky, h.k.astro);
  const auto soll = KOERPER_IM_HORIZONT(spaeter.k.sky, spaeter.k.astro);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_NEAR(std::remainder(koerper[n].azimut_grad - soll[n].azimut_grad, 360), 0, 1e-6) << n;
    EXPECT_NEAR(koerper[n].hoehe_grad, soll[n].hoehe_grad, 1e-6) << n;
    EXPECT_NEAR(h.k.astro.REKT_LISTE[n], spaeter.k.astro.REKT_LISTE[n], 1e-8) << n << " hours";
  }
}

INSTANTIATE_TEST_SUITE_P(Planetarium, GenauNachDenSchritten,
                         testing::Values(Jahr{"Jahr2024", 2024}, Jahr{"JahrMinus3000", -3000}), testnamen::NachName);

}  // namespace

namespace {

// Before Christ the computation writes the year back in its historical count;
// a call leaves the year and the bodies as it found them, however often it runs.
TEST(Planetarium, JahrVorChristusBleibtUeberVieleAufrufe) {
  auto h = std::make_unique<Himmel>("PAMPAMPA+M");
  h->Katalog();
  h->Beobachtung(-1999, 3, 14, 21.05, 52, -7);
  h->k.views.MAGNITUDO = 'S';
  nb4::grafik::GRAPHIK_AUS(h->k);
  const int16_t jahr = h->k.astro.JJ;
  const double jupiter = h->k.astro.REKT_LISTE[5];
  for (int n = 1; n <= 3; ++n) {
    HIMMEL_MALEN(h->k);
    nb4::grafik::GRAPHIK_AUS(h->k);
    EXPECT_EQ(h->k.astro.JJ, jahr) << "call " << n;
    EXPECT_DOUBLE_EQ(h->k.astro.REKT_LISTE[5], jupiter) << "call " << n;
  }
}

}  // namespace

namespace {

struct Mitternacht {
  const char* name;
  double zeit;
  const char* tasten;
  std::vector<const char*> datum;  // the info panel's first box on each snapshot
};

class DatumUeberMitternacht : public testing::TestWithParam<Mitternacht> {};

// The date of the info panel follows the clock time across midnight (and
// across the end of a month); after the call the observation is untouched.
TEST_P(DatumUeberMitternacht, TagDerUhrzeit) {
  const Mitternacht& c = GetParam();
  auto h = std::make_unique<Himmel>(std::string("PA") + c.tasten + "M", testhilfen::AnsichtOptionen{.ordner = true});
  h->Katalog();
  h->Beobachtung(2024, 2, 29, c.zeit, 52, -7);
  h->k.views.MAGNITUDO = 'S';
  nb4::grafik::GRAPHIK_AUS(h->k);
  const auto vorher = h->k.astro;
  HIMMEL_MALEN(h->k);
  for (std::size_t n = 0; n < c.datum.size(); ++n) {
    const auto bild = h->Schnappschuss(static_cast<int>(n) + 1);
    ASSERT_TRUE(bild) << n;
    EXPECT_TRUE(InfoText(*bild, 639 - 63, 8, c.datum[n]));
  }
  EXPECT_EQ(h->k.astro.SUMME, vorher.SUMME);
  EXPECT_EQ(h->k.astro.JT, vorher.JT);
  EXPECT_EQ(h->k.astro.JM, vorher.JM);
  EXPECT_EQ(h->k.astro.JR, vorher.JR);
  EXPECT_EQ(h->k.astro.WTAG, vorher.WTAG);
}

INSTANTIATE_TEST_SUITE_P(
    Planetarium, DatumUeberMitternacht,
    testing::Values(Mitternacht{"Vor", 23.50, "*{Bild}*{Bild}//{Bild}", {"29. 2.2024", "1. 3.2024", "29. 2.2024"}},
                    Mitternacht{"Zurueck", 0.05, "/{Bild}*{Bild}", {"28. 2.2024", "29. 2.2024"}}),
    testnamen::NachName);

}  // namespace

namespace {

struct Bereichsende {
  const char* name;
  int jahr, monat, tag;  // astronomical year
  double zeit;           // universal time, hh.mm
  char befehl;
  const char* datum;  // the info panel's first box after the step
  int piepser;
};

void PrintTo(const Bereichsende& c, std::ostream* os) { *os << c.name; }
class AmEndeDesDatumsbereichs : public testing::TestWithParam<Bereichsende> {};

// A time step that would take the clock's date before 1 January 4713 BC or
// past 31 December 30000 beeps and leaves time and picture as they were.
TEST_P(AmEndeDesDatumsbereichs, SchrittPieptUndHaeltDieZeit) {
  const Bereichsende& c = GetParam();
  auto h = std::make_unique<Himmel>(std::string("PA{Bild}") + c.befehl + "{Bild}M",
                                    testhilfen::AnsichtOptionen{.ordner = true});
  h->Katalog();
  h->Beobachtung(c.jahr, c.monat, c.tag, c.zeit, 52, -7);
  h->k.views.MAGNITUDO = 'S';
  nb4::grafik::GRAPHIK_AUS(h->k);
  HIMMEL_MALEN(h->k);
  const auto vorher = h->Schnappschuss(1), nachher = h->Schnappschuss(2);
  ASSERT_TRUE(vorher && nachher);
  EXPECT_TRUE(InfoText(*nachher, 639 - 63, 8, c.datum));
  int piepser = 0;
  std::istringstream toene(h->Toene());
  for (std::string zeile; std::getline(toene, zeile);) piepser += zeile == "440 25";
  EXPECT_EQ(piepser, c.piepser);
  if (c.piepser == 0) return;
  int anders = 0;  // the clock and sidereal time boxes included
  for (int y = 0; y <= 37; ++y)
    for (int x = 513; x <= 639; ++x) anders += vorher->bei(x, y) != nachher->bei(x, y);
  EXPECT_EQ(anders, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Planetarium, AmEndeDesDatumsbereichs,
    testing::Values(Bereichsende{"SternNach30000", 30000, 12, 31, 23.59, '*', "31.12.30000", 1},
                    Bereichsende{"PlusNach30000", 30000, 12, 31, 23.55, '+', "31.12.30000", 1},
                    Bereichsende{"SternBis2400Am31_12_30000", 30000, 12, 31, 23.50, '*', "31.12.30000", 0},
                    Bereichsende{"SchraegVorMinus4713", -4712, 1, 1, 0.00, '/', "1. 1.-4713", 1},
                    Bereichsende{"MinusVorMinus4713", -4712, 1, 1, 0.05, '-', "1. 1.-4713", 1},
                    Bereichsende{"SchraegAm1_1_Minus4713", -4712, 1, 1, 0.10, '/', "1. 1.-4713", 0}),
    testnamen::NachName);

}  // namespace
