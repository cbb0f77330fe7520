// The values on the sheets of 14 March 1992, 14.05 zone time, Berlin, against
// a modern ephemeris (tests/daten/datenblaetter.txt, made by
// tools/referenz/datenblaetter.js): all nine planet sheets, the Moon and four
// stars from one run of nb4.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/tabelle.h"
#include "tests/hilfen/astro_umgebung.h"
#include "tests/hilfen/lauf.h"

namespace {

// The sheets in the order of the snapshots: bodies 1 to 9, the Moon, then
// the stars of the list.
constexpr std::array<int, 4> STERNE = {44, 31, 41, 5};
std::string Tasten() {
  std::string tasten = "{Enter}{Enter}{Enter}{Enter}J9{Enter}";
  for (char taste = '1'; taste <= '9'; ++taste) tasten += std::string(1, taste) + "{Bild}N";
  tasten += "M{Bild}x";
  for (int stern : STERNE) tasten += (stern > 25 ? "A99{Enter}" : "A") + std::to_string(stern) + "{Enter}{Bild}N";
  return tasten + "QJ";
}

// A number field of the snapshot; a field like " -0" keeps its sign.
struct Feld {
  int spalte, zeile, breite;
};
double Zahl(const lauf::Schirm& s, Feld f) {
  const std::string text = s.Text(f.spalte, f.zeile, f.breite);
  const double wert = std::strtod(text.c_str(), nullptr);
  return text.find('-') != std::string::npos ? -std::fabs(wert) : wert;
}
// Whole units and minutes as one number: hours or degrees.
double MitMinuten(const lauf::Schirm& s, Feld ganz, Feld minuten) {
  const double g = Zahl(s, ganz), m = Zahl(s, minuten) / 60;
  return std::signbit(g) ? g - m : g + m;
}
// A zone time "hh.mm h" of the rise block, hours.
double Uhrzeit(const lauf::Schirm& s, int zeile) { return Zahl(s, {17, zeile, 2}) + Zahl(s, {20, zeile, 2}) / 60; }

// Difference of two clock times in minutes across midnight.
double Minuten(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 24.0);
  return 60 * std::min(d, 24 - d);
}

// Difference of two angles in degrees across the turn.
double Grad(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360 - d);
}

struct Referenz {
  std::map<int, std::array<double, 7>> koerper;         // ra, dec, distance, elongation, phase, azimuth, altitude
  std::map<int, plattform::Tabelle<double, 3>> zeiten;  // rise, culmination, set
  std::map<int, std::array<double, 4>> sterne;          // ra, dec, azimuth, altitude
};
Referenz ReferenzLesen() {
  Referenz r;
  for (auto& zeile : astro_test::Zeilen("datenblaetter.txt")) {
    std::string art;
    int n;
    zeile >> art >> n;
    if (art == "koerper") {
      auto& w = r.koerper[n];
      for (double& x : w) zeile >> x;
    } else if (art == "zeiten") {
      auto& w = r.zeiten[n];
      for (double& x : w) zeile >> x;
    } else if (art == "stern") {
      auto& w = r.sterne[n];
      for (double& x : w) zeile >> x;
    }
  }
  return r;
}

// Bounds per body: position (degrees, the computation's accuracy from 1900 to
// 2040 and the sheet's rounding), distance (relative), zone times of rise,
// culmination and set (minutes: one evaluation for the position at 14.05).
struct Grenze {
  double ort, abstand, phase, zeit;
};
constexpr plattform::Tabelle<Grenze, 11> GRENZEN = {{{
    {},
    {0.03, 1e-4, 0, 3},       // Sun
    {0.08, 0.0012, 0.3, 8},   // Mercury
    {0.03, 3e-4, 0.1, 4},     // Venus
    {0.035, 0.001, 0.1, 4},   // Mars
    {0.14, 0.0017, 0.05, 4},  // Jupiter
    {0.37, 0.005, 0.05, 4},   // Saturn
    {1.21, 0.008, 0.1, 8},    // Uranus
    {0.71, 0.0035, 0.05, 5},  // Neptune
    {1.11, 0.022, 0.1, 8},    // Pluto
    {0.03, 0.0022, 0, 0},     // Moon
}}};

constexpr double GRAD = M_PI / 180;

// Azimuth and altitude are computed with the declination in its dd.mm form
// taken as degrees, which moves it toward the equator by 0.4 of its
// fractional degree; the bound for the altitude grows by that much, the one
// for the azimuth by that much over the cosine of the altitude.
struct Horizontgrenze {
  double hoehe, azimut;
};
Horizontgrenze HorizontGrenze(double ort, double deklination, double hoehe) {
  const double grenze = ort + 0.06 + 0.4 * (std::fabs(deklination) - std::trunc(std::fabs(deklination)));
  return {grenze, grenze / std::cos(hoehe * GRAD)};
}

TEST(Referenzwerte, DatenblaetterStimmenMitDerEphemeride) {
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  const lauf::Ergebnis e = o.Starte(NB4_PROGRAMM, Tasten(), "1992-03-14 14:05");
  ASSERT_EQ(e.code, 0) << e.fehlerausgabe;
  const Referenz r = ReferenzLesen();

  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE("Körper " + std::to_string(k));
    const lauf::Schirm s = o.Bild("00" + std::to_string(k));
    ASSERT_TRUE(s.da);
    const auto& ref = r.koerper.at(k);
    const Grenze& g = GRENZEN[k];
    const double rekt = MitMinuten(s, {58, 13, 3}, {64, 13, 5});  // hours
    const double dekl = MitMinuten(s, {58, 14, 3}, {64, 14, 5});  // degrees
    EXPECT_LT(astro_test::Winkelabstand(rekt, dekl, ref[0], ref[1]), g.ort);
    EXPECT_NEAR(Zahl(s, {58, 18, 7}), ref[2], g.abstand * ref[2] + 0.0005);  // distance, AU
    EXPECT_NEAR(Zahl(s, {58, 20, 6}), ref[3], g.ort + 0.01);                 // elongation
    EXPECT_NEAR(Zahl(s, {58, 19, 6}), ref[4], g.phase + 0.01);               // phase angle
    const Horizontgrenze h = HorizontGrenze(g.ort, ref[1], ref[6]);
    EXPECT_LT(Grad(Zahl(s, {17, 13, 7}), ref[5]), h.azimut);
    EXPECT_NEAR(Zahl(s, {17, 14, 7}), ref[6], h.hoehe);
    const auto& zeiten = r.zeiten.at(k);
    for (int n = 0; n < 3; ++n) EXPECT_LT(Minuten(Uhrzeit(s, 16 + n), zeiten[n]), g.zeit) << "Zeile " << 16 + n;
  }

  {
    SCOPED_TRACE("Mond");
    const lauf::Schirm s = o.Bild("010");
    ASSERT_TRUE(s.da);
    const auto& ref = r.koerper.at(10);
    const Grenze& g = GRENZEN[10];
    // Whole minutes of right ascension: up to half a minute of rounding.
    const double rekt = MitMinuten(s, {19, 12, 3}, {25, 12, 5});
    const double dekl = MitMinuten(s, {19, 13, 3}, {25, 13, 5});
    EXPECT_LT(astro_test::Winkelabstand(rekt, dekl, ref[0], ref[1]), g.ort + 0.125);
    const double halbmesser = 0.2725 * std::asin(6378.14 / (ref[2] * 149597870.7)) / GRAD * 60;  // arc minutes
    EXPECT_NEAR(Zahl(s, {56, 12, 6}), halbmesser, g.abstand * halbmesser + 0.005);
    const Horizontgrenze h = HorizontGrenze(g.ort, ref[1], ref[6]);
    EXPECT_LT(Grad(Zahl(s, {17, 15, 7}), ref[5]), h.azimut);
    EXPECT_NEAR(Zahl(s, {17, 16, 7}), ref[6], h.hoehe);
  }

  for (std::size_t n = 0; n < STERNE.size(); ++n) {
    SCOPED_TRACE("Stern " + std::to_string(STERNE[n]));
    const lauf::Schirm s = o.Bild("0" + std::to_string(11 + n));
    ASSERT_TRUE(s.da);
    const auto& ref = r.sterne.at(STERNE[n]);
    // Whole minutes of right ascension; northern declinations in whole minutes.
    EXPECT_NEAR(MitMinuten(s, {57, 13, 3}, {63, 13, 5}), ref[0], (0.5 + 0.05) / 60);
    EXPECT_NEAR(MitMinuten(s, {57, 14, 3}, {63, 14, 5}), ref[1], (ref[1] > 0 ? 0.5 + 0.1 : 0.1) / 60);
    const Horizontgrenze h = HorizontGrenze(0.02, ref[1], ref[3]);
    EXPECT_LT(Grad(Zahl(s, {17, 13, 7}), ref[2]), h.azimut);
    EXPECT_NEAR(Zahl(s, {17, 14, 7}), ref[3], h.hoehe);
  }
}

}  // namespace
