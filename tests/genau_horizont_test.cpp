// The observer's sky in the exact theory: the place in the Earth, the
// topocentric place, azimuth and altitude, refraction.
#include <gtest/gtest.h>

#include <cmath>

#include "nb4/astro/genau_horizont.h"
#include "nb4/astro/genau_konstanten.h"

namespace {

namespace g = nb4::astro::genau;

// Meeus, Astronomical Algorithms, example 11.a: Palomar.
TEST(GenauHorizont, OrtImErdkoerper) {
  const g::Beobachter palomar = {(33 + 21.0 / 60 + 22.0 / 3600) * g::GRAD, 0, 1706};
  const g::Ortsvektor o = g::OrtImErdkoerper(palomar);
  EXPECT_NEAR(o.aequatorabstand, 0.546861, 1e-6);
  EXPECT_NEAR(o.achsabstand, 0.836339, 1e-6);
  // At the pole the observer stands on the polar radius.
  const g::Ortsvektor pol = g::OrtImErdkoerper({g::PI / 2, 0});
  EXPECT_NEAR(pol.achsabstand, 0, 1e-12);
  EXPECT_NEAR(pol.aequatorabstand, 6356752.314 / 6378137.0, 1e-9);
}

// An observer on the equator at local sidereal time 0 sees a body at 60
// Earth radii: in the zenith one radius nearer and in the same place; on the
// eastern horizon its right ascension grows by the whole parallax, and it
// stands that much below the horizon.
TEST(GenauHorizont, Topozentrisch) {
  const g::Beobachter aequator = {0, 0};
  const double r = 60 * g::ERDRADIUS_AE;
  const g::Aequatorial zenit = g::Topozentrisch({0, 0, r}, aequator, 0);
  EXPECT_NEAR(zenit.rektaszension, 0, 1e-12);
  EXPECT_NEAR(zenit.deklination, 0, 1e-12);
  EXPECT_NEAR(zenit.abstand_ae, 59 * g::ERDRADIUS_AE, 1e-15);
  const g::Aequatorial horizont = g::Topozentrisch({g::PI / 2, 0, r}, aequator, 0);
  EXPECT_NEAR(horizont.rektaszension, g::PI / 2 + std::atan(1.0 / 60), 1e-12);
  EXPECT_NEAR(horizont.abstand_ae, std::sqrt(3601.0) * g::ERDRADIUS_AE, 1e-15);
  // Its altitude seen from there: below the horizon by the parallax.
  const g::Horizontal h = g::HorizontAus(horizont, aequator, 0);
  EXPECT_NEAR(h.hoehe, -std::atan(1.0 / 60), 1e-12);
  EXPECT_NEAR(h.azimut, g::PI / 2, 1e-12);
}

// Azimuth from north through east: rising in the east, setting in the west,
// on the meridian south or north of the zenith.
TEST(GenauHorizont, AzimutUndHoehe) {
  const g::Beobachter b = {50 * g::GRAD, 10 * g::GRAD};
  const double sternzeit = 1.0;  // local sidereal time 1 + 10 degrees
  const double ortszeit = sternzeit + b.laenge;
  struct Fall {
    double stundenwinkel, deklination, azimut, hoehe;  // degrees
  };
  const Fall FAELLE[] = {{0, 50, 0, 90},   {0, 0, 180, 40}, {0, 70, 0, 70},
                         {180, 70, 0, 30}, {-90, 0, 90, 0}, {90, 0, 270, 0}};
  for (const Fall& f : FAELLE) {
    const double rektaszension = ortszeit - f.stundenwinkel * g::GRAD;
    const g::Horizontal h = g::HorizontAus({rektaszension, f.deklination * g::GRAD, 1}, b, sternzeit);
    EXPECT_NEAR(h.hoehe / g::GRAD, f.hoehe, 1e-9) << f.stundenwinkel << " " << f.deklination;
    if (f.hoehe < 89) {
      EXPECT_NEAR(std::remainder(h.azimut / g::GRAD - f.azimut, 360), 0, 1e-9)
          << f.stundenwinkel << " " << f.deklination;
    }
  }
}

// The standard altitude of 34' below the horizon is lifted to the horizon;
// at 45 degrees a minute of arc, in the zenith nothing.
TEST(GenauHorizont, Refraktion) {
  const double minute = g::GRAD / 60;
  EXPECT_NEAR(-34 * minute + g::Refraktion(-34 * minute), 0, 0.5 * minute);
  EXPECT_NEAR(g::Refraktion(45 * g::GRAD), 1.0 * minute, 0.05 * minute);
  EXPECT_NEAR(g::Refraktion(90 * g::GRAD), 0, 0.01 * minute);
  EXPECT_EQ(g::Refraktion(-5 * g::GRAD), g::Refraktion(-1 * g::GRAD));
}

}  // namespace
