// The exact theory's Moon phases as the Moon sheet lists them (MOND_PHASEN)
// against USNO's published times (tests/daten/usno_mondphasen.txt): years from
// 1800 to 2024 where Delta T is measured.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "nb4/astro/kalender.h"
#include "nb4/astro/mondphasen.h"
#include "tests/hilfen/astro_umgebung.h"

namespace {

namespace astro = nb4::astro;
using std::chrono::minutes;

constexpr double JD_1970 = 2440587.5;  // 1970 January 1, 0 h

double JulianischesDatum(std::chrono::sys_time<minutes> zeit) {
  return JD_1970 + static_cast<double>(zeit.time_since_epoch().count()) / (24 * 60);
}

// The instant a listed phase names: its civil date and zone time (zone 0).
std::chrono::sys_time<minutes> Zeitpunkt(const astro::Mondphase& p) {
  const std::chrono::year_month_day datum{std::chrono::year{static_cast<int>(p.datum.JR)},
                                          std::chrono::month{static_cast<unsigned>(p.datum.JM)},
                                          std::chrono::day{static_cast<unsigned>(p.datum.JT)}};
  return std::chrono::sys_days{datum} + minutes{p.minuten};
}

// Each run of USNO's phases in listings of seven, the observation 15.5 days
// after the first (the listing starts 16 days before the observation), zone
// 0: kind and minute of each. Measured: all 255 within a minute, 234 to the
// minute (a minute off: five in 1800, eleven in 1900, one in 1950, four in
// 2020).
TEST(GenaueMondphasen, WieUsno) {
  const auto usno = astro_test::UsnoMondphasen();
  ASSERT_EQ(usno.size(), 255U);
  astro_test::Umgebung u;
  auto& a = u.k.astro;
  a.THEORIE = astro::Theorie::Genau;
  a.DIFF_ZU_UTC = 0;
  int gleich = 0;
  for (std::size_t n = 0; n < usno.size();) {
    astro::BeobachtungszeitSetzen(a, JulianischesDatum(usno[n].zeit) + 15.5);
    const astro::Mondphasen phasen = astro::MOND_PHASEN(a);
    std::size_t k = 0;
    // USNO's years stand apart: a listing ends at the next gap.
    for (; k < phasen.size() && n + k < usno.size() && usno[n + k].zeit - usno[n].zeit < std::chrono::days{28}; ++k) {
      const astro_test::UsnoPhase& soll = usno[n + k];
      const auto ab = (Zeitpunkt(phasen[k]) - soll.zeit).count();
      EXPECT_EQ(phasen[k].art, soll.art) << JulianischesDatum(soll.zeit);
      EXPECT_LE(std::abs(ab), 1) << "JD " << JulianischesDatum(soll.zeit) << ": " << ab << " min";
      gleich += ab == 0;
    }
    n += k;
  }
  std::printf("%d von %zu Phasen auf die Minute wie USNO\n", gleich, usno.size());
}

}  // namespace
