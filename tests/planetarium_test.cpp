// The planetarium's interaction: the option screen, the field of view, the
// time steps with the info panel, zoom, the cyan traces, the end of a call
// with the observation time put back, and many calls without a leak.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "hilfen/png_lesen.h"
#include "nb4/astro/reell.h"
#include "nb4/sky/planetarium.h"
#include "planetarium_hilfe.h"
#include "platform/cp437.h"
#include "platform/konsole.h"

namespace {

using namespace nb4::sky;
using planetarium_test::Himmel;

// A fresh context with the whole catalogue, an observation and the keys.
std::unique_ptr<Himmel> Planetarium(const std::string& tasten, double zeit = 21.05, const std::string& ausgabe = "") {
  // Every call builds its own context, so the keys one test leaves unread never reach another.
  auto h = std::make_unique<Himmel>(tasten, ausgabe);
  h->Katalog();
  // Date and place are the same for every test here; only the clock time varies, written as hours
  // with the minutes in the two decimals, so 21.05 is five past nine in the evening.
  h->Beobachtung(2024, 3, 14, zeit, 52, -7);
  h->k.views.MAGNITUDO = 'S';
  // Leaves graphics mode after the setup, so that HIMMEL_MALEN starts with its option screen from
  // the same state in each test.
  nb4::sky::GRAPHIK_AUS(h->k);
  return h;
}

// Keys typed at the question for the field of view and the X_ACHSEN_FAKTOR they must lead to; a
// wider angle gives a smaller factor, 5 degrees 102 and 339 degrees 3.
struct Blickwinkel {
  const char* name;
  const char* eingaben;
  int faktor;
};

class Sichtfeld : public testing::TestWithParam<Blickwinkel> {};

// Azimuth and altitude take their proposals; "M" leaves the picture.
TEST_P(Sichtfeld, FaktorDerEingabe) {
  // The two added Enters are for azimuth and altitude. With "4{Enter}5{Enter}" the 4 must be
  // refused and the question asked again; if it were taken, the 5 would land in the azimuth and
  // the factor would not be 102.
  const auto h = Planetarium(std::string("K") + GetParam().eingaben + "{Enter}{Enter}M");
  HIMMEL_MALEN(h->k);
  EXPECT_EQ(h->k.sky.X_ACHSEN_FAKTOR, GetParam().faktor);
  // A picture left with "M" ends with 'X' in K_P, while Escape on the option screen ends with 'M'.
  EXPECT_EQ(h->k.sky.K_P, 'X');
}

INSTANTIATE_TEST_SUITE_P(Planetarium, Sichtfeld,
                         testing::Values(Blickwinkel{"Vorschlag120", "{Enter}", 6},
                                         Blickwinkel{"VierAbgelehnt", "4{Enter}5{Enter}", 102},
                                         Blickwinkel{"DreihundertvierzigAbgelehnt", "340{Enter}339{Enter}", 3},
                                         Blickwinkel{"NullUndNegativAbgelehnt", "0{Enter}-5{Enter}100{Enter}", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Planetarium, EscapeAufDemAuswahlbildschirm) {
  // The Q comes first so that Escape is also tested after another key.
  const auto h = Planetarium("Q{Esc}");
  HIMMEL_MALEN(h->k);
  EXPECT_EQ(h->k.sky.K_P, 'M');
  EXPECT_FALSE(h->k.ekliptik.PLANETARIUM);
  EXPECT_FALSE(h->k.sky.GRAPHIK_AN);
  // The cut is made before the conversion: in CP437 a column is one byte, but in UTF-8 the frame
  // characters take three, and 48 and 17 would no longer count columns.
  EXPECT_EQ(plattform::Cp437ZuUtf8(h->p.text.ZeileText(13).substr(48, 17)), "│  PLANETARIUM  │");
}

// One zoom command on a starting factor. In the cases below N adds 1 and F takes off 2; at 103 and
// at 3 the factor stays and ZOOM returns false.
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
  // The vertical factor has to follow the horizontal one through B_F, also when the step was
  // refused.
  EXPECT_EQ(h.k.sky.Y_ACHSEN_FAKTOR, nb4::astro::Round(h.k.sky.B_F * z.nach));
}

INSTANTIATE_TEST_SUITE_P(Planetarium, Zoomstufe,
                         testing::Values(Zoom{"N3", 'N', 3, 4, true}, Zoom{"N4", 'N', 4, 5, true},
                                         Zoom{"N5", 'N', 5, 6, true}, Zoom{"N6", 'N', 6, 7, true},
                                         Zoom{"N103", 'N', 103, 103, false}, Zoom{"F3", 'F', 3, 3, false},
                                         Zoom{"F5", 'F', 5, 3, true}, Zoom{"F6", 'F', 6, 4, true},
                                         Zoom{"F20", 'F', 20, 18, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A start time, the keys after the option screen, with {Bild} taking a snapshot, and the clock
// times expected on the snapshots.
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
  // Case name and process id keep test processes running side by side out of each other's folders.
  const std::filesystem::path aus =
      std::filesystem::temp_directory_path() / ("nb_zeitschritt_" + std::string(c.name) + std::to_string(getpid()));
  std::filesystem::remove_all(aus);
  const auto h = Planetarium(std::string("PA") + c.tasten + "M", c.zeit, aus.string());
  // Read before the call, because it is both the base for the expected sidereal times and the
  // value that has to come back.
  const double sternzeit = h->k.astro.STERN_ZEIT;
  HIMMEL_MALEN(h->k);
  for (std::size_t n = 0; n < c.gezeigt.size(); ++n) {
    // Snapshots are numbered from 001 with three digits; the padding here is right up to 99.
    const std::string name = std::string(n < 9 ? "00" : "0") + std::to_string(n + 1) + ".png";
    const auto bild = testhilfen::LiesPng((aus / name).string());
    ASSERT_TRUE(bild) << name;
    // A second context draws only the expected text, so the comparison doesn't depend on fixed
    // pixel tables.
    Himmel soll;
    auto& g = soll.p.grafik;
    g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
    const int schritte = static_cast<int>(n) + 1;
    // One step is ten minutes, 0.1667 of an hour, added before the conversion to hours and
    // minutes; two "+" steps add 0.3334. The first key decides the sign for the whole case, so a
    // case must not mix forward and backward keys.
    const double sz = nb4::astro::Sexagesimal(sternzeit + (c.tasten[0] == '-' || c.tasten[0] == '/' ? -1 : 1) * schritte * 0.1667);
    g.OutTextXY(639 - 65, 32,
                plattform::FormatReal(c.gezeigt[n], 3, 2) + "h " + plattform::FormatReal(sz, 3, 2) + " SZ");
    // Both directions count: a missing white pixel fails as well as one too many.
    for (int y = 28; y <= 34; ++y)
      for (int x = 516; x <= 634; ++x)
        ASSERT_EQ(bild->bei(x, y) == 15, soll.Pixel(x, y) == 15) << name << " " << x << "," << y;
  }
  EXPECT_DOUBLE_EQ(h->k.astro.EINGABE_ZEIT, c.zeit) << "the observation time is back";
  EXPECT_DOUBLE_EQ(h->k.astro.STERN_ZEIT, sternzeit);
  EXPECT_FALSE(h->k.sky.AZIMUT_UND_HOEHE_BERECHNET) << "the stars belong to the stepped time";
  std::filesystem::remove_all(aus);
}

INSTANTIATE_TEST_SUITE_P(Planetarium, Zeitschritt,
                         testing::Values(Schritt{"Plus2350", 23.50, "+{Bild}+{Bild}", {24.00, 0.10}},
                                         Schritt{"Minus000", 0.00, "-{Bild}", {23.50}},
                                         Schritt{"Minus005", 0.05, "/{Bild}", {23.55}},
                                         Schritt{"Stern1255", 12.55, "*{Bild}*{Bild}", {13.05, 13.15}},
                                         Schritt{"Minus1300", 13.00, "-{Bild}", {12.50}}),
                         [](const auto& info) { return std::string(info.param.name); });

// "+" keeps the picture and leaves the old places in cyan; "*" draws anew.
TEST(Planetarium, CyanSpurenNurBeimBehaltenden) {
  for (const auto& [taste, spuren] : {std::pair{'+', true}, {'*', false}}) {
    const std::filesystem::path aus =
        std::filesystem::temp_directory_path() / ("nb_spuren_" + std::to_string(getpid()) + taste);
    std::filesystem::remove_all(aus);
    const auto h = Planetarium(std::string("PB") + taste + "{Bild}M", 21.05, aus.string());
    HIMMEL_MALEN(h->k);
    const auto bild = testhilfen::LiesPng((aus / "001.png").string());
    ASSERT_TRUE(bild);
    int cyan = 0;
    // Pixels are colour indices, and 3 is cyan.
    for (uint8_t c : bild->pixel) cyan += c == 3;
    if (spuren)
      EXPECT_GT(cyan, 100) << taste;
    else
      EXPECT_EQ(cyan, 0) << taste;
    std::filesystem::remove_all(aus);
  }
}

// The end of a call: everything of the call's own is gone, the time is back.
TEST(Planetarium, VieleAufrufeOhneReste) {
  // One pass of these keys serves two calls, hence 15 passes for the 30 calls below. The K with
  // three Enters takes the proposals for field of view, azimuth and altitude.
  const std::string einmal = "PA+*-/IXSX{Esc}K{Enter}{Enter}{Enter}LRLOUNFK+M";
  std::string tasten;
  for (int i = 0; i < 15; ++i) tasten += einmal;
  const auto h = Planetarium(tasten);
  // A copy, not a reference; otherwise the checks below would compare the state with itself.
  const auto vorher = h->k.astro;
  for (int i = 0; i < 30; ++i) {
    HIMMEL_MALEN(h->k);
    // Stops at once, since after a wrong exit the remaining keys would no longer match the calls.
    ASSERT_EQ(h->k.sky.K_P, 'X');
    // Capacity instead of size, because a vector that was only cleared still holds its memory.
    EXPECT_EQ(h->k.ekliptik.P2_BILD.capacity(), 0u);
    EXPECT_EQ(h->k.ekliptik.FADENKREUZ.capacity(), 0u);
    EXPECT_EQ(h->k.sky.P7.capacity(), 0u);
    EXPECT_EQ(h->k.sky.POLARFAKTOR_X, 0);
    EXPECT_EQ(h->k.astro.JULIANISCHES_DATUM, vorher.JULIANISCHES_DATUM);
    EXPECT_EQ(h->k.astro.SUMME, vorher.SUMME);
    EXPECT_EQ(h->k.astro.EINGABE_ZEIT, vorher.EINGABE_ZEIT);
    EXPECT_EQ(h->k.astro.REKT_LISTE[10], vorher.REKT_LISTE[10]) << "the Moon for the restored time";
    nb4::sky::GRAPHIK_AUS(h->k);
  }
}

}  // namespace

namespace {

struct Rand {
  const char* name;
  int jahr, monat, tag;
  double zeit;
  const char* tasten;
};

class Datumsgrenze : public testing::TestWithParam<Rand> {};

// Steps beyond the ends of the date range still give finite places and a picture.
TEST_P(Datumsgrenze, SchritteUeberDasEnde) {
  const Rand& r = GetParam();
  // Built by hand because Planetarium() fixes the date.
  auto h = std::make_unique<Himmel>(std::string("PA") + r.tasten + "M");
  h->Katalog();
  h->Beobachtung(r.jahr, r.monat, r.tag, r.zeit, 52, -7);
  h->k.views.MAGNITUDO = 'S';
  nb4::sky::GRAPHIK_AUS(h->k);
  HIMMEL_MALEN(h->k);
  int gezeichnet = 0;
  // WURZEL is only the head of the list; the stars start after it.
  for (STERN* s = h->k.sky.WURZEL->NAECHSTER; s; s = s->NAECHSTER) {
    // Places are in tenths of a degree, so 3600 is the full circle and 900 the zenith.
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

// The first step already leaves the range: ten minutes after 23.55 on the last day, ten minutes
// before 0.05 on the first.
INSTANTIATE_TEST_SUITE_P(Planetarium, Datumsgrenze,
                         testing::Values(Rand{"Jahr30000", 30000, 12, 31, 23.55, "++*"},
                                         Rand{"JahrMinus4713", -4713, 1, 1, 0.05, "--/"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
