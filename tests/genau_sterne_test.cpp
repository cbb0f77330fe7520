// Apparent places of stars in the exact theory against ERFA (space motion by
// starpm, aberration, bias-precession-nutation; tests/daten/genau_rahmen.txt,
// made by tools/referenz/rahmen.py).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_sterne.h"
#include "nb4/astro/genau_zeit.h"
#include "tests/hilfen/astro_umgebung.h"

namespace {

namespace g = nb4::astro::genau;
using nb4::astro::Vektor;

constexpr double MAS = 1e-3 * g::BOGENSEKUNDE;

std::vector<std::vector<double>> Reihen(const std::string& art) { return astro_test::Reihen("genau_rahmen.txt", art); }

// The catalogue in its own units: degrees, mas a year, mas, km/s.
std::vector<g::Katalogstern> Katalog() {
  std::vector<g::Katalogstern> sterne;
  for (const auto& w : Reihen("katalog"))
    sterne.push_back({w[1] * g::GRAD, w[2] * g::GRAD, w[3] * MAS, w[4] * MAS, w[5] * MAS, w[6]});
  return sterne;
}

// The angle between two places on the sphere, radians.
double Abstand(const g::Sternort& a, double rektaszension, double deklination) {
  const double c = std::sin(a.deklination) * std::sin(deklination) +
                   std::cos(a.deklination) * std::cos(deklination) * std::cos(a.rektaszension - rektaszension);
  const double s =
      std::hypot(std::cos(deklination) * std::sin(a.rektaszension - rektaszension),
                 std::cos(a.deklination) * std::sin(deklination) -
                     std::sin(a.deklination) * std::cos(deklination) * std::cos(a.rektaszension - rektaszension));
  return std::atan2(s, c);
}

// The places of the rows of one kind against their reference (right ascension
// and declination from column `spalte`), each within the tolerance; returned:
// the largest distance, radians.
template <class Rahmen>
double Vergleich(const std::string& art, std::size_t spalte, double toleranz, Rahmen rahmen) {
  const auto katalog = Katalog();
  double groesster = 0;
  for (const auto& w : Reihen(art)) {
    const g::Sternort ort = g::ScheinbarerSternort(katalog.at(static_cast<std::size_t>(w[0])), rahmen(w));
    const double fehler = Abstand(ort, w[spalte], w[spalte + 1]);
    groesster = std::max(groesster, fehler);
    EXPECT_LT(fehler, toleranz) << "Stern " << w[0] << " " << g::JulianischeEpoche(w[1]);
  }
  return groesster;
}

// 1900-2100 with the Earth's velocity of epv00: within 2 mas, the nutation
// IAU 2000B against 2000A (measured 1.6 mas for the frame).
TEST(GenauSterne, ScheinbarerOrt) {
  const double groesster = Vergleich("stern", 6, 2 * MAS, [](const std::vector<double>& w) {
    return g::AugenblickBei(w[1], {{w[2], w[3], w[4]}, w[5]});
  });
  std::printf("Sternörter 1900-2100 gegen ERFA: %.3f mas\n", groesster / MAS);
}

// 4713 BC to AD 30000, without aberration: space motion (Barnard's star moves
// tens of degrees and through its closest approach), long-term precession and
// nutation to 1 mas of ERFA's starpm, ltpb and nut00b.
TEST(GenauSterne, UeberDenGanzenBereich) {
  const double groesster = Vergleich("stern_lang", 2, 1 * MAS, [](const std::vector<double>& w) {
    return g::AugenblickBei(w[1], {{0, 0, 0}, 1});
  });
  std::printf("Sternörter -4713..30000 gegen ERFA: %.4f mas\n", groesster / MAS);
}

// With the Kepler orbit's velocity in place of epv00's the places stay
// within 0.03".
TEST(GenauSterne, MitDerKeplerbahn) {
  Vergleich("stern", 6, 0.03 * g::BOGENSEKUNDE, [](const std::vector<double>& w) { return g::AugenblickBei(w[1]); });
}

}  // namespace
