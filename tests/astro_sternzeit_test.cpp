/*
 * Checks the local and sidereal time that the calendar code leaves in a Zustand. The edge cases
 * and the wide sweep set Julian date, UTC and longitude directly through one helper, while the
 * table of textbook values goes through astro_test::Beobachtung and so covers the calendar
 * conversion too. Each calculation starts from a fresh Zustand.
 */
#include <gtest/gtest.h>

#include "nb4/astro/kalender.h"
#include "nb4/astro/sternzeit.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/testnamen.h"

namespace {

using nb4::astro::Zustand;

Zustand Sternzeit(double jd, double utc, double laenge) {
  Zustand a;
  a.JULIANISCHES_DATUM = jd;
  a.UTC = utc;
  a.GEOGR_LAENGE = laenge;
  nb4::astro::BERECHNE_STERNZEIT_UND_ORTSZEIT(a);
  return a;
}

// 59 min 40 s is 59.67 minutes, which rounds up to 60 and carries into the hour. The result stays
// 24:00 instead of wrapping to 0:00, and ORTSZEIT holds the rounded time too.
TEST(Sternzeit, OrtszeitKurzVorMitternachtZeigt24Uhr) {
  const Zustand a = Sternzeit(2451545.0, 23 + 59.0 / 60 + 40.0 / 3600, 0);
  EXPECT_EQ(a.ORTS_STUNDE, 24);
  EXPECT_EQ(a.ORTS_MINUTE, 0);
  EXPECT_DOUBLE_EQ(a.ORTSZEIT, 24);
}

// West is positive and 15 degrees make an hour: 0.2 - 10/15 = -0.467 h, plus 24 gives 23.533 h, or
// 23:32.
TEST(Sternzeit, NegativeOrtszeitFaelltAufDenVorabend) {
  const Zustand a = Sternzeit(2451545.0, 0.2, 10);
  EXPECT_EQ(a.ORTS_STUNDE, 23);
  EXPECT_EQ(a.ORTS_MINUTE, 32);
  EXPECT_NEAR(a.ORTSZEIT, 23 + 32.0 / 60, 1e-9);
}

struct SternzeitFall {
  int16_t jahr;
  int16_t monat;
  double tag;
  double zeit;    // UT, hh.mm
  // Minutes follow the point here as well: -13.24 is 13.4 degrees east, so 13.4/15 = 0.893 h is
  // added to Greenwich's 8.583 h.
  double laenge;  // degrees, west positive
  double lst;     // published sidereal time, hours
  double toleranz;
};

// Greenwich values from the textbook examples; the local ones are those plus
// the longitude. The theory's own error grows with the longitude (0.000365 h
// per degree) and with the distance from 1900.
constexpr SternzeitFall STERNZEIT_FAELLE[] = {
    {1987, 4, 10, 0.00, 0, 13 + 10 / 60.0 + 46.3668 / 3600, 0.002},
    {1987, 4, 10, 19.21, 0, 8 + 34 / 60.0 + 57.0896 / 3600, 0.002},
    {1987, 4, 10, 19.21, -13.24, 8 + 34 / 60.0 + 57.0896 / 3600 + 13.4 / 15, 0.008},
    {1987, 4, 10, 19.21, 77.04, 8 + 34 / 60.0 + 57.0896 / 3600 - 77.0667 / 15, 0.03},
};

class SternzeitBeispiel : public testing::TestWithParam<SternzeitFall> {};

TEST_P(SternzeitBeispiel, StimmtMitDerVeroeffentlichtenSternzeit) {
  const SternzeitFall& f = GetParam();
  Zustand a;
  astro_test::Beobachtung(a, f.jahr, f.monat, f.tag, f.zeit, 0, astro_test::Ort{a.EINGABE_BREITE, f.laenge});
  EXPECT_NEAR(a.STERN_ZEIT, f.lst, f.toleranz);
  EXPECT_EQ(a.STERN_STUNDE, static_cast<int>(a.STERN_ZEIT));
}

// Only time and longitude form the name, so a new row must differ in one of them: GoogleTest
// rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Beispiele, SternzeitBeispiel, testing::ValuesIn(STERNZEIT_FAELLE),
                         [](const auto& i) { return testnamen::Aus(i.param.zeit, "Laenge", i.param.laenge); });

// Sidereal time must stay below 24, whereas the local hour may be 24 because of the rounding
// before midnight.
TEST(Sternzeit, ImmerZwischen0Und24Uhr) {
  for (double jd = 0; jd < 12.7e6; jd += 9876.54321) {
    for (double laenge = -180; laenge <= 180; laenge += 7.5) {
      for (double utc = 0; utc <= 24; utc += 1.7) {
        const Zustand a = Sternzeit(jd, utc, laenge);
        ASSERT_GE(a.STERN_ZEIT, 0) << jd << " " << laenge;
        ASSERT_LT(a.STERN_ZEIT, 24) << jd << " " << laenge;
        ASSERT_GE(a.ORTS_STUNDE, 0);
        ASSERT_LE(a.ORTS_STUNDE, 24);
        ASSERT_GE(a.STERN_MINUTE, 0);
        ASSERT_LT(a.STERN_MINUTE, 60);
      }
    }
  }
}

}  // namespace
