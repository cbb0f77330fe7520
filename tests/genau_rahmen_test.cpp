// Precession, nutation, obliquity, sidereal time and aberration of the exact
// theory against ERFA's routines (tests/daten/genau_rahmen.txt, made by
// tools/referenz/rahmen.py).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "nb4/astro/genau_aberration.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_nutation.h"
#include "nb4/astro/genau_praezession.h"
#include "nb4/astro/genau_sternzeit.h"
#include "nb4/astro/genau_vektor.h"
#include "nb4/astro/genau_zeit.h"
#include "tests/hilfen/astro_umgebung.h"

namespace {

using nb4::astro::Drehung;
using nb4::astro::Vektor;
namespace g = nb4::astro::genau;

constexpr double MAS = 1e-3 * g::BOGENSEKUNDE;
constexpr double MIKRO = 1e-6 * g::BOGENSEKUNDE;

// The rows of one kind, numbers only.
std::vector<std::vector<double>> Reihen(const std::string& art) {
  static const auto alle = [] {
    std::map<std::string, std::vector<std::vector<double>>> tabelle;
    for (auto& zeile : astro_test::Zeilen("genau_rahmen.txt")) {
      std::string name;
      zeile >> name;
      std::vector<double> werte;
      for (double w; zeile >> w;) werte.push_back(w);
      tabelle[name].push_back(werte);
    }
    return tabelle;
  }();
  return alle.at(art);
}

Drehung Matrix(const std::vector<double>& w, std::size_t ab) {
  return {{w[ab], w[ab + 1], w[ab + 2]}, {w[ab + 3], w[ab + 4], w[ab + 5]}, {w[ab + 6], w[ab + 7], w[ab + 8]}};
}

// The angle of the turn that takes b onto a, radians: from the off-diagonal
// part of a b^T, good for small angles.
double Drehwinkel(const Drehung& a, const Drehung& b) {
  const Drehung bt = {{b.x.x, b.y.x, b.z.x}, {b.x.y, b.y.y, b.z.y}, {b.x.z, b.y.z, b.z.z}};
  const Drehung d = nb4::astro::Nacheinander(a, bt);
  return std::hypot(d.y.z - d.z.y, d.z.x - d.x.z, d.x.y - d.y.x) / 2;
}

using g::Zwischenwinkel;

double JahrVon(double jd) { return g::JulianischeEpoche(jd); }

// The nutation model is ERFA's nut00b, term by term; against the full IAU
// 2006/2000A nutation it keeps its published 1 mas from 1900 to 2100.
TEST(GenauRahmen, Nutation2000B) {
  for (const auto& w : Reihen("nut00b")) {
    const g::Nutation n = g::Nutation2000B(w[0]);
    EXPECT_NEAR(n.laenge, w[1], MIKRO) << JahrVon(w[0]);
    EXPECT_NEAR(n.schiefe, w[2], MIKRO) << JahrVon(w[0]);
  }
  double groesster = 0;
  for (const auto& w : Reihen("nut06a")) {
    const g::Nutation n = g::Nutation2000B(w[0]);
    const double fehler = std::hypot((n.laenge - w[1]) * std::sin(0.409), n.schiefe - w[2]);
    groesster = std::max(groesster, fehler);
    EXPECT_LT(fehler, 1 * MAS) << JahrVon(w[0]);
  }
  std::printf("Nutation gegen IAU 2000A: %.3f mas\n", groesster / MAS);
}

TEST(GenauRahmen, MittlereSchiefeIau2006) {
  for (const auto& w : Reihen("obl06")) EXPECT_NEAR(g::MittlereSchiefe(w[0]), w[1], MIKRO) << JahrVon(w[0]);
}

TEST(GenauRahmen, PraezessionIau2006) {
  for (const auto& w : Reihen("pmat06")) {
    EXPECT_LT(Drehwinkel(g::PraezessionIau2006(w[0]), Matrix(w, 1)), MIKRO) << JahrVon(w[0]);
    EXPECT_LT(Drehwinkel(g::Praezession(w[0]), Matrix(w, 1)), MIKRO) << JahrVon(w[0]);
  }
}

// The long-term precession over the program's whole range, 4713 BC to
// AD 30000, and beyond 1900-2100 the whole turn to the true equator.
TEST(GenauRahmen, PraezessionLangzeit) {
  for (const auto& w : Reihen("ltpb")) EXPECT_LT(Drehwinkel(g::PraezessionLangzeit(w[0]), Matrix(w, 1)), MIKRO);
  for (const auto& w : Reihen("pn_lang")) {
    if (std::abs(g::Jahrhunderte(w[0])) <= g::IAU2006_JAHRHUNDERTE) continue;
    EXPECT_LT(Drehwinkel(g::PraezessionNutation(w[0]), Matrix(w, 1)), MIKRO) << JahrVon(w[0]);
    EXPECT_LT(Drehwinkel(g::Praezession(w[0]), g::PraezessionLangzeit(w[0])), 1e-15) << JahrVon(w[0]);
  }
}

// Where the choice changes model the frame steps by less than 1 mas, and the
// obliquity too.
TEST(GenauRahmen, NahtDerPraezession) {
  for (double jahrhunderte : {-g::IAU2006_JAHRHUNDERTE, g::IAU2006_JAHRHUNDERTE}) {
    const double jd = g::J2000_JD + jahrhunderte * g::TAGE_JE_JAHRHUNDERT;
    const double danach = jd + (jahrhunderte < 0 ? -1e-6 : 1e-6);
    EXPECT_LT(Drehwinkel(g::Praezession(jd), g::Praezession(danach)), 1 * MAS) << jahrhunderte;
    EXPECT_LT(std::abs(g::MittlereSchiefe(jd) - g::MittlereSchiefe(danach)), 1 * MAS) << jahrhunderte;
  }
}

// Bias, precession and nutation to the true equator of date against IAU
// 2006/2000A, 1900-2100: the pole within 1 mas, what IAU 2000B promises; the
// equinox carries the model's error in longitude too (measured 1.5 mas).
TEST(GenauRahmen, PraezessionNutation) {
  double pol = 0, ganz = 0;
  for (const auto& w : Reihen("pnm06a")) {
    const Drehung pn = g::PraezessionNutation(w[0]);
    const Drehung referenz = Matrix(w, 1);
    pol = std::max(pol, Zwischenwinkel(pn.z, referenz.z));
    ganz = std::max(ganz, Drehwinkel(pn, referenz));
    EXPECT_LT(Zwischenwinkel(pn.z, referenz.z), 1 * MAS) << JahrVon(w[0]);
    EXPECT_LT(Drehwinkel(pn, referenz), 2 * MAS) << JahrVon(w[0]);
  }
  std::printf("Bias, Präzession, Nutation gegen IAU 2006/2000A: Pol %.3f mas, ganz %.3f mas\n", pol / MAS, ganz / MAS);
}

// Mean sidereal time to the microarcsecond of ERFA's gmst06; apparent
// sidereal time within 0.12 ms of gst06a (IAU 2006/2000A) from 1900 to 2100,
// which is IAU 2000B's error in longitude (measured 0.096 ms); the
// complementary terms as truncated within 3 microarcseconds.
TEST(GenauRahmen, Sternzeit) {
  double groesster = 0;
  for (const auto& w : Reihen("sternzeit")) {
    EXPECT_NEAR(std::remainder(g::MittlereSternzeit(w[0], w[1]) - w[2], g::ZWEI_PI), 0, MIKRO) << JahrVon(w[1]);
    const double fehler = std::abs(std::remainder(g::ScheinbareSternzeit(w[0], w[1]) - w[3], g::ZWEI_PI));
    groesster = std::max(groesster, fehler);
    EXPECT_LT(fehler, 1.2e-4 * g::ZEITSEKUNDE) << JahrVon(w[1]);
  }
  std::printf("Scheinbare Sternzeit gegen gst06a: %.4f ms\n", groesster / g::ZEITSEKUNDE * 1e3);
  for (const auto& w : Reihen("eect00")) {
    const double klassisch = g::Nutation2000B(w[0]).laenge * std::cos(g::MittlereSchiefe(w[0]));
    EXPECT_NEAR(g::Aequinoktialgleichung(w[0]) - klassisch, w[1], 3 * MIKRO) << JahrVon(w[0]);
  }
}

// Beyond 1900-2100 mean sidereal time follows the long-term equinox: its run
// along the equator within 0.1 mas of an independent quadrature of ERFA's
// ltp, and a step under 1 mas where the IAU 2006 polynomial hands over.
TEST(GenauRahmen, SternzeitLangzeit) {
  double groesster = 0;
  for (const auto& w : Reihen("praez_rekt")) {
    const double fehler = std::abs(g::PraezessionInRektaszension(w[0]) - w[1]);
    groesster = std::max(groesster, fehler);
    EXPECT_LT(fehler, 0.1 * MAS) << JahrVon(w[0]);
  }
  std::printf("Lauf des Äquinoktiums gegen ERFA: %.4f mas\n", groesster / MAS);
  for (double jahrhunderte : {-g::IAU2006_JAHRHUNDERTE, g::IAU2006_JAHRHUNDERTE}) {
    const double jd = g::J2000_JD + jahrhunderte * g::TAGE_JE_JAHRHUNDERT;
    const auto ohne_drehung = [](double t) { return g::MittlereSternzeit(t, t) - g::Erdrotationswinkel(t); };
    EXPECT_LT(std::abs(std::remainder(ohne_drehung(jd + 1e-6) - ohne_drehung(jd - 1e-6), g::ZWEI_PI)), 1 * MAS)
        << jahrhunderte;
  }
}

Vektor Vek(const std::vector<double>& w, std::size_t ab) { return {w[ab], w[ab + 1], w[ab + 2]}; }

// The aberration formula is ERFA's ab to the microarcsecond; with the Kepler
// orbit's velocity in place of epv00's it stays within 0.03 arc seconds.
TEST(GenauRahmen, Aberration) {
  double groesster = 0;
  for (const auto& w : Reihen("ab")) {
    const Vektor richtung = Vek(w, 1);
    const Vektor gesehen = g::MitAberration(richtung, {Vek(w, 4), w[7]});
    EXPECT_LT(Zwischenwinkel(gesehen, Vek(w, 8)), MIKRO) << JahrVon(w[0]);
    const double fehler = Zwischenwinkel(g::MitAberration(richtung, g::ErdbewegungKepler(w[0])), Vek(w, 8));
    groesster = std::max(groesster, fehler);
    EXPECT_LT(fehler, 0.03 * g::BOGENSEKUNDE) << JahrVon(w[0]);
  }
  std::printf("Aberration mit der Kepler-Bahn: %.4f\"\n", groesster / g::BOGENSEKUNDE);
}

}  // namespace
