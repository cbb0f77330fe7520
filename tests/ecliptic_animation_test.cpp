#include "nb4/ecliptic/animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/ecliptic/ekliptik.h"
#include "nb4/ecliptic/projektion.h"
#include "tests/hilfen/ekliptik_umgebung.h"
#include "tests/hilfen/testnamen.h"

namespace {

using ekliptik_test::Karte;

struct SchrittFall {
  const char* name;
  bool schneller;
  std::vector<double> folge;  // from 0.5, one key after the other
};
void PrintTo(const SchrittFall& f, std::ostream* os) { *os << f.name; }
class Schrittweite : public testing::TestWithParam<SchrittFall> {};

TEST_P(Schrittweite, ViertelTageBisEinTagDannGanzeOhneNull) {
  double schritt = 0.5;
  for (const double erwartet : GetParam().folge) {
    schritt = nb4::ecliptic::NaechsterSchritt(schritt, GetParam().schneller);
    EXPECT_DOUBLE_EQ(schritt, erwartet);
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schrittweite,
                         testing::Values(SchrittFall{"Plus", true, {0.75, 1.0, 1.25, 2.25, 3.25, 4.25}},
                                         SchrittFall{"Minus", false, {0.25, -0.25, -0.5, -0.75, -1.0, -1.25, -2.25}}),
                         testnamen::NachName);

// The observation at `jd` (universal time) as the dialog leaves it: the date
// in ephemeris time, the positions computed.
void Beobachtung(nb4::Kontext& k, double jd) {
  auto& a = k.astro;
  a.SUMME = jd;
  nb4::astro::BeobachtungszeitSetzen(a, jd);
  a.JJ = 2024;
  nb4::astro::BERECHNUNGEN(k.astro);
}

// A chart of the observation at `jd` (universal time) with the animation run
// by `tasten`.
struct Animation : Karte {
  Animation(const std::string& tasten, double jd) : Karte(tasten) {
    auto& a = k.astro;
    Beobachtung(k, jd);
    nb4::astro::JULIA_WIRD_BUERGERLICH(a, nb4::astro::Tageszahl::AusDemDatum);
    nb4::ecliptic::EKLIPTIK(k);
    vorher = a;
    bild_vorher = Gezeigt();
    nb4::ecliptic::EKLIPTIK_ANIMATION(k);
  }
  nb4::astro::Zustand vorher;
  plattform::Bild bild_vorher;  // the chart the animation starts on
};

TEST(Animation, DanachZeitUndOrteWieVorher) {
  Animation t("++++++{Warte 1000}Q", 2460384.05);
  const auto& a = t.k.astro;
  EXPECT_DOUBLE_EQ(t.k.ekliptik.SCHRITT, 4.25);
  EXPECT_EQ(a.JULIANISCHES_DATUM, t.vorher.JULIANISCHES_DATUM);
  EXPECT_EQ(a.SUMME, t.vorher.SUMME);
  EXPECT_EQ(a.T, t.vorher.T);
  EXPECT_EQ(a.JR, t.vorher.JR);
  EXPECT_EQ(a.JM, t.vorher.JM);
  EXPECT_EQ(a.JT, t.vorher.JT);
  EXPECT_EQ(a.REKT_LISTE, t.vorher.REKT_LISTE);
  EXPECT_EQ(a.DEKL_LISTE, t.vorher.DEKL_LISTE);
  EXPECT_EQ(a.DISTANZ, t.vorher.DISTANZ);
  EXPECT_FALSE(t.k.ekliptik.EKLIPTIK_VERLASSEN);
}

// A year before Christ, as the menu holds it (historical count): after the
// animation the year and the bodies are those of the dialog.
TEST(Animation, JahrVorChristusBleibt) {
  Karte t("{Warte 1000}Q");
  auto& a = t.k.astro;
  Beobachtung(t.k, 625700.3);
  a.JJ = -2999;  // astronomical, as the dialog computes
  nb4::astro::BERECHNUNGEN(t.k.astro);
  nb4::astro::JULIA_WIRD_BUERGERLICH(a, nb4::astro::Tageszahl::AusDemDatum);
  const nb4::astro::Zustand vorher = a;
  ASSERT_EQ(vorher.JJ, -2999);
  nb4::ecliptic::EKLIPTIK(t.k);
  nb4::ecliptic::EKLIPTIK_ANIMATION(t.k);
  EXPECT_EQ(a.JJ, vorher.JJ);
  EXPECT_EQ(a.REKT_LISTE, vorher.REKT_LISTE);
  EXPECT_EQ(a.DEKL_LISTE, vorher.DEKL_LISTE);
}

TEST(Animation, MVerlaesstDieKarte) {
  Animation t("M", 2460384.05);
  EXPECT_TRUE(t.k.ekliptik.EKLIPTIK_VERLASSEN);
}

struct RandFall {
  const char* name;
  double jd;
  const char* tasten;
};
void PrintTo(const RandFall& f, std::ostream* os) { *os << f.name; }
class Datumsgrenze : public testing::TestWithParam<RandFall> {};

// At the ends of the date range the steps stop; the bodies stay numbers.
TEST_P(Datumsgrenze, HaeltOhneNaN) {
  const RandFall& f = GetParam();
  Animation t(std::string(f.tasten) + "{Bild}{Warte 4000}{Bild}Q", f.jd);
  const auto& a = t.k.astro;
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(std::isfinite(a.REKT_LISTE[i]) && std::isfinite(a.DEKL_LISTE[i])) << i;
  EXPECT_EQ(a.JULIANISCHES_DATUM, t.vorher.JULIANISCHES_DATUM);
  EXPECT_EQ(t.Bild(1).pixel, t.Bild(2).pixel) << "no step beyond the end";
}

INSTANTIATE_TEST_SUITE_P(Faelle, Datumsgrenze,
                         testing::Values(RandFall{"Anfang4713vChr", 0.3, "--{Warte 2000}"},
                                         RandFall{"Ende30000", 12678699.9, "{Warte 2000}"}),
                         testnamen::NachName);

// The end is the last day the box shows, the zone's local date: from
// 31.12.30000 12:00 at zone +1 (11:00 universal time) the first half-day
// step would show 1.1.30001, so the box stays at 31.12.30000.
TEST(Animation, EndeNachDemDatumImKasten) {
  Karte t("{Warte 2000}{Bild}Q");
  auto& a = t.k.astro;
  a.DIFF_ZU_UTC = 1;
  Beobachtung(t.k, 12678699.5 + 11.0 / 24);
  nb4::astro::JULIA_WIRD_BUERGERLICH(a, nb4::astro::Tageszahl::AusDemDatum);
  nb4::ecliptic::EKLIPTIK(t.k);
  nb4::ecliptic::EKLIPTIK_ANIMATION(t.k);
  // The box drawn anew with the last day of the range.
  nb4::astro::Zustand letzter = a;
  letzter.JT = 31, letzter.JM = 12, letzter.JR = 30000;
  const auto& eingabe = t.k.ekliptik.EINGABE;
  t.p.grafik.PutImage(eingabe.X1, eingabe.Y1, eingabe.P2_BILD, plattform::COPY_PUT);
  nb4::ecliptic::DATUM_SCHREIBEN(t.k, letzter);
  const plattform::Bild soll = t.Gezeigt(), gezeigt = t.Bild(1);
  constexpr int BREITE = 125, HOEHE = 13;  // of the box
  for (int y = eingabe.Y1; y < eingabe.Y1 + HOEHE; ++y)
    for (int x = eingabe.X1; x < eingabe.X1 + BREITE; ++x)
      ASSERT_EQ(gezeigt.bei(x, y), soll.bei(x, y)) << x << ", " << y;
}

// Centre of the pixels of `farbe` in the 40 x 40 square around (x, y).
std::pair<double, double> Schwerpunkt(const plattform::Bild& bild, int x, int y, uint8_t farbe) {
  double sx = 0, sy = 0, n = 0;
  for (int v = y - 20; v < y + 20; ++v)
    for (int u = x - 20; u < x + 20; ++u)
      if (u >= 0 && u < plattform::BILD_BREITE && v >= 0 && v < plattform::BILD_HOEHE && bild.bei(u, v) == farbe)
        sx += u, sy += v, ++n;
  return {sx / n, sy / n};
}

// An animated position is the one the data sheets give for the step's date,
// also far from our time, where DT is most of a day: the Moon's disc after
// the first half-day step stands where that date puts it.
class AnimationWieDieDatenblaetter : public testing::TestWithParam<double> {};

TEST_P(AnimationWieDieDatenblaetter, MondNachDemErstenSchritt) {
  const double jd = GetParam();
  Animation t("{Bild}Q", jd);
  const auto& vorher = t.vorher;
  const nb4::grafik::Punkt alt = nb4::ecliptic::Projektion(t.k, vorher.REKT_LISTE[10], vorher.DEKL_LISTE[10], 160);
  Karte bogen;
  Beobachtung(bogen.k, jd + 0.5);
  const auto& a = bogen.k.astro;
  const nb4::grafik::Punkt soll = nb4::ecliptic::Projektion(t.k, a.REKT_LISTE[10], a.DEKL_LISTE[10], 160);
  ASSERT_GT(std::abs(soll.x - alt.x), 5) << "the step moves the disc off its old place";
  const uint8_t scheibe = t.bild_vorher.bei(alt.x + 4, alt.y - 4);
  const auto [x, y] = Schwerpunkt(t.Bild(1), soll.x, soll.y, scheibe);
  EXPECT_NEAR(x, soll.x, 1.5);
  EXPECT_NEAR(y, soll.y, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Faelle, AnimationWieDieDatenblaetter, testing::Values(2460384.05, 625700.3),
                         [](const auto& fall) {
                           return std::string(fall.param > 2e6 ? "Jahr2024" : "Jahr3000VorChristus");
                         });

}  // namespace
