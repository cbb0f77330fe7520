// Rise and set, Moon phases and lunar eclipses against the reference
// instants of a modern ephemeris (tests/daten, made by tools/referenz/erzeugen.js).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "nb4/astro/auf_untergang.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/blattzeilen.h"
#include "nb4/astro/finsternis.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/koerper_namen.h"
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

// The Moon sheet's rise block on every day of 2025 at 50 and 60 degrees
// north, each day observed at another hour, read as the user reads it,
// against the reference for the same definition (tests/daten/mond_auf_untergang.txt):
// each time within 5 minutes, and a day that misses an event says so.
// Measured worst case 0.7 minutes with the rounding to the minute.
constexpr double GRENZE_MOND = 5;  // minutes

struct MondVergleich {
  double groesster = 0;
  int fehlend = 0;
  // `feld`: "hh.mm h" or the text of a missing event; `wert` the reference's hours or "-".
  void Pruefen(std::string feld, const std::string& wert, const std::string& was) {
    feld.erase(feld.find_last_not_of(' ') + 1);
    if (wert == "-") {
      EXPECT_EQ(feld, "entfällt") << was << " hat keines";
      ++fehlend;
      return;
    }
    const double minuten = 60 * std::atoi(feld.substr(0, 2).c_str()) + std::atoi(feld.substr(3, 2).c_str());
    ASSERT_EQ(feld.substr(5), " h") << was << " um " << wert;
    const double f = std::abs(Tagesdifferenz(minuten, 60 * std::stod(wert)));
    groesster = std::max(groesster, f);
    EXPECT_LT(f, GRENZE_MOND) << was << ": " << feld << " statt " << wert;
  }
};

TEST(Referenz, MondAufUndUntergangJedenTag) {
  MondVergleich v;
  int tage = 0;
  for (auto& zeile : astro_test::Zeilen("mond_auf_untergang.txt")) {
    int jahr, monat, tag;
    double breite, laenge, zone;
    std::string auf, kulm, unter;
    zeile >> jahr >> monat >> tag >> breite >> laenge >> zone >> auf >> kulm >> unter;
    Umgebung u;
    auto& a = u.k.astro;
    const double uhrzeit = (7 * tage) % 24 + 0.30;  // hh.mm, another hour each day
    Beobachtung(a, jahr, monat, tag, uhrzeit, zone, {breite, laenge});
    nb4::astro::BERECHNUNGEN(a);
    nb4::astro::AUF_UND_UNTERGANG(u.k, nb4::astro::MOND_INDEX, 0);
    std::ostringstream was;
    was << jahr << "-" << monat << "-" << tag << " " << breite << " Nord, Beobachtung " << uhrzeit << ": ";
    v.Pruefen(u.Text(17, 18, 8), auf, was.str() + "Aufgang");
    v.Pruefen(u.Text(17, 19, 8), kulm, was.str() + "Kulmination");
    v.Pruefen(u.Text(17, 20, 8), unter, was.str() + "Untergang");
    ++tage;
  }
  EXPECT_EQ(tage, 2 * 365);
  EXPECT_GT(v.fehlend, 2 * 3 * 10);  // each event misses about one day a month
  std::printf("Mond: größter Fehler %.1f Minuten, %d Ereignisse fehlen am Tag\n", v.groesster, v.fehlend);
}

// Days of the table that miss the rise or the set: the field says so, its
// azimuth is left out, and the time above the horizon is that of the pass
// across the day's remaining event (reference: 19 January 23.2681 h to 20
// January 10.6367 h; 6 January 11.4417 h to 7 January 0.8521 h).
TEST(Referenz, MondTagOhneAufgangOderUntergang) {
  constexpr struct {
    int tag;
    int aufgang_zeile, untergang_zeile;  // the row with "entfällt", the row with a time
    double ueber_horizont_minuten;
  } FAELLE[] = {{20, 18, 20, 60 * (10.6367 + 24 - 23.2681)}, {6, 20, 18, 60 * (0.8521 + 24 - 11.4417)}};
  for (const auto& f : FAELLE) {
    Umgebung u;
    auto& a = u.k.astro;
    Beobachtung(a, 2025, 1, f.tag, 20.00, 1, {50, -10});
    nb4::astro::BERECHNUNGEN(a);
    nb4::astro::AUF_UND_UNTERGANG(u.k, nb4::astro::MOND_INDEX, 0);
    EXPECT_EQ(u.Text(17, f.aufgang_zeile, 18), "entfällt          ") << f.tag;
    EXPECT_EQ(u.Text(28, f.untergang_zeile, 2), "in") << f.tag;
    const std::string oben = u.Text(4, 22, 30);
    EXPECT_EQ(oben.substr(0, 16), "Ueber Horizont  ");
    const double minuten = 60 * std::atoi(oben.substr(16, 5).c_str()) + std::atoi(oben.substr(22, 2).c_str());
    EXPECT_NEAR(minuten, f.ueber_horizont_minuten, 2) << oben;
  }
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
