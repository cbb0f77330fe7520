// The chart the data sheets show on "Zeigen ...?": the stars are drawn for
// the equinox of the marked place, precessed to the date as the chart of
// key E after its question, or at 2000 as the catalogue has them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/text.h"
#include "nb4/astro/praezession.h"
#include "nb4/astro/reell.h"
#include "nb4/ecliptic/ekliptik.h"
#include "nb4/ecliptic/projektion.h"
#include "nb4/sheets/ausgabe.h"
#include "nb4/sheets/sterne.h"
#include "tests/hilfen/ekliptik_umgebung.h"
#include "tests/hilfen/testnamen.h"
#include "tests/hilfen/tinte.h"

namespace {

using ekliptik_test::Karte;

struct ZeigenFall {
  const char* name;
  int jahr;          // as entered
  bool sternblatt;   // the star sheet with the typed place of the Orion nebula, else Venus's sheet
  bool praezediert;  // the stars expected at the date's equinox
};
void PrintTo(const ZeigenFall& f, std::ostream* os) { *os << f.name; }
class ZeigenMitSternen : public testing::TestWithParam<ZeigenFall> {};

// A catalogue star at 5h35m, -5 deg 23' (the Orion nebula): where the chart
// draws and finds it, its note under the chart, and, on the star sheet, the
// marker on it.
TEST_P(ZeigenMitSternen, ImAequinoktiumDerMarke) {
  const ZeigenFall& f = GetParam();
  const std::string tasten = std::string(f.sternblatt ? "0{Enter}5.35{Enter}-5.23{Enter}" : "") + "J{Bild}x";
  Karte t(tasten);
  nb4::grafik::GRAPHIK_AUS(t.k);
  common::KETTEN_DEFINITIONEN(t.k.text);
  t.Beobachte({.jahr = f.jahr});
  nb4::grafik::STERN& nebel = t.Stern("Nebel", 0, 0, 535, -523);
  nebel.MAGN = 60;
  t.Stern("Ende", 0, 0);
  auto& a = t.k.astro;
  // The place of the date, by the precession of the chart of key E.
  nb4::astro::Sternort ort{5.35, -5.23};
  if (f.praezediert) ort = nb4::astro::Praezession(ort, a.JULIANISCHES_DATUM);
  if (f.sternblatt) {
    nb4::sheets::ALLE_ZEIGEN(t.k);
  } else {
    a.I = 3;
    nb4::sheets::AUSGABE(t.k);
  }
  const nb4::grafik::Punkt p =
      nb4::ecliptic::Projektion(t.k, nb4::astro::Dezimal(ort.rekt_hhmm), nb4::astro::Dezimal(ort.dekl_ddmm), 160);
  EXPECT_EQ(nebel.STERN_POS_X, p.x);
  EXPECT_EQ(nebel.STERN_POS_Y, p.y);
  const plattform::Bild b = t.Bild(1);
  if (f.sternblatt) {
    // The marker's yellow rings (radius 2 to 5) are centred on the star.
    int gelb = 0, summe_x = 0, summe_y = 0;
    for (int y = p.y - 6; y <= p.y + 6; ++y)
      for (int x = p.x - 6; x <= p.x + 6; ++x)
        if (b.bei(x, y) == common::GELB) ++gelb, summe_x += x - p.x, summe_y += y - p.y;
    ASSERT_GE(gelb, 8) << "the marker on the star";
    EXPECT_LE(std::abs(summe_x), gelb);
    EXPECT_LE(std::abs(summe_y), gelb);
  }
  EXPECT_EQ(testhilfen::TextMitte(b, 310, 311, "Die Praezession im Vergleich zu 2000 ist beruecksichtigt ", 15),
            f.praezediert);
  EXPECT_EQ(testhilfen::TextMitte(b, 75, 311, "PSC", 15), !f.praezediert);
  EXPECT_FALSE(a.PRAEZESSION_BERUECKSICHTIGEN);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, ZeigenMitSternen,
                         testing::Values(ZeigenFall{"SternblattMinus500", -500, true, true},
                                         ZeigenFall{"Sternblatt1992", 1992, true, true},
                                         ZeigenFall{"Sternblatt2000", 2000, true, false},
                                         ZeigenFall{"VenusMinus500", -500, false, true},
                                         ZeigenFall{"Venus1992", 1992, false, false},
                                         ZeigenFall{"Venus2500", 2500, false, true}),
                         testnamen::NachName);
// clang-format on

// After the chart the marked body and its entry are the sheet's again.
TEST(ZeigenMitSternen, KoerperUndEintragBleiben) {
  Karte t("J{Bild}x");
  nb4::grafik::GRAPHIK_AUS(t.k);
  common::KETTEN_DEFINITIONEN(t.k.text);
  t.Beobachte({.jahr = -500});
  t.Stern("Nebel", 0, 0, 535, -523).MAGN = 60;
  t.Stern("Ende", 0, 0);
  auto& a = t.k.astro;
  a.I = 3;
  const double venus = a.REKT_LISTE[3], stern = a.REKT_LISTE[11];
  nb4::sheets::AUSGABE(t.k);
  EXPECT_EQ(a.I, 3);
  EXPECT_EQ(a.REKT_LISTE[3], venus);
  EXPECT_EQ(a.REKT_LISTE[11], stern);
}

}  // namespace
