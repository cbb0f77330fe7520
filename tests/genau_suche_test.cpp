// The searches of the exact theory: rise, culmination and set, Moon phases and
// lunar eclipses, first on bodies with an analytic motion, then on the sky of
// astronomy-engine (tests/daten/genau_suche.txt, made by tools/referenz/suche.js)
// against its own searches.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nb4/astro/genau_finsternis.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_orte.h"
#include "nb4/astro/genau_sternzeit.h"
#include "nb4/astro/genau_suche.h"
#include "nb4/astro/genau_zeit.h"
#include "tests/hilfen/astro_umgebung.h"

namespace {

namespace g = nb4::astro::genau;
using nb4::astro::Vektor;

constexpr double SEKUNDE = 1 / g::SEKUNDEN_JE_TAG;  // days
constexpr double MINUTE = 60 * SEKUNDE;
constexpr double JD_2024 = 2460310.5;  // 2024 January 1, 0h
const g::Beobachter BERLIN = {52.52 * g::GRAD, 13.40 * g::GRAD};

// The hour angle of a fixed direction grows by this many radians a day of UT1.
constexpr double STERNTAG_RATE = g::ZWEI_PI * 1.00273781191135448;

// A body at a fixed right ascension and declination (radians), far away, or
// one whose right ascension grows by `rate` radians a day from JD_2024.
g::Ortsfunktion Fest(double rektaszension, double deklination, double rate = 0, double abstand_ae = 1e6) {
  return [=](double jd_tt) {
    return g::Aequatorial{rektaszension + rate * (jd_tt - JD_2024), deklination, abstand_ae};
  };
}

// The hour angle from the standard altitude to the meridian.
double Halbbogen(double hoehe0, double breite, double deklination) {
  return std::acos((std::sin(hoehe0) - std::sin(breite) * std::sin(deklination)) /
                   (std::cos(breite) * std::cos(deklination)));
}

// A star rises and sets half its diurnal arc before and after it culminates
// at the sidereal rate, and at culmination its hour angle is 0.
TEST(GenauSuche, SternAufUndUntergang) {
  const double deklination = 20 * g::GRAD;
  const g::Ortsfunktion stern = Fest(1.3, deklination);
  const g::Tagesereignisse e = g::AufKulminationUntergang(stern, BERLIN, g::Koerperart::PlanetOderStern, JD_2024);
  ASSERT_TRUE(e.aufgang && e.kulmination && e.untergang);
  const double kulmination = *e.kulmination;
  const double tt = g::TTAusUT1(kulmination);
  EXPECT_NEAR(std::remainder(g::ScheinbareSternzeit(kulmination, tt) + BERLIN.laenge - 1.3, g::ZWEI_PI), 0, 1e-7);
  const double bogen = Halbbogen(-34.0 / 60 * g::GRAD, BERLIN.breite, deklination) / STERNTAG_RATE;
  // The events of the day need not be of one transit: compare each within its own day.
  const auto nahe = [&](double t, double erwartet) { return std::remainder(t - erwartet, 1 / 1.00273781191135448); };
  EXPECT_NEAR(nahe(*e.aufgang, kulmination - bogen), 0, 0.5 * SEKUNDE);
  EXPECT_NEAR(nahe(*e.untergang, kulmination + bogen), 0, 0.5 * SEKUNDE);
  EXPECT_GE(*e.aufgang, JD_2024);
  EXPECT_LT(*e.untergang, JD_2024 + 1);
}

// A body moving east at the Moon's rate: its hour angle grows more slowly,
// so its arc takes longer; its standard altitude follows its parallax.
TEST(GenauSuche, BewegterKoerper) {
  const double rate = 13.2 * g::GRAD, deklination = -5 * g::GRAD, abstand_ae = 384400 / 149597870.691;
  const g::Ortsfunktion mond = Fest(4.0, deklination, rate, abstand_ae);
  const g::Tagesereignisse e = g::AufKulminationUntergang(mond, BERLIN, g::Koerperart::Mond, JD_2024);
  ASSERT_TRUE(e.aufgang && e.kulmination && e.untergang);
  const double hoehe0 = 0.7275 * std::asin(6378.14 / 384400) - 34.0 / 60 * g::GRAD;
  const double bogen = Halbbogen(hoehe0, BERLIN.breite, deklination) / (STERNTAG_RATE - rate);
  const double tag = g::ZWEI_PI / (STERNTAG_RATE - rate);
  EXPECT_NEAR(std::remainder(*e.aufgang - (*e.kulmination - bogen), tag), 0, 1 * SEKUNDE);
  EXPECT_NEAR(std::remainder(*e.untergang - (*e.kulmination + bogen), tag), 0, 1 * SEKUNDE);
}

// Near the pole a star never sets or never rises: only the culmination.
TEST(GenauSuche, ZirkumpolarUndUnsichtbar) {
  for (double deklination : {80.0, -60.0}) {
    const g::Tagesereignisse e =
        g::AufKulminationUntergang(Fest(0.4, deklination * g::GRAD), BERLIN, g::Koerperart::PlanetOderStern, JD_2024);
    EXPECT_FALSE(e.aufgang) << deklination;
    EXPECT_FALSE(e.untergang) << deklination;
    EXPECT_TRUE(e.kulmination) << deklination;
    EXPECT_FALSE(g::Hoehendurchgang(Fest(0.4, deklination * g::GRAD), BERLIN, g::Koerperart::PlanetOderStern,
                                    g::Richtung::Aufgang, JD_2024, 30))
        << deklination;
  }
}

// An elongation with an equation of centre of 8 degrees: new and full Moon
// fall exactly on the mean ones, the quarters off them; a search started just
// after a phase finds the next.
TEST(GenauSuche, MondphasenAnalytisch) {
  constexpr double MONAT = 29.530588853, NEUMOND = JD_2024 + 10.3, UNGLEICHHEIT = 8 * g::GRAD;
  const g::Elongationsfunktion elongation = [&](double t) {
    const double x = g::ZWEI_PI * (t - NEUMOND) / MONAT;
    return x + UNGLEICHHEIT * std::sin(x);
  };
  EXPECT_NEAR(g::Mondphase(elongation, 0, JD_2024), NEUMOND, 1 * SEKUNDE);
  EXPECT_NEAR(g::Mondphase(elongation, g::PI, JD_2024), NEUMOND + MONAT / 2, 1 * SEKUNDE);
  EXPECT_NEAR(g::Mondphase(elongation, 0, NEUMOND + MINUTE), NEUMOND + MONAT, 1 * SEKUNDE);
  for (double viertel : {g::PI / 2, 3 * g::PI / 2}) {
    const double t = g::Mondphase(elongation, viertel, JD_2024);
    EXPECT_NEAR(std::remainder(elongation(t) - viertel, g::ZWEI_PI), 0, 1e-9);
    EXPECT_GT(t, JD_2024);
    EXPECT_LT(t, JD_2024 + MONAT);
  }
}

// The rows of one kind in the reference table.
std::vector<std::vector<std::string>> Reihen(const std::string& art) {
  std::vector<std::vector<std::string>> reihen;
  for (auto& zeile : astro_test::Zeilen("genau_suche.txt")) {
    std::string name;
    zeile >> name;
    if (name != art) continue;
    std::vector<std::string> felder;
    for (std::string f; zeile >> f;) felder.push_back(f);
    reihen.push_back(felder);
  }
  return reihen;
}

// Tabulated values at equal steps, read between the rows by four-point
// Lagrange interpolation.
struct Tafel {
  std::vector<double> t;
  std::vector<std::vector<double>> werte;
  std::vector<double> Bei(double x) const {
    const auto i = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
        std::upper_bound(t.begin(), t.end(), x) - t.begin() - 2, 0, static_cast<std::ptrdiff_t>(t.size()) - 4));
    std::vector<double> ergebnis(werte[0].size(), 0.0);
    for (std::size_t k = i; k < i + 4; ++k) {
      double gewicht = 1;
      for (std::size_t j = i; j < i + 4; ++j)
        if (j != k) gewicht *= (x - t[j]) / (t[k] - t[j]);
      for (std::size_t s = 0; s < ergebnis.size(); ++s) ergebnis[s] += gewicht * werte[k][s];
    }
    return ergebnis;
  }
};

// Angles of a table run on across 2 pi, so that they interpolate.
void Abwickeln(std::vector<std::vector<double>>& werte, std::size_t spalte) {
  for (std::size_t i = 1; i < werte.size(); ++i)
    werte[i][spalte] = werte[i - 1][spalte] + std::remainder(werte[i][spalte] - werte[i - 1][spalte], g::ZWEI_PI);
}

struct Finsternis {
  double kernschatten, halbschatten;  // published magnitudes
};

// The umbral and penumbral magnitudes of Espenak's NASA catalogue (Danjon's
// shadow), for the four umbral eclipses of 2018-2019.
constexpr Finsternis FINSTERNISSE[] = {{1.3155, 2.2941}, {1.6087, 2.6792}, {1.1953, 2.1684}, {0.6531, 1.7037}};

// On astronomy-engine's Moon and Sun the magnitudes are the published ones.
// The greatest eclipse falls 35-45 s after astronomy-engine's: its shadow axis
// points away from the Sun's place of the same instant, 20" ahead of the place
// the light left it from 8 minutes before, which casts the shadow.
TEST(GenauSuche, Mondfinsternisse) {
  const auto kopf = Reihen("finsternis");
  ASSERT_EQ(kopf.size(), std::size(FINSTERNISSE));
  Tafel vektoren;
  for (const auto& r : Reihen("vektoren")) {
    vektoren.t.push_back(std::stod(r[0]));
    std::vector<double> w;
    for (std::size_t i = 1; i < r.size(); ++i) w.push_back(std::stod(r[i]));
    vektoren.werte.push_back(w);
  }
  for (std::size_t n = 0; n < kopf.size(); ++n) {
    const double referenz = std::stod(kopf[n][0]);
    const auto vektor = [&](std::size_t ab) {
      return [&, ab](double t) {
        const auto w = vektoren.Bei(t);
        return Vektor{w[ab], w[ab + 1], w[ab + 2]};
      };
    };
    const g::Mondfinsternis f = g::GroessteMondfinsternis(vektor(0), vektor(3), referenz + 0.1);
    EXPECT_NEAR(f.jd_tt, referenz, 1 * MINUTE) << n;
    EXPECT_NEAR(f.geometrie.groesse_kernschatten, FINSTERNISSE[n].kernschatten, 0.005) << n;
    EXPECT_NEAR(f.geometrie.groesse_halbschatten, FINSTERNISSE[n].halbschatten, 0.005) << n;
    std::printf("Finsternis %zu: %+.1f s, Größe %.4f / %.4f\n", n, (f.jd_tt - referenz) / SEKUNDE,
                f.geometrie.groesse_kernschatten, f.geometrie.groesse_halbschatten);
  }
}

// The tabulated apparent places of one body as a place function.
g::Ortsfunktion Tabelliert(const std::string& koerper) {
  auto tafel = std::make_shared<Tafel>();
  for (const auto& r : Reihen("ort")) {
    if (r[0] != koerper) continue;
    tafel->t.push_back(std::stod(r[1]));
    tafel->werte.push_back({std::stod(r[2]), std::stod(r[3]), std::stod(r[4])});
  }
  // Three separate days lie in the table, each searched within its own rows.
  Abwickeln(tafel->werte, 0);
  return [tafel](double jd_tt) {
    const auto w = tafel->Bei(jd_tt);
    return g::Aequatorial{w[0], w[1], w[2]};
  };
}

// Rise, culmination and set of the Sun and the Moon at three places on three
// days within a minute of astronomy-engine's searches on the same places (its
// limbs follow the true semidiameters, its Moon is topocentric; its Delta T
// is the Espenak-Meeus polynomial, 3 s above the measured one in 2021).
TEST(GenauSuche, AufUntergangWieAstronomyEngine) {
  double groesster = 0;
  for (const auto& r : Reihen("ereignis")) {
    const bool sonne = r[0] == "Sun";
    const g::Beobachter b = {std::stod(r[1]) * g::GRAD, std::stod(r[2]) * g::GRAD};
    const g::Tagesereignisse e = g::AufKulminationUntergang(
        Tabelliert(r[0]), b, sonne ? g::Koerperart::Sonne : g::Koerperart::Mond, std::stod(r[3]));
    const std::array<std::optional<double>, 3> gefunden = {e.aufgang, e.kulmination, e.untergang};
    for (std::size_t i = 0; i < 3; ++i) {
      const double referenz = std::stod(r[4 + i]);
      ASSERT_EQ(gefunden[i].has_value(), referenz != 0) << r[0] << " " << r[1] << " " << r[3] << " Ereignis " << i;
      if (referenz == 0) continue;
      const double fehler = std::abs(*gefunden[i] - referenz);
      groesster = std::max(groesster, fehler);
      EXPECT_LT(fehler, 1 * MINUTE) << r[0] << " " << r[1] << " " << r[3] << " Ereignis " << i;
    }
  }
  std::printf("Auf-, Untergang, Kulmination gegen astronomy-engine: %.1f s\n", groesster / SEKUNDE);
}

// The Moon's quarters on astronomy-engine's elongation within seconds of its
// own search.
TEST(GenauSuche, MondphasenWieAstronomyEngine) {
  auto tafel = std::make_shared<Tafel>();
  for (const auto& r : Reihen("elongation")) {
    tafel->t.push_back(std::stod(r[0]));
    tafel->werte.push_back({std::stod(r[1])});
  }
  Abwickeln(tafel->werte, 0);
  const g::Elongationsfunktion elongation = [tafel](double t) { return tafel->Bei(t)[0]; };
  double groesster = 0;
  for (const auto& r : Reihen("phase")) {
    const double referenz = std::stod(r[1]);
    const double t = g::Mondphase(elongation, std::stod(r[0]) * g::PI / 2, referenz - 3);
    groesster = std::max(groesster, std::abs(t - referenz));
    EXPECT_NEAR(t, referenz, 5 * SEKUNDE) << r[0] << " " << r[1];
  }
  std::printf("Mondphasen gegen astronomy-engine: %.2f s\n", groesster / SEKUNDE);
}

// The interpolated place of a body follows its place across the span a
// day's searches reach (a day before to three days after), in 2024, in AD
// 1000 and in 2000 BC, and outside the span it is the place itself.
struct Interpolation {
  int koerper;
  const char* name;
  double grenze;  // radians, and relative in the distance
};
constexpr Interpolation INTERPOLATIONEN[] = {
    {1, "Sonne", 1e-10}, {2, "Merkur", 1e-9}, {5, "Jupiter", 1e-9}, {9, "Pluto", 1e-7}, {10, "Mond", 1e-9}};

TEST(GenauSuche, InterpoliertWieDerOrt) {
  for (const Interpolation& fall : INTERPOLATIONEN) {
    const g::Ortsfunktion ort = [&](double jd_tt) { return g::ScheinbarerKoerperort(fall.koerper, jd_tt); };
    for (const double jahre : {0.0, -1024.0, -4024.0}) {
      const double beginn = JD_2024 + jahre * 365.25, von = beginn - 1.05, bis = beginn + 3.1;
      const g::Ortsfunktion interpoliert = g::Interpoliert(ort, von, bis);
      double winkel = 0, abstand = 0;
      for (double t = von; t <= bis; t += 0.05) {
        const g::Aequatorial a = ort(t), b = interpoliert(t);
        const double da = std::remainder(a.rektaszension - b.rektaszension, g::ZWEI_PI) * std::cos(a.deklination);
        winkel = std::max(winkel, std::hypot(da, a.deklination - b.deklination));
        abstand = std::max(abstand, std::abs(b.abstand_ae / a.abstand_ae - 1));
      }
      EXPECT_LT(winkel, fall.grenze) << fall.name << " " << jahre;
      EXPECT_LT(abstand, fall.grenze) << fall.name << " " << jahre;
      const g::Aequatorial ausserhalb = interpoliert(bis + 0.1), selbst = ort(bis + 0.1);
      EXPECT_EQ(ausserhalb.rektaszension, selbst.rektaszension) << fall.name;
      EXPECT_EQ(ausserhalb.deklination, selbst.deklination) << fall.name;
    }
  }
}

}  // namespace
