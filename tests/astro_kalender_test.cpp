/*
 * Checks the conversion between calendar dates and day numbers in both directions, along with leap
 * years, the gap of the 1582 reform and the range of years. Two small helpers fill a fresh state
 * and read the result back, so no test inherits fields from another. Fixed table rows pin single
 * days, and a walk through the whole range compares each day with a second calendar written here.
 * The later tests go from a local clock time and zone to universal time, Julian date and centuries
 * since 1900.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/testnamen.h"

namespace {

using nb4::astro::Zustand;

// The historical count has no year 0: 1 BC is -1 and the next year is 1.
struct Datum {
  int16_t jahr;  // historical: -1 = 1 BC
  int16_t monat;
  int16_t tag;
};

// The state wants the astronomical year, so the historical one is converted first; -1 goes in as
// 0. The result is a whole number, the Julian date at noon of that day.
double Tageszahl(Datum d) {
  Zustand a;
  a.JJ = nb4::astro::AstronomischesJahr(d.jahr);
  a.EINGABE_MONAT = d.monat;
  a.TAG = d.tag;
  nb4::astro::TAGESZAHL_BERECHNEN(a);
  return a.SUMME;
}

// Only SUMME is set, so the call must be told to take it as it stands; the date fields of this
// fresh state hold no input.
Zustand AusTageszahl(double summe) {
  Zustand a;
  a.SUMME = summe;
  nb4::astro::JULIA_WIRD_BUERGERLICH(a, nb4::astro::Tageszahl::WieGesetzt);
  return a;
}

struct KalenderFall {
  Datum datum;
  double tageszahl;
  int16_t wochentag;  // 1 Monday
  int16_t ara;        // 1 BC, 2 AD
};

// Day numbers from published Julian dates (at noon) and the historical
// weekdays.
// clang-format off
constexpr KalenderFall KALENDER_FAELLE[] = {
    {{-4713, 1, 1}, 0, 1, 1},
    {{-585, 5, 28}, 1507900, 3, 1},  // solar eclipse of Thales
    {{-1, 1, 1}, 1721058, 4, 1},
    {{-1, 2, 29}, 1721117, 7, 1},
    {{-1, 3, 1}, 1721118, 1, 1},
    {{-1, 12, 31}, 1721423, 5, 1},
    {{1, 1, 1}, 1721424, 6, 2},
    {{333, 1, 27}, 1842713, 6, 2},
    {{1500, 2, 29}, 2268992, 6, 2},
    {{1582, 10, 4}, 2299160, 4, 2},
    {{1582, 10, 15}, 2299161, 5, 2},
    {{1600, 1, 1}, 2305448, 6, 2},
    {{1900, 1, 1}, 2415021, 1, 2},
    {{1957, 10, 4}, 2436116, 5, 2},
    {{2000, 1, 1}, 2451545, 6, 2},
    {{2000, 2, 29}, 2451604, 2, 2},
    {{30000, 12, 31}, 12678700, 7, 2},
};
// clang-format on

class Kalender : public testing::TestWithParam<KalenderFall> {};

// The comparison is exact, without a tolerance, because day numbers are whole and a double holds
// them without rounding.
TEST_P(Kalender, TageszahlUndZurueck) {
  const KalenderFall& f = GetParam();
  EXPECT_EQ(Tageszahl(f.datum), f.tageszahl);
  const Zustand a = AusTageszahl(f.tageszahl);
  EXPECT_EQ(a.JR, f.datum.jahr);
  EXPECT_EQ(a.JM, f.datum.monat);
  EXPECT_EQ(a.JT, f.datum.tag);
  EXPECT_EQ(a.JZ, f.ara);
  EXPECT_EQ(a.WTAG, f.wochentag);
}

// gtest needs a different name for each case; the date serves, as no two rows share one.
INSTANTIATE_TEST_SUITE_P(Tage, Kalender, testing::ValuesIn(KALENDER_FAELLE), [](const auto& i) {
  const auto& d = i.param.datum;
  return testnamen::Aus(d.jahr, d.monat, d.tag);
});

TEST(Kalender, WochentagUndAraAlsText) {
  const Zustand a = AusTageszahl(2299161);
  EXPECT_EQ(nb4::astro::WOCHE[a.WTAG], "Freitag, der ");
  EXPECT_EQ(nb4::astro::ZEIT[a.JZ], "nach Chr.");
  EXPECT_EQ(nb4::astro::WOCHE[AusTageszahl(0).WTAG], "Montag, der ");
  EXPECT_EQ(nb4::astro::ZEIT[AusTageszahl(1721423).JZ], " vor Chr.");
  EXPECT_EQ(nb4::astro::WOCHE[AusTageszahl(2451545).WTAG], "Samstag, der ");
}

// With 0.75 added, 2299160 must still give 4 October 1582 and not jump over the reform to the
// 15th.
TEST(Kalender, BruchteilDerTageszahlZaehltNicht) {
  for (double s : {1721117.0, 2299160.0, 2451545.0}) {
    const Zustand ganz = AusTageszahl(s);
    const Zustand bruch = AusTageszahl(s + 0.75);
    EXPECT_EQ(bruch.JR, ganz.JR);
    EXPECT_EQ(bruch.JM, ganz.JM);
    EXPECT_EQ(bruch.JT, ganz.JT) << s;
  }
}

TEST(Kalender, TageszahlAusDemDatumOderWieGesetzt) {
  Zustand a;
  a.JJ = 1582;
  a.EINGABE_MONAT = 10;
  a.TAG = 15;
  // A wrong number on purpose: the call below has to replace it with the one worked out from the
  // date.
  a.SUMME = 12345;
  nb4::astro::JULIA_WIRD_BUERGERLICH(a, nb4::astro::Tageszahl::AusDemDatum);
  EXPECT_EQ(a.SUMME, 2299161);
  EXPECT_EQ(a.JT, 15);
  // The date fields still say 15 October 1582, so the year -4713 below shows that SUMME alone
  // decides.
  a.SUMME = 0;
  nb4::astro::JULIA_WIRD_BUERGERLICH(a, nb4::astro::Tageszahl::WieGesetzt);
  EXPECT_EQ(a.SUMME, 0);
  EXPECT_EQ(a.JR, -4713);
  // The value function gives the same fields without a state.
  const nb4::astro::BuergerlichesDatum d = nb4::astro::Buergerlich(2299161.7);
  EXPECT_EQ(d.JR, 1582);
  EXPECT_EQ(d.JM, 10);
  EXPECT_EQ(d.JT, 15);
  EXPECT_EQ(d.JZ, 2);
  EXPECT_EQ(d.WTAG, 5);  // a Friday
}

// Independent calendar: the Julian rule up to 4 October 1582, then the Gregorian.
bool IstSchaltjahrHistorisch(int jahr) {
  // Divisibility by 4 works only on the astronomical count: 1 BC is -1 here, becomes 0 and is a
  // leap year.
  const int astronomisch = jahr < 0 ? jahr + 1 : jahr;
  if (jahr > 1582) return astronomisch % 4 == 0 && (astronomisch % 100 != 0 || astronomisch % 400 == 0);
  return astronomisch % 4 == 0;
}

// Takes and returns historical dates, and serves as the step of the day by day walk.
Datum Folgetag(Datum d) {
  static constexpr int16_t LAENGE[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int16_t laenge = d.monat == 2 && IstSchaltjahrHistorisch(d.jahr) ? int16_t{29} : LAENGE[d.monat];
  // Must come before the ordinary step, which would turn the 4th into 5 October, a day that was
  // dropped.
  if (d.jahr == 1582 && d.monat == 10 && d.tag == 4) return {1582, 10, 15};
  if (d.tag < laenge) return {d.jahr, d.monat, static_cast<int16_t>(d.tag + 1)};
  if (d.monat < 12) return {d.jahr, static_cast<int16_t>(d.monat + 1), 1};
  // From 31 December of 1 BC the year goes from -1 straight to 1.
  return {static_cast<int16_t>(d.jahr == -1 ? 1 : d.jahr + 1), 1, 1};
}

// Both directions are checked for each day, so a slip of one day anywhere in the range shows up at
// the date where it begins.
TEST(Kalender, JederTagVon4713VorBis30000NachChristus) {
  Datum erwartet{-4713, 1, 1};
  double s = 0;
  for (;; s += 1) {
    const Zustand a = AusTageszahl(s);
    if (a.JR != erwartet.jahr || a.JM != erwartet.monat || a.JT != erwartet.tag) {
      ADD_FAILURE() << "Tageszahl " << s << " ergibt " << a.JT << "." << a.JM << "." << a.JR << ", erwartet "
                    << erwartet.tag << "." << erwartet.monat << "." << erwartet.jahr;
      // Stops at the first wrong date, since an error of one day would otherwise be reported again
      // for millions of days.
      return;
    }
    ASSERT_EQ(a.JZ, erwartet.jahr < 0 ? 1 : 2) << s;
    // Day 0 is a Monday and the reform did not break the week: 2451545 leaves 5 on division by 7,
    // which gives 6, a Saturday.
    ASSERT_EQ(a.WTAG, std::fmod(s, 7) + 1) << s;
    ASSERT_EQ(Tageszahl(erwartet), s);
    // Leaves before s is raised again, so that s is still the number of the last day when it is
    // checked below.
    if (erwartet.jahr == 30000 && erwartet.monat == 12 && erwartet.tag == 31) break;
    erwartet = Folgetag(erwartet);
  }
  EXPECT_EQ(s, 12678700);
}

// Reads the length of February from LIMIT. The year goes in astronomically, unlike in the day
// number helpers.
int16_t FebruarTage(int16_t jj_astronomisch) {
  Zustand a;
  a.JJ = jj_astronomisch;
  a.EINGABE_MONAT = 2;
  nb4::astro::SCHALTJAHRTEST(a);
  return a.LIMIT;
}

TEST(Kalender, Schaltjahre) {
  constexpr struct {
    int16_t jj;  // astronomical
    int16_t tage;
  } FAELLE[] = {{1500, 29}, {1582, 28}, {1600, 29}, {1900, 28}, {2000, 29}, {2023, 28}, {2024, 29}, {2100, 28},
                {4, 29},    {1, 28},    {0, 29},    {-1, 28},   {-4, 29},   {-3, 28},   {-4712, 29}};
  for (const auto& f : FAELLE) EXPECT_EQ(FebruarTage(f.jj), f.tage) << f.jj;
}

// From 1 February to 1 March is the length of February, so the leap year test and the day number
// must agree in each year. The years run astronomically and are shifted for the helper: 0 becomes
// -1.
TEST(Kalender, SchaltjahrtestPasstZurTageszahl) {
  for (int jj = -4712; jj <= 30000; ++jj) {
    const int16_t historisch = static_cast<int16_t>(jj <= 0 ? jj - 1 : jj);
    const double tage = Tageszahl({historisch, 3, 1}) - Tageszahl({historisch, 2, 1});
    ASSERT_EQ(FebruarTage(static_cast<int16_t>(jj)), tage) << jj;
  }
}

Zustand Beobachtung(int16_t jj, int16_t monat, double tag, double zeit, double zone) {
  Zustand a;
  astro_test::Beobachtung(a, jj, monat, tag, zeit, zone);
  return a;
}

TEST(Kalender, Jahrtausendmittag) {
  const Zustand a = Beobachtung(2000, 1, 1, 12.00, 0);
  // SUMME stays in universal time; JULIANISCHES_DATUM is larger by DT, which is in days.
  EXPECT_EQ(a.SUMME, 2451545.0);  // before DT, universal time
  EXPECT_EQ(a.UTC, 12);
  EXPECT_NEAR(a.DT, 0.0014467, 1e-12);
  EXPECT_NEAR(a.JULIANISCHES_DATUM, 2451545.0014467, 1e-8);
  EXPECT_NEAR(a.T, 1.0 + 0.0014467 / 36525, 1e-14);
  EXPECT_NEAR(a.EP, 23.4392911 * M_PI / 180, 1e-5);  // IAU obliquity of J2000
}

TEST(Kalender, ZeitNachMitternachtOestlichFaelltAufDenVortag) {
  const Zustand a = Beobachtung(1990, 6, 15, 0.30, 1);
  // 0.30 means 0 h 30 min; less one hour for the zone it is 23.5 h on the day before.
  EXPECT_NEAR(a.UTC, 23.5, 1e-12);
  EXPECT_NEAR(a.UTC_ST_MIN, 23.3, 1e-12);
  EXPECT_NEAR(a.WELTZEIT_JD, nb4::astro::KalenderZuJulianischemDatum(1990, 6, 14, 23.5 / 24), 1e-8);
  EXPECT_NEAR(a.SUMME, 2448057.5 - 1.0 / 48, 1e-8);  // JD of 15.6.1990 0h UT = 2448057.5
}

struct InstantFall {
  int16_t jj;  // astronomical
  int16_t monat;
  double tag;
  double zeit;  // hh.mm
  double zone;
  double jd_ut;  // published Julian date (universal time)
};

// Julian dates from the worked examples of the standard textbooks.
// clang-format off
constexpr InstantFall INSTANT_FAELLE[] = {
    {1957, 10, 4, 19.26, 0, 2436116.31},  // 4.81 days
    {333, 1, 27, 12.00, 0, 1842713.0},
    {-584, 5, 28, 3.00, 0, 1507899.625},
    {1582, 10, 4, 12.00, 0, 2299160.0},
    {1582, 10, 15, 12.00, 0, 2299161.0},
    {-4712, 1, 1, 12.00, 0, 0.0},
    {0, 1, 1, 0.00, 0, 1721057.5},
    {1987, 6, 19, 14.00, 2, 2446966.0},
    {1988, 1, 27, 0.00, 0, 2447187.5},
    {2000, 3, 1, 0.00, 0, 2451604.5},
};
// clang-format on

class Instant : public testing::TestWithParam<InstantFall> {};

// The tolerance of 0.005 days is about 7 minutes, enough for the two decimals of the 1957 row: 19
// h 26 min is 0.8097 days after midnight, 2436116.3097.
TEST_P(Instant, JulianischesDatum) {
  const InstantFall& f = GetParam();
  const Zustand a = Beobachtung(f.jj, f.monat, f.tag, f.zeit, f.zone);
  EXPECT_NEAR(a.SUMME, f.jd_ut, 0.005);
  EXPECT_NEAR(a.JULIANISCHES_DATUM - a.SUMME, a.DT, 1e-6);
  EXPECT_NEAR(a.T, (a.JULIANISCHES_DATUM - nb4::astro::EPOCHE_1900_JD) / nb4::astro::TAGE_JE_JAHRHUNDERT, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Instant, testing::ValuesIn(INSTANT_FAELLE), [](const auto& i) {
  return testnamen::Aus(i.param.jj, i.param.monat, i.param.tag, i.param.zeit);
});

}  // namespace

namespace {

// The reform's gap and the ends of the range, each on both sides.
TEST(Kalender, ReformlueckeUndBereich) {
  constexpr struct {
    int16_t monat, tag;
    bool luecke;
  } LUECKE[] = {{10, 4, false}, {10, 5, true}, {10, 14, true}, {10, 15, false}, {9, 10, false}, {11, 10, false}};
  // Day 10 of September and November lies outside the gap, so the month counts as well as the day;
  // the same dates in 1583 are all valid.
  for (const auto& f : LUECKE) {
    EXPECT_EQ(nb4::astro::InDerReformluecke(1582, f.monat, f.tag), f.luecke) << f.monat << " " << f.tag;
    EXPECT_FALSE(nb4::astro::InDerReformluecke(1583, f.monat, f.tag));
  }
  // The limits are historical years, and -4713 is the year in which day number 0 falls.
  EXPECT_TRUE(nb4::astro::JahrImBereich(-4713));
  EXPECT_FALSE(nb4::astro::JahrImBereich(-4714));
  EXPECT_TRUE(nb4::astro::JahrImBereich(30000));
  EXPECT_FALSE(nb4::astro::JahrImBereich(30001));
}

}  // namespace
