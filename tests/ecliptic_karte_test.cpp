// The ecliptic chart drawn in this process: mapping, scales, stars, figure
// lines, sections, display-only mode, and the bodies against the reference
// ephemeris.
#include "nb4/astro/konstanten.h"
#include "nb4/ecliptic/ekliptik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/reell.h"
#include "nb4/ecliptic/projektion.h"
#include "platform/tabelle.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/ekliptik_umgebung.h"
#include "tests/hilfen/testnamen.h"
#include "tests/hilfen/tinte.h"

namespace {

using ekliptik_test::Karte;
using nb4::ecliptic::EKLIPTIK;
using plattform::Bild;
using testhilfen::TextMitte;
using testhilfen::Tinte;

// The chart's factors of section `taste` as the chart loop sets them.
void Ausschnitt(nb4::ecliptic::Zustand& e, char taste) {
  nb4::ecliptic::GanzeKarte(e);
  if (taste == '0') return;
  constexpr plattform::Tabelle<double, 6> RAND = {1.0, 2.9, 2.5, 2.0, 1.5, 1.0};  // section 1 at 640 columns
  e.RECHTER_RAND_FAKTOR = RAND[taste - '0'];
  e.X_ACHSEN_FAKTOR = 3;
  e.Y_ACHSEN_FAKTOR = e.Y_ACHSEN_FAKTOR_HORIZONT = 1.7;
}

TEST(EkliptikKarte, SternBeiNullUhrDreissigInSpalte586Zeile160) {
  Karte t;
  t.Stern("Null30", 0, 0, 30, 0).MAGN = 60;
  t.Stern("Ende", 0, 0).MAGN = 60;  // the pass takes all stars but the last
  EKLIPTIK(t.k);
  EXPECT_EQ(t.k.ekliptik.MITTE, 160);
  EXPECT_EQ(t.k.ekliptik.UNTERER_RAND, 321);
  const nb4::grafik::Punkt p = nb4::ecliptic::Projektion(t.k, nb4::astro::Dezimal(0.30), 0, 160);
  EXPECT_EQ(p.x, 586);
  EXPECT_EQ(p.y, 160);
  const Bild b = t.Gezeigt();
  for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    EXPECT_EQ(b.bei(586 + dx, 160 + dy), 15) << dx << "," << dy;
  EXPECT_EQ(t.k.grafik.WURZEL->NAECHSTER->STERN_POS_X, 586);
  EXPECT_EQ(t.k.grafik.WURZEL->NAECHSTER->STERN_POS_Y, 160);
}

struct SymbolFall {
  const char* name;
  int8_t magn;
  bool ring4, ring2, nur_plus;
};
void PrintTo(const SymbolFall& f, std::ostream* os) { *os << f.name; }
class SymbolNachMagn : public testing::TestWithParam<SymbolFall> {};

// A star at 6h, +20 degrees: column Round((720 - 192) B_F) = 469, row 120.
TEST_P(SymbolNachMagn, PlusUndRinge) {
  const SymbolFall& f = GetParam();
  Karte t;
  t.Stern("S", 0, 0, 600, 2000).MAGN = f.magn;
  t.Stern("Ende", 0, 0);
  EKLIPTIK(t.k);
  const Bild b = t.Gezeigt();
  EXPECT_EQ(b.bei(469, 120), 15);
  if (f.nur_plus) {
    EXPECT_EQ(Tinte(b, 466, 117, 472, 123, 15), 5) << "a plus, nothing else";
  }
  EXPECT_EQ(b.bei(469 + 4, 120) == 15, f.ring4);
  EXPECT_EQ(b.bei(469 + 2, 120) == 15, f.ring2);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SymbolNachMagn,
                         testing::Values(SymbolFall{"Minus21", -21, true, true, false},
                                         SymbolFall{"Elf", 11, false, true, false},
                                         SymbolFall{"Zwanzig", 20, false, false, true}),
                         testnamen::NachName);

struct FigurFall {
  const char* name;
  int16_t von, nach;  // REKT of the two stars, hhmm, both at +10 degrees
  int x1, x2;
  bool linie;
};
void PrintTo(const FigurFall& f, std::ostream* os) { *os << f.name; }
class FigurLinie : public testing::TestWithParam<FigurFall> {};

TEST_P(FigurLinie, NichtUeberNullUhr) {
  const FigurFall& f = GetParam();
  Karte t;
  t.Stern("A", 0, 0, f.von, 1000).MAGN = 61;  // odd: a line to the next star
  t.Stern("B", 0, 0, f.nach, 1000).MAGN = 60;
  t.Stern("Ende", 0, 0);
  EKLIPTIK(t.k);
  const int tinte = Tinte(t.Gezeigt(), f.x1 + 3, 140, f.x2 - 3, 140, 15);
  if (f.linie) {
    EXPECT_GE(tinte, (f.x2 - f.x1 - 6) / 4 - 1);
  } else {
    EXPECT_EQ(tinte, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, FigurLinie,
                         testing::Values(FigurFall{"FuenfZehnNachSechsVierzig", 510, 640, 454, 486, true},
                                         FigurFall{"DreiundzwanzigFuenfzigNachNullZehn", 2350, 10, 100, 580, false}),
                         testnamen::NachName);

TEST(EkliptikKarte, StundeVierundzwanzigZweimalMitNullUhrLinie) {
  Karte t;
  EKLIPTIK(t.k);
  const Bild b = t.Gezeigt();
  // i = 2 and i = 26: columns Round((720 - Round(i 24.1)) 639/720).
  for (const int c : {596, 83}) {
    EXPECT_GE(Tinte(b, c, 27, c, 320, 15), 280) << c << ": crossed only by the other lines";
    EXPECT_TRUE(TextMitte(b, c, 328, "24", 15)) << c;
  }
}

TEST(EkliptikKarte, MeridianskalaZwoelfAnDerSonne) {
  Karte t;
  t.k.shell.REKT_SONNE = 6;  // column Round((720 - 192) 639/720) = 469
  EKLIPTIK(t.k);
  const Bild b = t.Gezeigt();
  EXPECT_TRUE(TextMitte(b, 469, 20, "12", 15));
  const double schritt = 24 * 639.0 / 720;
  for (int k = 1; k <= 5; ++k) {
    const int links = nb4::astro::Round(469 - k * schritt), rechts = nb4::astro::Round(469 + k * schritt);
    EXPECT_TRUE(TextMitte(b, links, 20, std::to_string(12 + k), 15)) << k;
    EXPECT_TRUE(TextMitte(b, rechts, 20, std::to_string(12 - k), 15)) << k;
  }
  // Further left the labels run on past 24 to 1 and 2.
  EXPECT_TRUE(TextMitte(b, nb4::astro::Round(469 - 13 * schritt), 20, "1", 15));
}

TEST(EkliptikKarte, PraezessionshinweisStattTierkreis) {
  Karte ohne, mit;
  mit.k.astro.PRAEZESSION_BERUECKSICHTIGEN = true;
  EKLIPTIK(ohne.k);
  EKLIPTIK(mit.k);
  const Bild o = ohne.Gezeigt(), m = mit.Gezeigt();
  EXPECT_TRUE(TextMitte(o, 75, 311, "PSC", 15));   // Round(85 B_F)
  EXPECT_TRUE(TextMitte(o, 544, 311, "ARI", 15));  // Round(613 B_F)
  EXPECT_FALSE(TextMitte(m, 75, 311, "PSC", 15));
  EXPECT_TRUE(TextMitte(m, 310, 311, "Die Praezession im Vergleich zu 2000 ist beruecksichtigt ", 15));
}

TEST(EkliptikKarte, AusschnittHinweisDerPraezession) {
  Karte t;
  t.k.astro.PRAEZESSION_BERUECKSICHTIGEN = true;
  Ausschnitt(t.k.ekliptik, '3');
  EKLIPTIK(t.k);
  EXPECT_TRUE(TextMitte(t.Gezeigt(), 350, 310, "Die Praezession im Vergleich zum Jahr 2000 ist beruecksichtigt ", 15));
}

struct AusschnittFall {
  char taste;
  int x1, y1;                // info box
  int marke_von, marke_bis;  // section mark columns
};
void PrintTo(const AusschnittFall& f, std::ostream* os) { *os << f.taste; }
class Ausschnitte : public testing::TestWithParam<AusschnittFall> {};

TEST_P(Ausschnitte, KastenUndMarke) {
  const AusschnittFall& f = GetParam();
  Karte t;
  Ausschnitt(t.k.ekliptik, f.taste);
  EKLIPTIK(t.k);
  EXPECT_EQ(t.k.ekliptik.EINGABE.X1, f.x1);
  EXPECT_EQ(t.k.ekliptik.EINGABE.Y1, f.y1);
  const Bild b = t.Gezeigt();
  EXPECT_EQ(b.bei(f.x1 + 1, f.y1 + 6), 11) << "left side of the box";
  EXPECT_EQ(Tinte(b, f.marke_von, 335, f.marke_von, 347, 15), 13) << "left side of the mark";
  EXPECT_EQ(Tinte(b, f.marke_bis, 335, f.marke_bis, 347, 15), 13) << "right side of the mark";
}

INSTANTIATE_TEST_SUITE_P(Faelle, Ausschnitte,
                         testing::Values(AusschnittFall{'0', 441, 281, 198, 213}, AusschnittFall{'1', 80, 41, 120, 132},
                                         AusschnittFall{'2', 80, 61, 135, 148}, AusschnittFall{'3', 390, 31, 150, 163},
                                         AusschnittFall{'4', 106, 31, 167, 181},
                                         AusschnittFall{'5', 499, 31, 182, 195}),
                         [](const auto& fall) { return std::string(1, fall.param.taste); });

TEST(EkliptikKarte, NurAnzeigeOhneKnoepfeUndBilder) {
  Karte t;
  t.k.ekliptik.ZEIGEN = true;
  EKLIPTIK(t.k);
  const Bild b = t.Gezeigt();
  const auto& e = t.k.ekliptik;
  EXPECT_TRUE(TextMitte(b, 639 - 90, 8, "NACHTBLICK 4.1", 15));
  EXPECT_TRUE(TextMitte(b, 61, 342, "Darstellung d.", 11));
  EXPECT_TRUE(TextMitte(b, 211, 342, "ekliptiknahen Regionen", 11));
  EXPECT_FALSE(TextMitte(b, 639 - 120, 8, "Animation", 15));
  EXPECT_EQ(Tinte(b, 639 - 60, 2, 639 - 60, 13, 11), 0) << "no button frame";
  EXPECT_EQ(Tinte(b, 198, 335, 198, 347, 15), 0) << "no section mark";
  EXPECT_EQ(Tinte(b, 30, 27, 638, 320, 14), 0) << "no Sun, no Moon";
  for (const auto* bild : {&e.EINGABE.P2_BILD, &e.EINGABE.FADENKREUZ, &e.EINGABE.ORIGINAL, &e.SONNE_BILD, &e.MOND_BILD,
                           &e.PLANETEN_BILD, &e.INFO_BILD, &e.VE_TEXT, &e.LINIEN_BILD_KURZ})
    EXPECT_TRUE(bild->empty());
}

TEST(EkliptikKarte, NachAusschnittFindetDieGanzeKarteStern434Nicht) {
  Karte t;
  t.Katalog();
  Ausschnitt(t.k.ekliptik, '3');
  EKLIPTIK(t.k);
  int gezeigt = 0, n = 0;
  for (auto p = t.k.grafik.WURZEL->NAECHSTER; p; p = p->NAECHSTER) gezeigt += ++n >= 434 && p->STERN_POS_X != 0;
  EXPECT_GT(gezeigt, 100) << "the section shows later stars";
  nb4::ecliptic::EKLIPTIK_BILDER_FREIGEBEN(t.k.ekliptik);
  Ausschnitt(t.k.ekliptik, '0');
  EKLIPTIK(t.k);
  n = 0;
  int frueher = 0;
  for (auto p = t.k.grafik.WURZEL->NAECHSTER; p; p = p->NAECHSTER) {
    if (++n >= 434) {
      EXPECT_EQ(p->STERN_POS_X | p->STERN_POS_Y, 0) << n;
    } else {
      frueher += p->STERN_POS_X != 0;
    }
  }
  EXPECT_GT(frueher, 300);
}

TEST(EkliptikKarte, WeisseMarkerMitDemSchalter) {
  std::map<bool, int> farbe;
  for (const bool weiss : {false, true}) {
    Karte t;
    t.k.ekliptik.MARKER_WEISS = weiss;
    t.k.astro.REKT_LISTE[2] = 6, t.k.astro.DEKL_LISTE[2] = 20;  // Mercury at (469, 120)
    EKLIPTIK(t.k);
    EXPECT_EQ(t.Gezeigt().bei(470, 120), weiss ? 15 : 10) << "on the disc";
    nb4::ecliptic::EKLIPTIK_PLANETEN_MALEN(t.k, t.k.astro);  // the symbols off again: the markers stay as the track
    farbe[weiss] = t.Gezeigt().bei(470, 120);
    EXPECT_EQ(t.Gezeigt().bei(469, 117), 0) << "disc gone";
  }
  EXPECT_EQ(farbe[false], 10);
  EXPECT_EQ(farbe[true], 15);
}

// The drawn Sun and Moon (yellow discs) and Mercury and Venus (their markers
// under the white disc) against the reference ephemeris through the chart's
// own mapping, within the theory's error (at most 0.1 degree here, under one
// pixel) and a pixel of rounding and finding.
TEST(EkliptikKarte, KoerperWieDieReferenzEphemeride) {
  std::map<double, std::map<int, std::pair<double, double>>> referenz;
  for (auto& zeile : astro_test::Zeilen("ephemeride.txt")) {
    double jd, rekt, dekl, abstand;
    int koerper;
    zeile >> jd >> koerper >> rekt >> dekl >> abstand;
    if (jd >= 2415020.5 && jd < 2466154.5) referenz[jd][koerper] = {rekt, dekl};
  }
  int geprueft = 0;
  for (const auto& [jd, orte] : referenz) {
    Karte t;
    auto& a = t.k.astro;
    a.T = (jd - nb4::astro::EPOCHE_1900_JD) / nb4::astro::TAGE_JE_JAHRHUNDERT;
    a.EP = nb4::astro::Schiefe(a.T);
    a.JJ = static_cast<int16_t>(std::floor(2000 + (jd - 2451545.0) / 365.25));
    nb4::astro::BERECHNUNGEN(t.k.astro);
    t.k.shell.REKT_SONNE = a.REKT_LISTE[1];
    t.k.shell.DEKL_SONNE = a.DEKL_LISTE[1];
    std::map<int, nb4::grafik::Punkt> soll;
    for (const int koerper : {1, 10, 2, 3})
      soll[koerper] = nb4::ecliptic::Projektion(t.k, orte.at(koerper).first, orte.at(koerper).second, 160);
    // Only dates on which the four lie inside the picture and their discs apart.
    constexpr plattform::Tabelle<int, 11> RADIUS = {0, 13, 5, 5, 0, 0, 0, 0, 0, 0, 10};
    bool frei = true;
    for (const auto& [i, p] : soll) {
      frei = frei && p.x > 50 && p.x < 600 && p.y > 50 && p.y < 300;
      for (const auto& [j, q] : soll)
        if (i < j) frei = frei && std::hypot(p.x - q.x, p.y - q.y) > RADIUS[i] + RADIUS[j] + 3;
    }
    if (!frei) continue;
    EKLIPTIK(t.k);
    const Bild b = t.Gezeigt();
    for (const int koerper : {1, 10}) {
      double sx = 0, sy = 0;
      int n = 0;
      for (int y = soll[koerper].y - 12; y <= soll[koerper].y + 12; ++y)
        for (int x = soll[koerper].x - 12; x <= soll[koerper].x + 12; ++x)
          if (b.bei(x, y) == 14) sx += x, sy += y, ++n;
      ASSERT_GT(n, 50) << "disc of body " << koerper << " at JD " << jd;
      EXPECT_NEAR(sx / n, soll[koerper].x, 1.5) << koerper << " JD " << jd;
      EXPECT_NEAR(sy / n, soll[koerper].y, 1.5) << koerper << " JD " << jd;
    }
    for (const auto& [koerper, m] : {std::pair{2, 10}, {3, 13}}) {
      int gefunden = 0;
      for (int y = soll[koerper].y - 2; y <= soll[koerper].y + 2; ++y)
        for (int x = soll[koerper].x - 2; x <= soll[koerper].x + 2; ++x)
          gefunden += b.bei(x, y) == m && b.bei(x + 1, y) == m && b.bei(x - 1, y) == m && b.bei(x, y + 1) == m &&
                      b.bei(x, y - 1) == m;
      EXPECT_EQ(gefunden, 1) << "marker of body " << koerper << " within a pixel, JD " << jd;
    }
    ++geprueft;
  }
  EXPECT_GE(geprueft, 2);
}

}  // namespace

// The whole chart's stars north of about +67 degrees: the rows of the title
// and the meridian scale, down to the frame line under them, stay as an
// empty star list leaves them.
TEST(EkliptikKarte, GanzeKarteSterneNichtUeberDerKopfzeile) {
  Karte leer, voll;
  voll.Katalog();
  EKLIPTIK(leer.k);
  EKLIPTIK(voll.k);
  const Bild ohne = leer.Gezeigt(), mit = voll.Gezeigt();
  int anders = 0;
  for (int y = 0; y <= 26; ++y)
    for (int x = 0; x < plattform::BILD_BREITE; ++x) anders += ohne.bei(x, y) != mit.bei(x, y);
  EXPECT_EQ(anders, 0);
}

struct KopfFall {
  const char* name;
  int16_t dekl;  // +dd.mm at 6 h
  int8_t magn;
  bool gezeigt;
};
void PrintTo(const KopfFall& f, std::ostream* os) { *os << f.name; }
class SternUnterDemKopf : public testing::TestWithParam<KopfFall> {};

// A star of the whole chart is drawn and found, or neither: at 6 h in
// column 469, row 160 - 2 Dec; the frame line under the scale is row 26.
TEST_P(SternUnterDemKopf, GezeigtUndGefunden) {
  const KopfFall& f = GetParam();
  Karte t;
  nb4::grafik::STERN& s = t.Stern("S", 0, 0, 600, f.dekl);
  s.MAGN = f.magn;
  t.Stern("Ende", 0, 0);
  EKLIPTIK(t.k);
  const int y = nb4::ecliptic::Projektion(t.k, 6, nb4::astro::Dezimal(f.dekl / 100.0), 160).y;
  EXPECT_EQ(t.Gezeigt().bei(469, y) == 15, f.gezeigt);
  EXPECT_EQ(s.STERN_POS_X, f.gezeigt ? 469 : 0);
  EXPECT_EQ(s.STERN_POS_Y, f.gezeigt ? y : 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SternUnterDemKopf,
                         testing::Values(KopfFall{"Plus66Grad", 6600, 60, true},             // row 28
                                         KopfFall{"Plus66GradMitRingen", 6600, -21, false},  // rings to row 24
                                         KopfFall{"Plus64GradMitRingen", 6400, -21, true},   // row 32, rings to 28
                                         KopfFall{"Plus70Grad", 7000, 60, false}),           // row 20
                         testnamen::NachName);

// The figure line from a star under the scale to one above it is left out.
TEST(EkliptikKarte, GanzeKarteFigurLinieNichtInDieKopfzeile) {
  Karte t;
  t.Stern("A", 0, 0, 600, 6000).MAGN = 61;  // row 40
  t.Stern("B", 0, 0, 640, 7500).MAGN = 60;  // row 10
  t.Stern("Ende", 0, 0);
  EKLIPTIK(t.k);
  EXPECT_EQ(Tinte(t.Gezeigt(), 440, 27, 480, 38, 15), 0);
}

// The meridian label nearest the right frame line is whole or left out: at
// 6 h the "4" would stand on column 639, at 18.14 h the "16" on 636.
class MeridianRechts : public testing::TestWithParam<double> {};

TEST_P(MeridianRechts, LetzteBeschriftungGanz) {
  Karte t;
  t.k.shell.REKT_SONNE = GetParam();
  EKLIPTIK(t.k);
  const Bild b = t.Gezeigt();
  const int xs = nb4::ecliptic::Projektion(t.k, GetParam(), 0, 160).x;
  const double schritt = 24 * 639.0 / 720;
  for (int k = 1; k <= 24; ++k) {
    const int c = nb4::astro::Round(xs + k * schritt);
    if (c > 660) break;
    const std::string stunde = std::to_string((12 - k + 48) % 24 == 0 ? 24 : (12 - k + 48) % 24);
    const auto punkte = testhilfen::Punkte([&](plattform::Grafik& g) {
      g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
      g.OutTextXY(c, 20, stunde);
    });
    int weiss = 0;
    for (const auto& [x, y] : punkte) weiss += b.bei(x, y) == 15;
    if (weiss == 0) continue;                                // left out
    const int breite = 8 * static_cast<int>(stunde.size());  // the 8 x 8 font
    EXPECT_LT(c - breite / 2 + breite - 1, 639) << stunde << " at " << c << " reaches the frame line";
    EXPECT_EQ(weiss, static_cast<int>(punkte.size())) << stunde << " at " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, MeridianRechts, testing::Values(6.0, 18.14), [](const auto& fall) {
  return fall.index == 0 ? std::string("SechsUhr") : std::string("AchtzehnUhr");
});

namespace {

struct JenseitsFall {
  const char* name;
  char taste;
  int16_t rekt;    // hhmm, at +10 degrees
  double versatz;  // hours: the copy the section shows
};
void PrintTo(const JenseitsFall& f, std::ostream* os) { *os << f.name; }
class JenseitsNullUhr : public testing::TestWithParam<JenseitsFall> {};

// Sections 1 and 5 reach past 0 h: a star there is drawn, with its figure
// line, at RA + 24 h or RA - 24 h, and found there.
TEST_P(JenseitsNullUhr, SternUndFigurlinie) {
  const JenseitsFall& f = GetParam();
  Karte t;
  Ausschnitt(t.k.ekliptik, f.taste);
  nb4::grafik::STERN& s = t.Stern("S", 0, 0, f.rekt, 1000);
  s.MAGN = 21;  // odd: a line to the next star
  t.Stern("Nachbar", 0, 0, static_cast<int16_t>(f.rekt + 10), 2000).MAGN = 60;
  t.Stern("Ende", 0, 0);
  EKLIPTIK(t.k);
  const double ra = nb4::astro::Dezimal(f.rekt / 100.0) + f.versatz;
  const nb4::grafik::Punkt p = nb4::ecliptic::Projektion(t.k, ra, 10, 160);
  const nb4::grafik::Punkt q = nb4::ecliptic::Projektion(t.k, ra + 1 / 6.0, 20, 160);
  ASSERT_GT(p.x, 40);
  ASSERT_LT(p.x, 630);
  const Bild b = t.Gezeigt();
  EXPECT_EQ(b.bei(p.x, p.y), 15) << "the star at " << p.x << ", " << p.y;
  EXPECT_GE(Tinte(b, std::min(p.x, q.x) - 1, q.y + 4, std::max(p.x, q.x) + 1, p.y - 4, 15), 4) << "its figure line";
  EXPECT_EQ(s.STERN_POS_X, p.x);
  EXPECT_EQ(s.STERN_POS_Y, p.y);
}

INSTANTIATE_TEST_SUITE_P(Faelle, JenseitsNullUhr,
                         testing::Values(JenseitsFall{"Eins_Null30", '1', 30, 24},
                                         JenseitsFall{"Eins_Zwei00", '1', 200, 24},
                                         JenseitsFall{"Fuenf_Dreiundzwanzig30", '5', 2330, -24},
                                         JenseitsFall{"Fuenf_Zweiundzwanzig10", '5', 2210, -24}),
                         testnamen::NachName);

// The Sun at 23.6 h lies in section 5 at -0.4 h: disc and arrow are there.
// Venus at 1 h lies in section 1 at 25 h, with its label.
TEST(EkliptikKarte, KoerperJenseitsNullUhr) {
  {
    Karte t;
    Ausschnitt(t.k.ekliptik, '5');
    t.k.astro.REKT_LISTE[1] = t.k.shell.REKT_SONNE = 23.6;
    t.k.astro.DEKL_LISTE[1] = t.k.shell.DEKL_SONNE = -3;
    EKLIPTIK(t.k);
    const nb4::grafik::Punkt p = nb4::ecliptic::Projektion(t.k, 23.6 - 24, -3, 160);
    const Bild b = t.Gezeigt();
    EXPECT_GT(Tinte(b, p.x - 8, p.y - 5, p.x + 8, p.y + 5, 14), 100) << "the Sun's yellow disc";
    // The info box (rows 31 to 43) lies over it.
    EXPECT_EQ(Tinte(b, p.x, 44, p.x, p.y - 13, 3), p.y - 13 - 44 + 1) << "the arrow down to it";
  }
  {
    Karte t;
    Ausschnitt(t.k.ekliptik, '1');
    t.k.astro.REKT_LISTE[3] = 1, t.k.astro.DEKL_LISTE[3] = 10;
    EKLIPTIK(t.k);
    const nb4::grafik::Punkt p = nb4::ecliptic::Projektion(t.k, 25, 10, 160);
    const Bild b = t.Gezeigt();
    EXPECT_EQ(b.bei(p.x, p.y), 13) << "Venus's marker";
    EXPECT_GE(Tinte(b, p.x - 3, p.y - 3, p.x + 3, p.y + 3, 15), 20) << "its disc";
    EXPECT_GE(Tinte(b, p.x - 40, p.y + 25, p.x + 39, p.y + 44, 15), 30) << "its label";
  }
}

// The horizon of section 1 runs on beyond 0 h, left of the 0 h line.
TEST(EkliptikKarte, HorizontJenseitsNullUhr) {
  Karte t;
  Ausschnitt(t.k.ekliptik, '1');
  EKLIPTIK(t.k);
  const int null_uhr = nb4::ecliptic::Projektion(t.k, 24, 0, 160).x;
  EXPECT_GT(Tinte(t.Gezeigt(), 31, 27, null_uhr - 2, 320, 10), 50);
}

// The horizon runs on across 0 h: every column beside the 24 h line of
// sections 1 and 5 has some of it.
TEST(EkliptikKarte, HorizontUeberNullUhrOhneLuecke) {
  for (const char taste : {'1', '5'}) {
    Karte t;
    Ausschnitt(t.k.ekliptik, taste);
    EKLIPTIK(t.k);
    const int null_uhr = nb4::ecliptic::Projektion(t.k, 24, 0, 160).x;
    for (int x = null_uhr - 40; x <= null_uhr + 40; ++x) {
      if (x != null_uhr && x > 31 && x < 638) {
        EXPECT_GT(Tinte(t.Gezeigt(), x, 27, x, 320, 10), 0) << taste << " " << x;
      }
    }
  }
}

// Pixels outside the inside of the frame (columns 31 to 638, rows 27 to 320)
// that differ between two pictures.
int AnderswoAlsImRahmen(const Bild& a, const Bild& b) {
  int anders = 0;
  for (int y = 0; y < plattform::BILD_HOEHE; ++y)
    for (int x = 0; x < plattform::BILD_BREITE; ++x)
      if ((x <= 30 || x >= 639 || y <= 26 || y >= 321) && a.bei(x, y) != b.bei(x, y)) ++anders;
  return anders;
}

struct RahmenFall {
  const char* name;
  char taste;
  void (*himmel)(Karte&);
};
void PrintTo(const RahmenFall& f, std::ostream* os) { *os << f.name; }
class ImRahmen : public testing::TestWithParam<RahmenFall> {};

// What a section draws of the sky stays inside its frame: the title, the
// scales and the footer look as without it.
TEST_P(ImRahmen, NichtsDarueberHinaus) {
  const RahmenFall& f = GetParam();
  Karte ohne, mit;
  for (Karte* t : {&ohne, &mit}) {
    Ausschnitt(t->k.ekliptik, f.taste);
    t->Stern("Ende", 0, 0);
  }
  f.himmel(mit);
  EKLIPTIK(ohne.k);
  EKLIPTIK(mit.k);
  EXPECT_EQ(AnderswoAlsImRahmen(ohne.Gezeigt(), mit.Gezeigt()), 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ImRahmen,
                         testing::Values(RahmenFall{"FigurlinieInDieFusszeile", '3',
                                                    [](Karte& karte) {
                                                      // From -40 degrees (row 296) down to -55 (row 347),
                                                      // through the footer; the last star of the list is only
                                                      // the line's end.
                                                      karte.Stern("A", 0, 0, 1200, -4000).MAGN = 21;
                                                      karte.Stern("B", 0, 0, 1210, -5500).MAGN = 60;
                                                    }},
                                         RahmenFall{"MerkurUeberDieSkala", '3',
                                                    [](Karte& karte) {
                                                      karte.k.astro.REKT_LISTE[2] = 17.4,
                                                      karte.k.astro.DEKL_LISTE[2] = 10;
                                                    }},
                                         RahmenFall{"HorizontDesSuedensUeberDenTitel", '3',
                                                    [](Karte& karte) {
                                                      karte.k.astro.EINGABE_BREITE =
                                                          -33.52;  // its north point at 12.5 h, +56.5 degrees
                                                      karte.k.astro.STERN_ZEIT = 0.5;
                                                    }}),
                         testnamen::NachName);

}  // namespace
