// Rise and set, Moon phases and lunar eclipses against the reference
// instants of a modern ephemeris (tests/daten, made by tools/referenz/erzeugen.js).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "nb4/astro/auf_untergang.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/blattzeilen.h"
#include "nb4/astro/finsternis.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/mond.h"
#include "nb4/astro/mondphasen.h"
#include "tests/hilfen/astro_umgebung.h"

namespace {

using astro_test::Umgebung;

void Beobachtung(nb4::astro::Zustand& a, int jahr, int monat, int tag, double zeit, double zone, astro_test::Ort ort) {
  a.STADT_NAME = " ";
  astro_test::Beobachtung(a, jahr, monat, tag, zeit, zone, ort);
}

// Difference of two times of day in minutes, across midnight.
double Tagesdifferenz(double minuten1, double minuten2) { return std::remainder(minuten1 - minuten2, 1440.0); }

// The single evaluation for the place at noon errs by the body's motion
// over the hours to the event and the culmination by the sidereal length of
// the semi-diurnal arc: measured worst case 3.6 minutes (Sun, Venus, Jupiter,
// Saturn at four places on five days).
constexpr double GRENZE_AUF_UNTERGANG = 4;  // minutes

TEST(Referenz, AufKulminationUntergang) {
  double groesster = 0;
  for (auto& zeile : astro_test::Zeilen("auf_untergang.txt")) {
    int jahr, monat, tag, koerper;
    double breite, laenge, auf, kulm, unter;
    zeile >> jahr >> monat >> tag >> breite >> laenge >> koerper >> auf >> kulm >> unter;
    Umgebung u;
    auto& a = u.k.astro;
    Beobachtung(a, jahr, monat, tag, 12.00, 0, {breite, laenge});
    nb4::astro::BERECHNUNGEN(u.k.astro);
    const nb4::astro::AufUndUntergang e = nb4::astro::AufUndUntergangBerechnen(
        a.REKT_LISTE[koerper], a.DEKL_LISTE[koerper], nb4::astro::OrtDerBeobachtung(a), a.JULIANISCHES_DATUM, a.UTC);
    const double fehler[] = {Tagesdifferenz(60 * e.aufgang_stunden, 60 * auf),
                             Tagesdifferenz(60 * e.kulmination_stunden, 60 * kulm),
                             Tagesdifferenz(60 * e.untergang_stunden, 60 * unter)};
    for (double f : fehler) {
      groesster = std::max(groesster, std::abs(f));
      EXPECT_LT(std::abs(f), GRENZE_AUF_UNTERGANG)
          << jahr << "-" << monat << "-" << tag << " " << breite << " " << laenge << " Körper " << koerper;
    }
  }
  std::printf("Auf- und Untergang: größter Fehler %.1f Minuten\n", groesster);
}

}  // namespace

namespace {

struct Phase {
  int art;  // 1 new Moon .. 4 last quarter
  double jd_ut;
};

std::vector<Phase> ReferenzPhasen() {
  std::vector<Phase> phasen;
  for (auto& zeile : astro_test::Zeilen("mondphasen.txt")) {
    Phase p;
    zeile >> p.art >> p.jd_ut;
    phasen.push_back(p);
  }
  return phasen;
}

constexpr const char* PHASEN_TEXT[] = {"", "Neumond    am ", "1. Viertel am ", "Vollmond   am ", "3. Viertel am "};

// A listed phase line: kind and universal time.
Phase GelistetePhase(const Umgebung& u, int zeile, double zone) {
  Phase p{0, 0};
  for (int art = 1; art <= 4; ++art)
    if (u.Text(40, zeile, 14) == PHASEN_TEXT[art]) p.art = art;
  nb4::astro::Zustand datum;
  datum.TAG = std::atoi(u.Text(54, zeile, 2).c_str());
  datum.EINGABE_MONAT = static_cast<int16_t>(std::atoi(u.Text(57, zeile, 2).c_str()));
  datum.JJ = nb4::astro::AstronomischesJahr(static_cast<int16_t>(std::atoi(u.Text(60, zeile, 5).c_str())));
  nb4::astro::TAGESZAHL_BERECHNEN(datum);
  const double stunden = std::atoi(u.Text(68, zeile, 2).c_str()) + std::atoi(u.Text(71, zeile, 2).c_str()) / 60.0;
  p.jd_ut = datum.SUMME - 0.5 + (stunden - zone) / 24;
  return p;
}

// The phase search's own low-precision longitudes (a few tenths of a degree)
// at the mean elongation rate: measured worst case 24.6 minutes.
constexpr double GRENZE_PHASE = 30;  // minutes

TEST(Referenz, MondphasenSiebenInFolge) {
  const std::vector<Phase> referenz = ReferenzPhasen();
  constexpr struct {
    int jahr, monat;
    double zone;
  } TAGE[] = {{1900, 1, 0}, {1947, 11, 1}, {1992, 2, 1}, {2000, 1, 0}, {2024, 2, 1}, {2024, 12, -5}, {2100, 6, 10}};
  double groesster = 0;
  for (const auto& f : TAGE) {
    Umgebung u;
    auto& a = u.k.astro;
    Beobachtung(a, f.jahr, f.monat, 15, 20.00, f.zone, astro_test::BERLIN);
    const double beobachtung = a.SUMME;
    nb4::astro::MondphasenSchreiben(u.k, nb4::astro::MOND_PHASEN(a));
    int art_vorher = 0;
    for (int zeile = 17; zeile <= 23; ++zeile) {
      const Phase p = GelistetePhase(u, zeile, f.zone);
      ASSERT_NE(p.art, 0) << f.jahr << " Zeile " << zeile;
      if (art_vorher != 0) {
        EXPECT_EQ(p.art, art_vorher % 4 + 1) << f.jahr << " Zeile " << zeile;
      }
      art_vorher = p.art;
      if (zeile == 17) {
        EXPECT_GT(p.jd_ut, beobachtung - 16 - 1.7) << f.jahr;
      }
      double naechste = 1e9;
      for (const Phase& r : referenz)
        if (r.art == p.art) naechste = std::min(naechste, std::abs(r.jd_ut - p.jd_ut) * 1440);
      groesster = std::max(groesster, naechste);
      EXPECT_LT(naechste, GRENZE_PHASE) << f.jahr << " Zeile " << zeile;
    }
  }
  std::printf("Mondphasen: größter Fehler %.1f Minuten\n", groesster);
}

}  // namespace

namespace {

// Magnitude from the eclipse search started off the full Moon by `versatz`
// days; 0 when the Moon misses the umbra.
double Finsternis(double jd_ut, double versatz) {
  const double t = (jd_ut - nb4::astro::EPOCHE_1900_JD) / nb4::astro::TAGE_JE_JAHRHUNDERT;
  const double vollmond = jd_ut + nb4::astro::DeltaT(t) + versatz;
  const double groesse = nb4::astro::FinsternisGroesse(
      vollmond, (vollmond - nb4::astro::EPOCHE_1900_JD) / nb4::astro::TAGE_JE_JAHRHUNDERT);
  return std::max(0.0, groesse);
}

// The Moon's latitude and the 1.02 rule against the same rule on the
// reference geometry (tests/daten/finsternisse.txt, every fourth eclipse
// 1950-2050, the search started a day off): measured worst case 0.039 of the
// Moon's diameter.
constexpr double GRENZE_GROESSE = 0.05;

TEST(Referenz, MondfinsternisseMitIhrerGroesse) {
  double groesster = 0;
  int finsternisse = 0, halbschatten = 0;
  for (auto& zeile : astro_test::Zeilen("finsternisse.txt")) {
    std::string art;
    double jd, groesse;
    zeile >> art >> jd >> groesse;
    for (double versatz : {-0.9, 0.0, 0.9}) {
      const double g = Finsternis(jd, versatz);
      if (art == "penumbral") {
        // Close to the umbra the theory's error may just reach it.
        if (groesse < -GRENZE_GROESSE) {
          EXPECT_EQ(g, 0) << jd;
        } else {
          EXPECT_LT(g, groesse + GRENZE_GROESSE) << jd;
        }
        ++halbschatten;
      } else {
        groesster = std::max(groesster, std::abs(g - groesse));
        EXPECT_NEAR(g, groesse, GRENZE_GROESSE) << art << " " << jd << " " << versatz;
        ++finsternisse;
      }
    }
  }
  EXPECT_GT(finsternisse, 30);
  EXPECT_GT(halbschatten, 20);
  std::printf("Mondfinsternisse: größter Fehler der Größe %.3f\n", groesster);
}

}  // namespace
