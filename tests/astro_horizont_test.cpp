// Precession, horizon coordinates, rise and set: values and the screen
// writes on a console snapshot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "nb4/astro/auf_untergang.h"
#include "nb4/astro/blattzeilen.h"
#include "nb4/astro/horizont.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/praezession.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/testnamen.h"

namespace {

using astro_test::Umgebung;
using nb4::astro::Zustand;

using nb4::astro::Sternort;

Sternort Praezession(double jd, double rekt, double dekl) { return nb4::astro::Praezession({rekt, dekl}, jd); }

TEST(Praezession, ZurEpocheUnveraendert) {
  constexpr double STERNE[][2] = {{6.43, -16.39}, {18.35, 38.44}, {0.06, 28.49}, {12.23, -62.49}, {22.03, -0.34}};
  for (const auto& s : STERNE) {
    const Sternort o = Praezession(nb4::astro::EPOCHE_2000_JD, s[0], s[1]);
    EXPECT_NEAR(o.rekt_hhmm, s[0], 1e-9);
    EXPECT_NEAR(o.dekl_ddmm, s[1], 1e-9);
  }
}

TEST(Praezession, EinJahrhundertSpaeter) {
  const double jd = nb4::astro::EPOCHE_2000_JD + 36525;
  // On the ecliptic at the equinox: 1.396 degrees along it.
  Sternort o = Praezession(jd, 0.00, 0.00);
  EXPECT_NEAR(o.rekt_hhmm, 0.05, 0.005);  // 0h05 (hh.mm)
  EXPECT_NEAR(o.dekl_ddmm, 0.33, 0.01);   // 0 deg 33' (dd.mm)
  // The north ecliptic pole stays put.
  o = Praezession(jd, 18.00, 66.33);
  EXPECT_NEAR(o.rekt_hhmm, 18.00, 0.01);
  EXPECT_NEAR(o.dekl_ddmm, 66.33, 0.01);
  // Sirius: 2.64 s of time and -4.7" a year carry 6h45.1m, -16 deg 43'
  // to 6h49.5m, -16 deg 50.8' in 2100.
  o = Praezession(jd, 6.4515, -16.4298);
  EXPECT_NEAR(o.rekt_hhmm, 6.4955, 0.002);
  EXPECT_LT(o.dekl_ddmm, 0);
  EXPECT_NEAR(o.dekl_ddmm, -16.508, 0.01);
}

// The state procedure stores the place of the date in decimal hours and
// degrees, south negative.
TEST(Praezession, InStundenUndGrad) {
  Zustand a;
  a.JULIANISCHES_DATUM = nb4::astro::EPOCHE_2000_JD + 36525;
  nb4::astro::PRAEZESSION_BERECHNEN(a, {6.4515, -16.4298});
  EXPECT_NEAR(a.REKTASZ, 6 + 49.55 / 60, 0.003);
  EXPECT_NEAR(a.DEKLINATION, -(16 + 50.8 / 60), 0.02);
}

// The matrix of the star passes is the same turn as the place by place
// precession: on places all round the sky, near the poles and from 4713 BC
// to AD 30000.
struct Drehdatum {
  const char* name;
  double julianisches_datum;
};

class PraezessionsDrehung : public testing::TestWithParam<Drehdatum> {};

TEST_P(PraezessionsDrehung, WieDiePraezessionJeOrt) {
  const double jd = GetParam().julianisches_datum;
  constexpr nb4::astro::Sternort ORTE[] = {{0.00, 0.00},    {6.4509, -16.4258}, {18.00, 66.33},    {2.3149, 89.1550},
                                           {12.00, -89.59}, {23.5959, 12.30},   {14.1540, 19.1057}};
  const nb4::astro::Drehung d = nb4::astro::PraezessionsDrehung(jd);
  for (const nb4::astro::Sternort& ort : ORTE) {
    const nb4::astro::Sternort datum = nb4::astro::Praezession(ort, jd);
    const nb4::astro::Vektor v = nb4::astro::Angewandt(d, nb4::astro::EinheitsVektor(ort));
    const nb4::astro::Vektor soll = nb4::astro::EinheitsVektor(datum);
    EXPECT_NEAR(v.x, soll.x, 1e-9) << ort.rekt_hhmm << " " << ort.dekl_ddmm;
    EXPECT_NEAR(v.y, soll.y, 1e-9) << ort.rekt_hhmm << " " << ort.dekl_ddmm;
    EXPECT_NEAR(v.z, soll.z, 1e-9) << ort.rekt_hhmm << " " << ort.dekl_ddmm;
  }
}

INSTANTIATE_TEST_SUITE_P(Praezession, PraezessionsDrehung,
                         testing::Values(Drehdatum{"J2000", 2451545.0}, Drehdatum{"Jahr2100", 2451545.0 + 36525},
                                         Drehdatum{"Jahrminus4712", 0.5}, Drehdatum{"Jahrminus3000", 625307.5},
                                         Drehdatum{"Jahr30000", 12678000.5}),
                         testnamen::NachName);

// A body (slot 11) on the sheet of a place; JD 2451545.0 at 12h UT.
struct Himmel : Umgebung {
  Himmel(double rekt, double dekl, double breite, double laenge = 0, double zone = 0) {
    auto& a = k.astro;
    a.JULIANISCHES_DATUM = 2451545.0;
    a.UTC = 12;
    a.STERN_ZEIT = 18.697374558 - laenge / 15;  // local sidereal time then
    a.EINGABE_BREITE = breite;
    a.GEOGR_LAENGE = laenge;
    a.DIFF_ZU_UTC = zone;
    a.STADT_NAME = " ";
    a.REKT_LISTE[11] = rekt;
    a.DEKL_LISTE[11] = dekl;
  }
  int Stunden(int zeile) const { return std::atoi(Text(17, zeile, 2).c_str()); }
  int Minuten(int zeile) const { return std::atoi(Text(20, zeile, 2).c_str()); }
  std::string UeberHorizont() const { return Text(4, 20, 30); }
};

// Greenwich sidereal time at 0h UT on 1 January 2000 (hours).
constexpr double G0 = 6.6645625;

TEST(AufUntergang, AequatorAmAequator) {
  Himmel h(18.7, 0, 0);  // rises at about 6 h UT
  nb4::astro::AUF_UND_UNTERGANG(h.k, 11, 0);
  EXPECT_NEAR(nb4::astro::HalberTagesbogen(0, 0).halb_sternstunden, 6, 1e-6);
  EXPECT_EQ(h.Text(4, 16, 13), "Aufgang  um  ");
  EXPECT_EQ(h.Text(28, 16, 7), "in  90°");
  EXPECT_EQ(h.Text(28, 18, 7), "in 270°");
  EXPECT_EQ(h.UeberHorizont(), "Ueber Horizont     12: 0   H:M");
}

TEST(AufUntergang, ZirkumpolarUndNieSichtbar) {
  constexpr struct {
    double dekl, breite;
    const char* oben;
  } FAELLE[] = {{62, 52, "Ueber Horizont     24: 0   H:M"},
                {-60, 52, "Ueber Horizont      0: 0   H:M"},
                {-62, -52, "Ueber Horizont     24: 0   H:M"},
                {60, -52, "Ueber Horizont      0: 0   H:M"},
                {-30, -89.999, "Ueber Horizont     24: 0   H:M"}};
  for (const auto& f : FAELLE) {
    Himmel h(3.0, f.dekl, f.breite);
    nb4::astro::AUF_UND_UNTERGANG(h.k, 11, 0);
    EXPECT_EQ(h.Text(4, 16, 20), "Aufgang  um   0. 0 h") << f.dekl << " " << f.breite;
    EXPECT_EQ(h.Text(4, 18, 20), "Untergang     0. 0 h");
    EXPECT_EQ(h.UeberHorizont(), f.oben) << f.dekl << " " << f.breite;
  }
}

TEST(AufUntergang, AufgangKurzVorMitternachtZeigtNullUhr) {
  // A body on the equator seen from the equator rises 6 sidereal hours before
  // it culminates; place the rise at 23 h 59.6 min zone time (UT + 1).
  const double aufgang = 23 + 59.6 / 60;
  const double rekt = std::fmod(G0 + (aufgang - 1) / nb4::astro::SONNENZEIT_JE_STERNZEIT + 6, 24);
  Himmel h(rekt, 0, 0, 0, 1);
  nb4::astro::AUF_UND_UNTERGANG(h.k, 11, 0);
  EXPECT_EQ(h.Text(4, 16, 20), "Aufgang  um   0. 0 h");
}

TEST(AufUntergang, ZeitenImmerImTag) {
  // Every right ascension, also with a zone difference that does not fit the place.
  for (double rekt = 0; rekt < 24; rekt += 0.0137) {
    for (const auto& ort : {std::array<double, 3>{52.31, -13.24, 1}, {-33.52, -170, -12}, {10, 170, 12}}) {
      Himmel h(rekt, 20, ort[0], ort[1], ort[2]);
      nb4::astro::AUF_UND_UNTERGANG(h.k, 11, 0);
      for (int zeile : {16, 17, 18}) {
        ASSERT_GE(h.Stunden(zeile), 0);
        ASSERT_LE(h.Stunden(zeile), 23) << rekt;
        ASSERT_GE(h.Minuten(zeile), 0);
        ASSERT_LE(h.Minuten(zeile), 59) << rekt;
      }
      const int oben = std::atoi(h.Text(33, 20, 2).c_str());
      ASSERT_LT(oben, 58);
    }
  }
}

TEST(AufUntergang, FastZwoelfStundenZeigenZwoelf) {
  // Declinations just south of the equator give 11 h 58 min and 11 h 59 min.
  int gesehen = 0;
  for (double dekl = -0.3; dekl <= 0; dekl += 0.002) {
    Himmel h(4.0, dekl, 52);
    nb4::astro::AUF_UND_UNTERGANG(h.k, 11, 0);
    int dauer = 60 * (h.Stunden(18) - h.Stunden(16)) + h.Minuten(18) - h.Minuten(16);
    if (dauer < 0) dauer += 1440;
    if (dauer == 718 || dauer == 719) {
      ++gesehen;
      EXPECT_EQ(h.UeberHorizont(), "Ueber Horizont     12: 0   H:M") << dekl;
    }
  }
  EXPECT_GT(gesehen, 0);
}

TEST(AufUntergang, OrtsZeileHinweisUndFinsternis) {
  Himmel h(5.0, 10, -33.52, -151.13, 10);
  auto& a = h.k.astro;
  a.STADT_NAME = "Sydney";
  h.k.text.TEXTFARBE = 11;
  nb4::astro::AUF_UND_UNTERGANG(h.k, 11, 1.6087);
  EXPECT_EQ(h.Text(5, 4, 67), "BEOBACHTUNGS-ORT :   Breite = 33.52 S    Länge = 151.13 E    Sydney");
  EXPECT_EQ(h.Text(3, 25, 11), "Angaben in ");
  EXPECT_EQ(h.p.text.ZelleBei(3, 25).attribut & 0x0F, 15);
  EXPECT_EQ(h.Text(14, 25, 10), "Zonen-Zeit");
  EXPECT_EQ(h.p.text.ZelleBei(14, 25).attribut & 0x0F, 14);
  EXPECT_EQ(h.Text(26, 25, 9), "         ");  // cleared for the eclipse line
  EXPECT_EQ(h.Text(35, 25, 35), "*   MONDFINSTERNIS !!  Größe = 1.61");
  EXPECT_EQ(h.p.text.ZelleBei(35, 25).attribut & 0x8F, 0x8C);  // blinking light red
  EXPECT_EQ(h.p.text.ZelleBei(40, 25).attribut & 0x8F, 12);
  EXPECT_EQ(h.k.text.TEXTFARBE, 11);  // the sheet's colour, back after the eclipse line
  EXPECT_EQ(h.p.text.TextAttr() & 0x0F, 11);

  // A sheet without an eclipse has no eclipse line, and a typed place no zone note.
  Himmel n(5.0, 10, 52.31, -13.24, 1);
  nb4::astro::AUF_UND_UNTERGANG(n.k, 11, 0);
  EXPECT_EQ(n.Text(1, 25, 80), std::string(80, ' '));
  EXPECT_EQ(n.Text(5, 4, 61), "BEOBACHTUNGS-ORT :   Breite = 52.31 N    Länge = 13.24 E     ");
}

TEST(AufUntergang, MondblattZeilen) {
  Himmel h(5.0, 10, 52.31, -13.24, 1);
  auto& a = h.k.astro;
  a.REKT_LISTE[10] = 5.0;
  a.DEKL_LISTE[10] = 10;
  nb4::astro::AUF_UND_UNTERGANG(h.k, 10, 0);
  nb4::astro::BERECHNE_AZIMUT_UND_HOEHE(h.p.text, h.k.astro, 10);
  EXPECT_EQ(h.Text(4, 18, 13), "Aufgang  um  ");
  EXPECT_EQ(h.Text(4, 19, 13), "Kulmination  ");
  EXPECT_EQ(h.Text(4, 20, 13), "Untergang    ");
  EXPECT_EQ(h.Text(4, 22, 16), "Ueber Horizont  ");
  EXPECT_EQ(h.Text(28, 18, 2), "in");
  EXPECT_EQ(h.Text(28, 20, 2), "in");
  EXPECT_EQ(h.Text(6, 15, 11), "Azimut     ");
  EXPECT_EQ(h.Text(6, 16, 11), "Höhe       ");
  EXPECT_EQ(h.Text(4, 23, 20), "Kulminations-Höhe = ");
  EXPECT_EQ(h.Text(1, 13, 80), std::string(80, ' '));
}

// The body of `h` on the meridian, its azimuth and altitude on the sheet.
void ImMeridianZeigen(Himmel& h) {
  h.k.astro.REKT_LISTE[11] = h.k.astro.STERN_ZEIT;
  nb4::astro::BERECHNE_AZIMUT_UND_HOEHE(h.p.text, h.k.astro, 11);
}

TEST(Horizont, AzimutHoeheUndKulmination) {
  // Hour angle 0, declination 10 at latitude 52.31 (dd.mm as degrees): in
  // the south at 90 - 52.31 + 10 degrees.
  Himmel h(0, 10, 52.31);
  ImMeridianZeigen(h);
  EXPECT_EQ(h.Text(6, 13, 24), "Azimut       180.0  Grad");
  EXPECT_EQ(h.Text(6, 14, 24), "Höhe          47.7  Grad");
  EXPECT_EQ(h.Text(4, 21, 28), "Kulminations-Höhe = 47.69 ° ");

  // Six hours later in the west, and the culmination beyond the zenith.
  Himmel w(0, 60, 52.31);
  w.k.astro.REKT_LISTE[11] = w.k.astro.STERN_ZEIT - 6;
  nb4::astro::BERECHNE_AZIMUT_UND_HOEHE(w.p.text, w.k.astro, 11);
  const double azimut = std::atof(w.Text(17, 13, 7).c_str());
  EXPECT_GT(azimut, 270);
  EXPECT_LT(azimut, 360);
  EXPECT_EQ(w.Text(4, 21, 28), "Kulminations-Höhe = 82.31 ° ");
}

// Azimuth, altitude and culmination altitude against the textbook formulas
// evaluated with the declination in degrees: sin h = sin phi sin d + cos phi
// cos d cos H, the azimuth from north through east, the culmination 90 -
// |phi - d|. The declinations have fractions of a degree, so that their
// dd.mm form would stand up to 0.4 degrees apart.
struct HoehenFall {
  const char* name;
  double dekl_grad, breite_grad, stundenwinkel_stunden;
};

class HoeheAusGrad : public testing::TestWithParam<HoehenFall> {};

TEST_P(HoeheAusGrad, WieDieFormelInGrad) {
  const HoehenFall& f = GetParam();
  constexpr double GRAD = M_PI / 180;
  const double rekt = 5.25, sternzeit = std::fmod(rekt + f.stundenwinkel_stunden + 24, 24);
  const nb4::astro::AzimutUndHoehe h = nb4::astro::AzimutUndHoeheBerechnen(rekt, f.dekl_grad, f.breite_grad, sternzeit);
  const double d = f.dekl_grad * GRAD, phi = f.breite_grad * GRAD, t = 15 * f.stundenwinkel_stunden * GRAD;
  const double hoehe = std::asin(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(t)) / GRAD;
  double azimut =
      std::atan2(-std::cos(d) * std::sin(t), std::sin(d) * std::cos(phi) - std::cos(d) * std::cos(t) * std::sin(phi)) /
      GRAD;
  if (azimut < 0) azimut += 360;
  EXPECT_NEAR(h.hoehe_grad, hoehe, 1e-5);
  // On the meridian the east component 0 is replaced by 0.00001.
  EXPECT_NEAR(std::remainder(h.azimut_grad - azimut, 360.0), 0, 1e-3);
  EXPECT_NEAR(h.kulminations_hoehe_grad, 90 - std::abs(f.breite_grad - f.dekl_grad), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Horizont, HoeheAusGrad,
                         testing::Values(HoehenFall{"Sueden", 10.5, 52.31, 0},
                                         HoehenFall{"SonneImWinter", -23.44, 50, 1.3},
                                         HoehenFall{"MondHochImOsten", 28.7, 60, -4.2},
                                         HoehenFall{"UeberDemZenit", 45.83, 30, 7.7},
                                         HoehenFall{"Suedhalbkugel", -5.9, -33.52, 11.9},
                                         HoehenFall{"UnterDemHorizont", -40.75, 52.31, 2.5}),
                         testnamen::NachName);

// The sheet writes the same figures, rounded.
TEST(Horizont, BlattZeigtDieHoeheAusGrad) {
  Himmel h(0, 10.5, 52.31);
  ImMeridianZeigen(h);
  EXPECT_EQ(h.Text(6, 14, 24), "Höhe          48.2  Grad");
  EXPECT_EQ(h.Text(4, 21, 28), "Kulminations-Höhe = 48.19 ° ");
}

TEST(Horizont, TafelDesHorizonts) {
  Zustand a;
  a.EINGABE_BREITE = 52;
  a.STERN_ZEIT = 6;
  nb4::astro::HORIZONT_KOORDINATEN_BERECHNEN(a);
  // North point: below the pole, 12 h from the meridian; south point on the meridian.
  EXPECT_NEAR(a.HORIZONT_KOORDINATEN[1][1], 18, 1e-3);
  EXPECT_NEAR(a.HORIZONT_KOORDINATEN[1][2], 38, 0.01);
  EXPECT_NEAR(a.HORIZONT_KOORDINATEN[19][1], 6, 1e-3);
  EXPECT_EQ(a.HORIZONT_KOORDINATEN[19][2], -37);        // -37.99 to whole degrees
  EXPECT_NEAR(a.HORIZONT_KOORDINATEN[10][2], 0, 0.01);  // east point on the equator
  for (int k = 1; k <= 38; ++k) {
    EXPECT_GE(a.HORIZONT_KOORDINATEN[k][1], 0);
    EXPECT_LE(a.HORIZONT_KOORDINATEN[k][1], 24);
  }
}

}  // namespace

namespace {

// The rise and set numbers without a sheet: JD 2451545.0 at 12h UT, at
// Greenwich, in universal time.
struct LaufFall {
  const char* name;
  double dekl, breite;
  nb4::astro::Tageslauf lauf;
  double bogen_sternstunden, aufgang_azimut_grad;
};

class TageslaufTabelle : public testing::TestWithParam<LaufFall> {};

TEST_P(TageslaufTabelle, ZustandBogenUndAzimut) {
  const LaufFall& f = GetParam();
  const nb4::astro::AufUndUntergang e =
      nb4::astro::AufUndUntergangBerechnen(18.7, f.dekl, {f.breite, 0, 0}, 2451545.0, 12);
  EXPECT_EQ(e.lauf, f.lauf);
  EXPECT_NEAR(e.halber_tagesbogen_sternstunden, f.bogen_sternstunden, 0.01);
  EXPECT_NEAR(e.aufgang_azimut_grad, f.aufgang_azimut_grad, 0.01);
  EXPECT_NEAR(e.aufgang_azimut_grad + e.untergang_azimut_grad, 360, 1e-9);
  for (const double t : {e.aufgang_stunden, e.kulmination_stunden, e.untergang_stunden}) {
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 24);
  }
}

using nb4::astro::Tageslauf;
// Arcs: cos H0 = -tan(dekl) tan(breite), the whole day or none off the horizon;
// azimuth: cos A = sin(dekl) / cos(breite), 0 where the horizon is not reached.
constexpr LaufFall LAUF_FAELLE[] = {
    {"AequatorAmAequator", 0, 0, Tageslauf::AufUndUnter, 6, 90},
    {"Nord20In52", 20, 52, Tageslauf::AufUndUnter, 7.8581, 56.2493},
    {"Zirkumpolar62In52", 62, 52, Tageslauf::NieUnter, 12, 0},
    {"NieAufMinus60In52", -60, 52, Tageslauf::NieAuf, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Koerper, TageslaufTabelle, testing::ValuesIn(LAUF_FAELLE), testnamen::NachName);

// Above the horizon for the whole diurnal arc, in mean time.
TEST(AufUntergang, VomAufgangBisZumUntergangDerTagesbogen) {
  const nb4::astro::AufUndUntergang e =
      nb4::astro::AufUndUntergangBerechnen(6.75, -16.7, {52, -7.36, 1}, 2460384.0, 14);
  const double bogen = 2 * nb4::astro::SONNENZEIT_JE_STERNZEIT * e.halber_tagesbogen_sternstunden;
  EXPECT_NEAR(e.untergang_stunden - e.aufgang_stunden + (e.untergang_stunden < e.aufgang_stunden ? 24 : 0), bogen,
              1e-9);
}

}  // namespace
