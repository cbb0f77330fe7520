// The solar-system view (menu key S) on its snapshots: the places of the
// Sun, the Earth, the planets and the arrows, the menu by key and mouse,
// the date steps and the return.
#include "nb4/views/planeten_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "nb4/astro/konstanten.h"
#include "nb4/grafik/graphikmodus.h"
#include "platform/tabelle.h"
#include "tests/hilfen/ansicht.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/testnamen.h"
#include "tests/hilfen/tinte.h"

namespace {

using testhilfen::KreisAnteil;
using Lauf = testhilfen::Ansicht;
using nb4::astro::GRAD_ZU_BOGEN;
using testhilfen::TextDa;

constexpr int DATUM_X = 390, DATUM_Y = 342;  // Round(440 x 639 / 720)

// The result tables of a made-up instant: every body at the longitude and
// distance given, the others far to the left (longitude 90) out of the way.
struct Tafel {
  double sonne = 0;  // longitude, degrees
  plattform::Tabelle<double, 10> laenge{0, 0, 90, 90, 90, 90, 90, 90, 90, 90};
  plattform::Tabelle<double, 10> abstand{0, 1, 1.3, 1.7, 2.5, 5, 10, 20, 30, 40};
  double mond_stunden = 6;
};

void Setzen(nb4::Kontext& k, const Tafel& t) {
  auto& a = k.astro;
  a.LAENGE_EKLIPT[1] = t.sonne * GRAD_ZU_BOGEN;
  for (int i = 2; i <= 9; ++i) {
    a.LAENGE_EKLIPT[i] = t.laenge[i] * GRAD_ZU_BOGEN;
    a.DISTANZ[i] = t.abstand[i];
  }
  a.REKT_LISTE[10] = t.mond_stunden;
}

// Runs the view for 14 March 2024 14.05 with the tables `t` and the keys.
struct Ansicht : Lauf {
  explicit Ansicht(const std::string& tasten, bool maus = false) : Lauf(tasten, {.maus = maus}) {
    Beobachte({2024, 3, 14});
  }
  int Mit(const Tafel& t) {
    Setzen(k, t);
    return Starte(nb4::views::PLANETEN_SYSTEM);
  }
};

// The three circles of the Earth around (x, y) in view "I": radii 4, 6, 3.
double ErdeBei(const plattform::Bild& bild, int x, int y) {
  return (KreisAnteil(bild, x, y, 4, 11) + KreisAnteil(bild, x, y, 6, 11) + KreisAnteil(bild, x, y, 3, 11)) / 3;
}

TEST(PlanetenSystem, SonneBei426Und167) {
  Ansicht l("I{Bild}M");
  EXPECT_EQ(l.Starte(nb4::views::PLANETEN_SYSTEM), -1);
  const plattform::Bild bild = l.Bild(1);
  EXPECT_GT(KreisAnteil(bild, 426, 167, 11, 15), 0.9) << "the Sun, radius Round(110 / 10)";
  EXPECT_GT(KreisAnteil(bild, 426, 167, 110, 15), 0.9) << "the Earth's orbit";
  EXPECT_EQ(bild.bei(426, 100), 15) << "the axis through the Sun";
  EXPECT_TRUE(TextDa(bild, DATUM_X, DATUM_Y, "14.  3. 2024  14.05 h", 11));
  EXPECT_TRUE(TextDa(bild, 173, DATUM_Y, "Planetenkonstellation am", 11));
  EXPECT_TRUE(TextDa(bild, 95, 16, "NACHTBLICK", 15, plattform::SANS_SERIF_FONT, 4));
  EXPECT_TRUE(TextDa(bild, 110, 22 * 11 + 60, "Menue            ", 15));
  EXPECT_TRUE(TextDa(bild, 200, 90, "TAU", 15, plattform::DEFAULT_FONT, 1, plattform::VERT_DIR));
}

struct ErdFall {
  const char* name;
  double sonne;  // degrees
  int x, y;      // the Earth's centre
};

class Erde : public testing::TestWithParam<ErdFall> {};

// Longitude 0 puts the Earth at angle -90: straight below the Sun. A rounded
// longitude of 360 would end the construction arc at its start, 270: 359 is
// taken, so the Earth stands two columns left of the Sun.
TEST_P(Erde, SteigtBeiDerRichtigenStelle) {
  const ErdFall f = GetParam();
  Ansicht l("I{Bild}M");
  Tafel t;
  t.sonne = f.sonne;
  l.Mit(t);
  const plattform::Bild bild = l.Bild(1);
  const double hier = ErdeBei(bild, f.x, f.y);
  EXPECT_GT(hier, 0.75);
  for (const int daneben : {-2, -1, 1, 2}) EXPECT_LT(ErdeBei(bild, f.x + daneben, f.y), hier) << daneben;
}

INSTANTIATE_TEST_SUITE_P(PlanetenSystem, Erde,
                         testing::Values(ErdFall{"Laenge0", 0, 426, 247}, ErdFall{"Laenge360", 359.7, 424, 247},
                                         ErdFall{"Laenge359", 359.4, 424, 247}, ErdFall{"Laenge90", 90, 536, 167}),
                         testnamen::NachName);

// A planet at rounded longitude 180 would stand at angle 270, on the Sun's
// column, and get no letter; 181 puts it at 271, right of it, with its "V".
TEST(PlanetenSystem, PlanetBei180NachWinkel271) {
  Ansicht l("I{Bild}M");
  Tafel t;
  t.sonne = 180;  // the Earth above the Sun, at (426, 87)
  t.laenge[3] = 180.2;
  t.abstand[3] = 1.5;
  l.Mit(t);
  const plattform::Bild bild = l.Bild(1);
  EXPECT_GT(ErdeBei(bild, 426, 87), 0.75);
  EXPECT_GT(KreisAnteil(bild, 429, 207, 4, 11), 0.8) << "disc at 271 degrees, radius 165";
  EXPECT_EQ(bild.bei(430, 207), 15) << "filled white";
  EXPECT_TRUE(TextDa(bild, 444, 207, "V", 11));
  EXPECT_GT(KreisAnteil(bild, 426, 167, 80, 11), 0.8) << "and Venus's orbit";
}

TEST(PlanetenSystem, PlanetAusserhalbOhneScheibeBuchstabeUndBahn) {
  Ansicht l("I{Bild}M");
  Tafel t;
  t.laenge[3] = 0;
  t.abstand[3] = 4;  // 440 pixels up from the Earth
  l.Mit(t);
  const plattform::Bild bild = l.Bild(1);
  EXPECT_LT(KreisAnteil(bild, 426, 167, 80, 11), 0.2);
}

TEST(PlanetenSystem, MondUmDieErde) {
  Ansicht l("I{Bild}M");
  Tafel t;
  t.sonne = 90;        // the Earth right of the Sun, at (536, 167)
  t.mond_stunden = 3;  // 45 degrees: angle 135, up and left
  l.Mit(t);
  const plattform::Bild bild = l.Bild(1);
  EXPECT_GT(KreisAnteil(bild, 518, 154, 3, 11), 0.8);
  EXPECT_GT(KreisAnteil(bild, 518, 154, 2, 11), 0.8);
  EXPECT_GT(KreisAnteil(bild, 536, 167, 25, 11), 0.7) << "the Moon's orbit";
}

struct RandFall {
  const char* name;
  std::string ansicht;
  int koerper;
  double laenge, abstand;
  int x, y;                                     // the disc
  std::vector<std::pair<int, int>> buchstaben;  // where its letter stands
  char buchstabe;
};

class Rand : public testing::TestWithParam<RandFall> {};

// Near the right edge a disc gets a second letter: above it in view "I",
// to its left in view "U".
TEST_P(Rand, ZweiterBuchstabe) {
  const RandFall& f = GetParam();
  Ansicht l(f.ansicht + "{Bild}M");
  Tafel t;
  t.sonne = 90;
  t.laenge[f.koerper] = f.laenge;
  t.abstand[f.koerper] = f.abstand;
  l.Mit(t);
  const plattform::Bild bild = l.Bild(1);
  EXPECT_EQ(bild.bei(f.x, f.y), 15) << "the disc";
  for (const auto& [x, y] : f.buchstaben) EXPECT_TRUE(TextDa(bild, x, y, std::string(1, f.buchstabe), 11)) << x;
}

INSTANTIATE_TEST_SUITE_P(PlanetenSystem, Rand,
                         testing::Values(RandFall{"MarsInnen", "I", 4, 270, 0.8, 624, 167, {{624, 152}}, 'M'},
                                         RandFall{"JupiterAussen", "U", 5, 275, 19.5, 630, 155, {{610, 155}}, 'J'}),
                         testnamen::NachName);

struct PfeilFall {
  const char* name;
  double abstand;      // Neptune's, AU, to the right of the Earth at (426, 174)
  int spitze, schaft;  // columns of the tip and the shaft's end
  int widerhaken;      // rows of the barbs' ends above and below 174
};

class Pfeil : public testing::TestWithParam<PfeilFall> {};

// 30 AU are 300 pixels: the tip 150 pixels short of Neptune, 150 from the
// Earth. At 36 AU that tip would lie at column 636, outside the plot: the
// arrow moves 330 short, to 30 pixels from the Earth.
TEST_P(Pfeil, SpitzeUndSchaft) {
  const PfeilFall f = GetParam();
  Ansicht l("U{Bild}M");
  Tafel t;
  t.laenge[8] = 270;  // angle 360: to the right
  t.abstand[8] = f.abstand;
  l.Mit(t);
  const plattform::Bild bild = l.Bild(1);
  // The Earth's orbit (white) crosses the shaft's end at the Earth.
  for (int x = f.schaft + 4; x <= f.spitze; ++x) EXPECT_EQ(bild.bei(x, 174), 11) << x;
  EXPECT_NE(bild.bei(f.spitze + 1, 174), 11);
  EXPECT_EQ(bild.bei(f.spitze - 10, 174 - f.widerhaken), 11) << "upper barb";
  EXPECT_EQ(bild.bei(f.spitze - 10, 174 + f.widerhaken), 11) << "lower barb";
  EXPECT_TRUE(TextDa(bild, f.spitze + 20, 174, "N", 11));
}

INSTANTIATE_TEST_SUITE_P(PlanetenSystem, Pfeil,
                         testing::Values(PfeilFall{"Neptun30AE", 30, 576, 546, 4},
                                         PfeilFall{"Neptun36AE", 36, 456, 426, 1}),
                         [](const testing::TestParamInfo<PfeilFall>& fall) { return std::string(fall.param.name); });

TEST(PlanetenSystem, SaturnMitRing) {
  Ansicht l("U{Bild}M");
  Tafel t;
  t.laenge[6] = 350;  // angle 80, 100 pixels from the Earth at (426, 174)
  t.abstand[6] = 10;
  l.Mit(t);
  const plattform::Bild bild = l.Bild(1);
  EXPECT_GT(KreisAnteil(bild, 443, 102, 5, 11), 0.7);
  EXPECT_EQ(bild.bei(443, 102), 15) << "filled white";
  EXPECT_EQ(bild.bei(443 + 16, 102), 11) << "the ring's right end";
  EXPECT_EQ(bild.bei(443 - 16, 102), 11) << "and its left end";
  EXPECT_TRUE(TextDa(bild, 443 + 20, 102, "S", 11));
  EXPECT_GT(KreisAnteil(bild, 431, 170, 96, 11), 0.7) << "Saturn's orbit";
}

TEST(PlanetenSystem, AufDerSpalteDerSonneOhneBuchstaben) {
  Ansicht l("U{Bild}M");
  Tafel t;
  t.laenge[6] = 0;  // angle 90: straight above the Earth, on the Sun's column
  t.abstand[6] = 10;
  l.Mit(t);
  const plattform::Bild bild = l.Bild(1);
  EXPECT_GT(KreisAnteil(bild, 426, 101, 5, 11), 0.7);
  EXPECT_FALSE(TextDa(bild, 426 + 20, 101, "S", 11));
  EXPECT_FALSE(TextDa(bild, 426 - 20, 101, "S", 11));
}

// The date line of the snapshots, one per key sequence step.
struct SchrittFall {
  const char* name;
  std::string tasten;  // after "I"; each {Bild} shows one date
  std::vector<std::string> daten;
  bool maus = false;
};

class Schritt : public testing::TestWithParam<SchrittFall> {};

TEST_P(Schritt, Datum) {
  const SchrittFall& f = GetParam();
  // A click is taken at the next poll: the waits keep the snapshots after it.
  Ansicht l("I" + f.tasten + "M", f.maus);
  EXPECT_EQ(l.Starte(nb4::views::PLANETEN_SYSTEM), -1);
  for (std::size_t i = 0; i < f.daten.size(); ++i)
    EXPECT_TRUE(TextDa(l.Bild(static_cast<int>(i) + 1), DATUM_X, DATUM_Y, f.daten[i], 11)) << f.daten[i];
  EXPECT_EQ(l.Toene(), "");
}

INSTANTIATE_TEST_SUITE_P(
    PlanetenSystem, Schritt,
    testing::Values(SchrittFall{"AlleTasten",
                                "1{Bild}2{Bild}3{Bild}4{Bild}5{Bild}6{Bild}7{Bild}8{Bild}",
                                {"15.  3. 2024  14.05 h", "14.  3. 2024  14.05 h", "24.  3. 2024  14.05 h",
                                 "14.  3. 2024  14.05 h", "22.  6. 2024  14.05 h", "14.  3. 2024  14.05 h",
                                 " 9. 12. 2026  14.05 h", "14.  3. 2024  14.05 h"}},
                    SchrittFall{"NeunZumAusgangsdatum",
                                "7{Bild}5{Bild}9{Bild}",
                                {" 9. 12. 2026  14.05 h", "19.  3. 2027  14.05 h", "14.  3. 2024  14.05 h"}},
                    SchrittFall{"EinsNachKlickAufKasten3",
                                "{Maus 28 125}{Warte 5}{Bild}1{Bild}",
                                {"24.  3. 2024  14.05 h", "25.  3. 2024  14.05 h"},
                                true},
                    SchrittFall{
                        "KlickInSpalte60Uebergangen", "{Maus 60 125}{Warte 5}1{Bild}", {"15.  3. 2024  14.05 h"}, true},
                    SchrittFall{"KlickZwischenZweiKaesten",
                                "{Maus 28 92}{Warte 5}{Bild}{Maus 28 100}{Warte 5}{Bild}",
                                {"14.  3. 2024  14.05 h", "13.  3. 2024  14.05 h"},
                                true},
                    SchrittFall{"KlickAufNeunUndMenue",
                                "3{Maus 30 255}{Warte 5}{Bild}{Maus 30 300}{Warte 5}",
                                {"14.  3. 2024  14.05 h"},
                                true},
                    SchrittFall{"KleineTasten", "{Bild}", {"14.  3. 2024  14.05 h"}}),
    testnamen::NachName);

TEST(PlanetenSystem, NeunZeigtDasErsteBildWieder) {
  Ansicht l("I{Bild}7{Bild}9{Bild}M");
  EXPECT_EQ(l.Starte(nb4::views::PLANETEN_SYSTEM), -1);
  EXPECT_NE(l.Bild(2).pixel, l.Bild(1).pixel);
  EXPECT_EQ(l.Bild(3).pixel, l.Bild(1).pixel);
}

// After twice 1000 days forwards the view shows what it shows when the
// stepped date is entered as the observation: the same tables and the same
// picture. The date is in ephemeris time, so ET - UT must not be added a
// second time; far from our time it is most of a day (3000 BC) or weeks
// (AD 29990), and it changes from step to step.
class TausendTage : public testing::TestWithParam<int> {};

TEST_P(TausendTage, WieDasEingegebeneDatum) {
  Lauf gestuft("I77{Bild}");
  gestuft.Beobachte({GetParam(), 3, 14});
  const nb4::astro::Zustand vorher = gestuft.k.astro;
  ASSERT_EQ(gestuft.Starte(nb4::views::PLANETEN_SYSTEM), 3);
  // Left while it waits (the keys ran out), the view has put the time back
  // (the year is the menu's to restore).
  EXPECT_EQ(gestuft.k.astro.JULIANISCHES_DATUM, vorher.JULIANISCHES_DATUM);
  EXPECT_EQ(gestuft.k.astro.SUMME, vorher.SUMME);
  EXPECT_EQ(gestuft.k.astro.T, vorher.T);
  // The tables of the date shown: the observation stepped as the view steps it.
  nb4::astro::Zustand a = vorher;
  a.SUMME += 0.5;
  nb4::astro::BeobachtungszeitSchreiten(a, 2000);
  nb4::astro::JULIA_WIRD_BUERGERLICH(a, nb4::astro::Tageszahl::WieGesetzt);
  a.JJ = nb4::astro::AstronomischesJahr(static_cast<int16_t>(a.JR));
  nb4::astro::BERECHNUNGEN_KURZ(a);
  Lauf eingegeben("I{Bild}");
  eingegeben.Beobachte({int(a.JR), int(a.JM), double(int(a.JT))});  // whole days, as entered
  ASSERT_EQ(eingegeben.Starte(nb4::views::PLANETEN_SYSTEM), 3);
  const nb4::astro::Zustand& b = eingegeben.k.astro;
  EXPECT_NEAR(a.T, b.T, 1e-12);
  EXPECT_NEAR(a.REKT_LISTE[10], b.REKT_LISTE[10], 1e-6) << "the Moon";
  for (int i = 1; i <= 9; ++i) EXPECT_NEAR(a.LAENGE_EKLIPT[i], b.LAENGE_EKLIPT[i], 1e-8) << i;
  EXPECT_EQ(gestuft.Bild(1).pixel, eingegeben.Bild(1).pixel);
}

INSTANTIATE_TEST_SUITE_P(PlanetenSystem, TausendTage, testing::Values(2024, -3000, 29990),
                         [](const testing::TestParamInfo<int>& fall) {
                           return fall.param < 0 ? "Jahr" + std::to_string(-fall.param) + "VorChristus"
                                                 : "Jahr" + std::to_string(fall.param);
                         });

// The discs against the reference ephemeris, 1900-2040, through the plan's
// mapping: the Earth at the Sun's longitude - 90 degrees, r pixels from the
// Sun, each planet at its geocentric longitude + 90 degrees, r x distance
// from the Earth, vertical offsets scaled by the screen's aspect ratio. The
// plan rounds both angles to whole degrees: up to half a degree at the
// Earth's and at the planet's radius, a pixel for the rounding of the
// points, and the theory's error at the planet's radius (Uranus's is over a
// degree). Measured worst of 42 discs: 1.4 pixels (view "I", bounds 2.3 to
// 4.7) and 3.7 pixels (view "U", Uranus, bound about 7.5).
TEST(PlanetenSystem, ScheibenWieDieReferenzEphemeride) {
  constexpr double GRAD = M_PI / 180;
  // Bound of the theory's error in longitude 1900-2040, degrees, by body.
  constexpr plattform::Tabelle<double, 8> THEORIE = {0, 0, 0.07, 0.02, 0.025, 0.13, 0.36, 1.2};
  std::map<double, std::map<int, std::pair<double, double>>> referenz;  // longitude (rad), distance
  for (auto& zeile : astro_test::Zeilen("ephemeride.txt")) {
    double jd, rekt_h, dekl, abstand;
    int koerper;
    zeile >> jd >> koerper >> rekt_h >> dekl >> abstand;
    if (jd < 2415020.5 || jd >= 2466154.5) continue;
    const double e = nb4::astro::Schiefe((jd - nb4::astro::EPOCHE_1900_JD) / nb4::astro::TAGE_JE_JAHRHUNDERT),
                 a = rekt_h * 15 * GRAD;
    const double laenge = std::atan2(std::sin(a) * std::cos(e) + std::tan(dekl * GRAD) * std::sin(e), std::cos(a));
    referenz[jd][koerper] = {laenge, abstand};
  }
  struct View {
    char taste;
    int r, scheibe, erster, letzter;
  };
  std::map<char, double> schlimmst;
  int geprueft = 0;
  for (const auto& [jd, orte] : referenz) {
    for (const View& v : {View{'I', 110, 4, 2, 4}, View{'U', 10, 5, 4, 7}}) {
      Ansicht l("");
      auto& a = l.k.astro;
      a.T = (jd - nb4::astro::EPOCHE_1900_JD) / nb4::astro::TAGE_JE_JAHRHUNDERT;
      a.EP = nb4::astro::Schiefe(a.T);
      a.JJ = static_cast<int16_t>(std::floor(2000 + (jd - 2451545.0) / 365.25));
      nb4::astro::BERECHNUNGEN(l.k.astro);
      l.k.views.BAHN_ANSICHT = v.taste;
      nb4::grafik::GRAPHIK_EIN(l.k);
      nb4::views::PlanetenBildMalen(l.k, l.k.astro);
      plattform::Bild bild;
      l.p.MaleBild(bild, true);
      const double sonne = orte.at(1).first;
      const double ex = 426 + v.r * std::cos(sonne - M_PI / 2);
      const double ey = 167 - v.r * std::sin(sonne - M_PI / 2) * plattform::ASPEKT;
      std::map<int, std::pair<double, double>> soll;
      for (int k = v.erster; k <= v.letzter; ++k) {
        const auto [laenge, abstand] = orte.at(k);
        soll[k] = {ex + v.r * abstand * std::cos(laenge + M_PI / 2),
                   ey - v.r * abstand * std::sin(laenge + M_PI / 2) * plattform::ASPEKT};
      }
      const auto ring = testhilfen::Punkte([&](plattform::Grafik& g) { g.Circle(100, 100, v.scheibe); });
      for (const auto& [k, p] : soll) {
        const auto [x, y] = p;
        // Only discs well inside the plot, off the axes, away from the Sun,
        // the Earth and each other.
        bool frei = x > 195 && x < 625 && y > 15 && y < 320 && std::abs(x - 426) > 7 && std::abs(y - 167) > 7 &&
                    std::hypot(x - 426, y - 167) > 20 && std::hypot(x - ex, y - ey) > 15;
        for (const auto& [j, q] : soll) frei = frei && (j == k || std::hypot(x - q.first, y - q.second) > 20);
        if (!frei) continue;
        const double radius = v.r * (1 + orte.at(k).second);
        const double grenze = (0.5 + THEORIE[k]) * GRAD * radius + 1;
        // The disc: a light-cyan ring, white inside (its orbit may cross it).
        double beste = 0, bei = 0;
        for (int dy = -8; dy <= 8; ++dy)
          for (int dx = -8; dx <= 8; ++dx) {
            const int px = static_cast<int>(std::lround(x)) + dx, py = static_cast<int>(std::lround(y)) + dy;
            int weiss = 0, treffer = 0;
            for (int iy = -1; iy <= 1; ++iy)
              for (int ix = -1; ix <= 1; ++ix) weiss += bild.bei(px + ix, py + iy) == 15;
            if (weiss < 4) continue;
            for (const auto& [kx, ky] : ring) treffer += bild.bei(px + kx - 100, py + ky - 100) == 11;
            const double anteil = double(treffer) / double(ring.size()), hier = std::hypot(px - x, py - y);
            if (anteil > beste + 1e-9 || (anteil > beste - 1e-9 && hier < bei)) beste = anteil, bei = hier;
          }
        EXPECT_GT(beste, 0.8) << v.taste << " JD " << jd << " body " << k;
        EXPECT_LE(bei, grenze) << v.taste << " JD " << jd << " body " << k;
        schlimmst[v.taste] = std::max(schlimmst[v.taste], bei);
        ++geprueft;
      }
    }
  }
  EXPECT_GT(geprueft, 30);
  std::printf("Scheiben: schlimmstens I %.2f, U %.2f Pixel, %d Scheiben\n", schlimmst['I'], schlimmst['U'], geprueft);
}

TEST(PlanetenSystem, LetzterTagDesBereichs) {
  nb4::astro::Zustand a;
  a.JJ = 30000;
  a.EINGABE_MONAT = 12;
  a.TAG = 31;
  nb4::astro::TAGESZAHL_BERECHNEN(a);
  EXPECT_EQ(a.SUMME, nb4::astro::LETZTE_TAGESZAHL);
}

class Zurueck : public testing::TestWithParam<std::string> {};

// After stepping, M or Escape (or a click on M) returns with the date, T and
// the tables of the observation.
TEST_P(Zurueck, MitDemDatumVonVorher) {
  Ansicht l("I7{Bild}6" + GetParam());
  const nb4::astro::Zustand vorher = l.k.astro;
  EXPECT_EQ(l.Starte(nb4::views::PLANETEN_SYSTEM), -1);
  const nb4::astro::Zustand& a = l.k.astro;
  testhilfen::ErwarteZeitWieVorher(a, vorher);
  EXPECT_EQ(a.JR, vorher.JR);
  EXPECT_EQ(a.JM, vorher.JM);
  EXPECT_EQ(a.JT, vorher.JT);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(a.REKT_LISTE[i], vorher.REKT_LISTE[i]) << i;
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(a.LAENGE_EKLIPT[i], vorher.LAENGE_EKLIPT[i]) << i;
  EXPECT_FALSE(l.k.grafik.GRAPHIK_AN);
  EXPECT_TRUE(TextDa(l.Bild(1), DATUM_X, DATUM_Y, " 9. 12. 2026  14.05 h", 11));
}

INSTANTIATE_TEST_SUITE_P(PlanetenSystem, Zurueck, testing::Values("M", "m", "{Esc}"),
                         [](const testing::TestParamInfo<std::string>& fall) {
                           return fall.param == "M" ? "M" : fall.param == "m" ? "KleinesM" : "Esc";
                         });

// The picture is built on page 1 and copied whole onto page 0, which is shown.
TEST(PlanetenSystem, BildAufBeidenSeiten) {
  Ansicht l("");
  nb4::grafik::GRAPHIK_EIN(l.k);
  nb4::views::PlanetenBildMalen(l.k, l.k.astro);
  plattform::Bild gezeigt;
  l.p.MaleBild(gezeigt, true);
  const plattform::Grafik& g = l.p.grafik;
  int unterschiede = 0;
  for (int y = 0; y <= g.GetMaxY(); ++y)
    for (int x = 0; x <= g.GetMaxX(); ++x) unterschiede += g.GetPixel(x, y) != gezeigt.bei(x, y);
  EXPECT_EQ(unterschiede, 0) << "page 1, still active, holds the same";
  EXPECT_EQ(gezeigt.bei(0, 0), 11);
  EXPECT_EQ(gezeigt.bei(639, 347), 11);
}

TEST(PlanetenSystem, DruckerNichtBereitBleibtStehen) {
  Ansicht l("I1P{Bild}{Bild}1{Bild}M");
  l.DruckerSperren();
  EXPECT_EQ(l.Starte(nb4::views::PLANETEN_SYSTEM), -1);
  EXPECT_EQ(l.Toene(), "440 25\n");
  const plattform::Bild gedruckt = l.Bild(1);
  EXPECT_TRUE(TextDa(gedruckt, 97, 320, "Drucker nicht bereit!", 11));
  EXPECT_TRUE(TextDa(gedruckt, DATUM_X, DATUM_Y, "15.  3. 2024  14.05 h", 11)) << "the same date";
  EXPECT_EQ(l.Bild(2).pixel, gedruckt.pixel) << "until the next command";
  EXPECT_FALSE(TextDa(l.Bild(3), 97, 320, "Drucker nicht bereit!", 11));
}

TEST(PlanetenSystem, DruckerBereitDrucktDasBild) {
  Ansicht l("I1P{Bild}M");
  EXPECT_EQ(l.Starte(nb4::views::PLANETEN_SYSTEM), -1);
  EXPECT_EQ(l.Toene(), "");
  EXPECT_EQ(l.Drucke(), 1);
  EXPECT_FALSE(TextDa(l.Bild(1), 97, 320, "Drucker nicht bereit!", 11));
}

struct BereichFall {
  const char* name;
  int jahr, monat, tag;
  std::string tasten;
  std::string datum;
};

class Bereich : public testing::TestWithParam<BereichFall> {};

// Steps that would leave 4713 BC to AD 30000 beep and keep the date.
TEST_P(Bereich, SchrittHinausPiepst) {
  const BereichFall& f = GetParam();
  Lauf l("I" + f.tasten + "{Bild}M");
  l.Beobachte({f.jahr, f.monat, double(f.tag)});
  EXPECT_EQ(l.Starte(nb4::views::PLANETEN_SYSTEM), -1);
  EXPECT_EQ(l.Toene(), "440 25\n");
  EXPECT_TRUE(TextDa(l.Bild(1), DATUM_X, DATUM_Y, f.datum, 11));
}

INSTANTIATE_TEST_SUITE_P(PlanetenSystem, Bereich,
                         testing::Values(BereichFall{"Ende30000", 30000, 12, 31, "1", "31. 12.30000  14.05 h"},
                                         BereichFall{"Ende30000Tausend", 30000, 10, 1, "7", " 1. 10.30000  14.05 h"},
                                         BereichFall{"Anfang4713", -4713, 1, 1, "2", " 1.  1.-4713  14.05 h"},
                                         BereichFall{"Anfang4713Hundert", -4713, 3, 1, "6", " 1.  3.-4713  14.05 h"}),
                         testnamen::NachName);

TEST(PlanetenSystem, BisZumRandDesBereichs) {
  Lauf l("I2{Bild}1{Bild}M");
  l.Beobachte({-4713, 1, 2});
  EXPECT_EQ(l.Starte(nb4::views::PLANETEN_SYSTEM), -1);
  EXPECT_TRUE(TextDa(l.Bild(1), DATUM_X, DATUM_Y, " 1.  1.-4713  14.05 h", 11));
  EXPECT_EQ(l.Toene(), "");
}

// Keys outside the menu beep, at the question and in the view; extended keys too.
TEST(PlanetenSystem, FalscheTastenPiepen) {
  Ansicht l("x{F1}i{Bild}0{Rechts}Q{Bild}M");
  EXPECT_EQ(l.Starte(nb4::views::PLANETEN_SYSTEM), -1);
  EXPECT_EQ(l.Toene(), "440 25\n440 25\n440 25\n440 25\n440 25\n");
  EXPECT_EQ(l.Bild(1).pixel, l.Bild(2).pixel);
}

TEST(PlanetenSystem, FrageInDerZeile19) {
  Ansicht l("");
  EXPECT_EQ(l.Starte(nb4::views::PLANETEN_SYSTEM), 3);
  const plattform::Konsole& t = l.p.text;
  EXPECT_EQ(t.ZeileText(19).substr(39, 35), "Innere Planeten oder bis URANUS  ? ");
  EXPECT_EQ(t.ZeileText(20).substr(51, 11), "I/U   [   ]");
  EXPECT_EQ(t.ZelleBei(58, 20).attribut & 0x8F, 0x80 | 12) << "blinking light red";
  EXPECT_EQ(l.k.text.TEXTFARBE, 15);
}

}  // namespace
