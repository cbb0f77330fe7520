// Light time and apparent places of bodies in the exact theory.
#include <gtest/gtest.h>

#include <cmath>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_scheinbar.h"
#include "nb4/astro/genau_sterne.h"

namespace {

namespace g = nb4::astro::genau;
using nb4::astro::Vektor;

constexpr double JD = 2460310.5;

// A body moving uniformly: the light time solves |D - v tau| = c tau, with D
// the body less the observer now.
TEST(GenauScheinbar, LichtzeitGleichfoermig) {
  const Vektor start = {5, 0, 0}, v = {0, 0.02, 0.005}, beobachter = {1, 0.3, -0.1};
  const g::Vektorfunktion koerper = [&](double t) {
    return Vektor{start.x + v.x * (t - JD), start.y + v.y * (t - JD), start.z + v.z * (t - JD)};
  };
  const double zeit = JD + 3;
  const Vektor d = {koerper(zeit).x - beobachter.x, koerper(zeit).y - beobachter.y, koerper(zeit).z - beobachter.z};
  const double c = g::LICHT_AE_JE_TAG;
  const double a = c * c - nb4::astro::Skalarprodukt(v, v), b = nb4::astro::Skalarprodukt(d, v);
  const double tau = (-b + std::sqrt(b * b + a * nb4::astro::Skalarprodukt(d, d))) / a;
  const g::Lichtzeitort ort = g::MitLichtzeit(koerper, beobachter, zeit);
  EXPECT_NEAR(ort.lichtzeit_tage, tau, 1e-12);
  // The place to the resolution of a Julian date (5e-10 days) at the speed.
  EXPECT_NEAR(ort.vektor.y, d.y - v.y * tau, 1e-10);
  EXPECT_NEAR(ort.vektor.z, d.z - v.z * tau, 1e-10);
  // A body at rest keeps its place; its light time is its distance over c.
  const g::Lichtzeitort ruhend = g::MitLichtzeit([](double) { return Vektor{10, 0, 0}; }, {0, 0, 0}, zeit);
  EXPECT_NEAR(ruhend.lichtzeit_tage, 10 / c, 1e-15);
  EXPECT_EQ(ruhend.vektor.x, 10);
}

// An approximation off by a fixed vector moves as the body does: the body
// evaluated once gives the iterated light time, and the place to the bend of
// the orbit over the light time (half the acceleration, 5e-4 au a day
// squared, times the light time, 0.026 days, times the 2e-5 days that the
// approximation's light time is off: 1.3e-10 au).
TEST(GenauScheinbar, LichtzeitMitNaeherung) {
  const Vektor beobachter = {1, 0.3, -0.1};
  const g::Vektorfunktion koerper = [](double t) {
    const double w = 0.01 * (t - JD);  // radians, a circular orbit of 5 au
    return Vektor{5 * std::cos(w), 5 * std::sin(w), 0.1};
  };
  const g::Vektorfunktion naeherung = [&](double t) {
    const Vektor v = koerper(t);
    return Vektor{v.x + 0.003, v.y - 0.002, v.z + 0.001};
  };
  int aufrufe = 0;
  const g::Vektorfunktion gezaehlt = [&](double t) {
    ++aufrufe;
    return koerper(t);
  };
  const double zeit = JD + 40;
  const g::Lichtzeitort soll = g::MitLichtzeit(koerper, beobachter, zeit);
  const g::Lichtzeitort ist = g::MitLichtzeit(gezaehlt, naeherung, beobachter, zeit);
  EXPECT_EQ(aufrufe, 1);
  EXPECT_NEAR(ist.lichtzeit_tage, soll.lichtzeit_tage, 1e-12);
  EXPECT_NEAR(ist.vektor.x, soll.vektor.x, 2e-10);
  EXPECT_NEAR(ist.vektor.y, soll.vektor.y, 2e-10);
  EXPECT_NEAR(ist.vektor.z, soll.vektor.z, 2e-10);
}

// A body far beyond the planets, at rest, has the apparent place of a star
// without motions in its direction: the two ways agree.
TEST(GenauScheinbar, WieEinStern) {
  const g::Augenblick augenblick = g::AugenblickBei(JD);
  for (const auto& [rektaszension, deklination] : {std::pair{0.3, 0.2}, {2.9, -1.1}, {5.5, 1.45}}) {
    const g::Katalogstern stern = {rektaszension, deklination};
    const g::Sternort sternort = g::ScheinbarerSternort(stern, augenblick);
    const Vektor fern = g::Mal(1e12, g::Katalogrichtung(stern, JD));
    const g::Aequatorial ort = g::ScheinbarerOrt([&](double) { return fern; }, {0, 0, 0}, augenblick);
    EXPECT_NEAR(std::remainder(ort.rektaszension - sternort.rektaszension, g::ZWEI_PI) * std::cos(deklination), 0,
                1e-11);
    EXPECT_NEAR(ort.deklination, sternort.deklination, 1e-11);
    EXPECT_NEAR(ort.abstand_ae, 1e12, 1);
  }
}

}  // namespace
