// The planetarium's star pass against the formulas it stands for: every star
// of the catalogue at many sidereal times and latitudes must get the tenths
// that the arc tangent of the precessed unit vector and the single-precision
// formula of the stored values give, although the pass takes an arc sine and
// a double-precision turn and leaves only the doubtful values to them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "nb4/astro/drehung.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/praezession.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/winkel.h"
#include "tests/hilfen/planetarium_hilfe.h"

namespace {

using nb4::astro::Drehung;
using nb4::astro::Round;
using nb4::astro::Vektor;
using nb4::grafik::STERN;
using nb4::sky::STERNE_HORIZONT;
using planetarium_test::Himmel;

enum class Weg { Gespeichert, Praezession };

struct Fall {
  const char* name;
  Weg weg;
  int jahr;
};

struct Zehntel {
  int azimut, hoehe;
  bool operator==(const Zehntel&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const Zehntel& z) {
    return o << "azimuth " << z.azimut << ", altitude " << z.hoehe << " tenths";
  }
};

void Breite(Himmel& h, double grad) {
  h.k.sky.BREITE_SIN = static_cast<float>(std::sin(grad * nb4::astro::GRAD_ZU_BOGEN));
  h.k.sky.BREITE_COS = static_cast<float>(std::cos(grad * nb4::astro::GRAD_ZU_BOGEN));
}

// The turn of each place of 2000.0 into the horizon, as the precessing pass builds it.
Drehung Praezessionsdrehung(const Himmel& h) {
  const auto& a = h.k.astro;
  const Drehung horizont = nb4::astro::Nacheinander(
      nb4::astro::MeridianZumHorizont(h.k.sky.BREITE_COS, h.k.sky.BREITE_SIN),
      nb4::astro::UmDieZAchse(nb4::astro::SinCosVon(a.STERN_ZEIT * nb4::astro::STUNDE_ZU_BOGEN)));
  return nb4::astro::Nacheinander(horizont, nb4::astro::PraezessionsDrehung(a.JULIANISCHES_DATUM));
}

// The tenths by the arc tangent of the altitude over the horizontal length.
Zehntel MitDemArcustangens(const Vektor& v) {
  const double azimut = nb4::astro::Vollwinkel(v.y, v.x) * nb4::astro::BOGEN_ZU_GRAD;
  const double hoehe = std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y)) * nb4::astro::BOGEN_ZU_GRAD;
  return {Round(10 * azimut), Round(10 * hoehe)};
}

Zehntel SollWert(const Himmel& h, const Drehung& drehung, const STERN& s, Weg weg) {
  if (weg != Weg::Gespeichert) return MitDemArcustangens(nb4::astro::Angewandt(drehung, s.RICHTUNG_2000));
  const auto sternzeit = static_cast<float>(h.k.astro.STERN_ZEIT * nb4::astro::STUNDE_ZU_BOGEN);
  const nb4::sky::Horizontort o = nb4::sky::STERN_AZIMUT_SCHNELL(h.k.sky, sternzeit, s);
  return {Round(10 * o.azimut_grad), Round(10 * o.hoehe_grad)};
}

class SternDurchgang : public testing::TestWithParam<Fall> {};

// 19 latitudes from pole to pole, 97 sidereal times a day (some off the
// quarter hours), each star of the catalogue.
TEST_P(SternDurchgang, WieDieFormelnBeiJederZeitUndBreite) {
  const Fall& f = GetParam();
  Himmel h;
  h.Katalog();
  h.Beobachtung(f.jahr, 6, 1, 22, 52, -7);
  int sterne = 0;
  for (int b = -90; b <= 90; b += 10) {
    Breite(h, b + 0.37);
    for (int i = 0; i <= 96; ++i) {
      h.k.astro.STERN_ZEIT = std::fmod(i * 0.25 + 0.0173 * b, 24);
      STERNE_HORIZONT(h.k, h.k.astro);
      const Drehung drehung = Praezessionsdrehung(h);
      for (const auto [s, nummer] : nb4::grafik::SternFolge(h.k.grafik.WURZEL, h.k.grafik.STERNE)) {
        const Zehntel soll = SollWert(h, drehung, s, f.weg);
        ASSERT_EQ((Zehntel{s.AZI_LISTE, s.HOEHE_LISTE}), soll)
            << s.NAME << " at latitude " << b + 0.37 << ", sidereal time " << h.k.astro.STERN_ZEIT << " h";
        ++sterne;
      }
    }
  }
  EXPECT_EQ(sterne, 19 * 97 * nb4::grafik::STERNZAHL);
}

INSTANTIATE_TEST_SUITE_P(Planetarium, SternDurchgang,
                         testing::Values(Fall{"Gespeichert2024", Weg::Gespeichert, 2024},
                                         Fall{"Praezession1500", Weg::Praezession, 1500},
                                         Fall{"PraezessionMinus3000", Weg::Praezession, -3000}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// The altitude in tenths of the place of 2000.0 r by the arc sine of the pass.
double HoeheMitDemArcussinus(const Drehung& d, const Vektor& r) {
  const Vektor v = nb4::astro::Angewandt(d, r);
  return 10 * (std::asin(v.z / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z)) * nb4::astro::BOGEN_ZU_GRAD);
}

// A place of 2000.0 with x and y given whose altitude lies at the tenths t,
// found by halving the interval of z (which the turn raises or lowers).
Vektor AnDerHoehe(const Drehung& d, double x, double y, double t) {
  double unten = -1, oben = 1;
  const bool steigend = HoeheMitDemArcussinus(d, {x, y, oben}) > HoeheMitDemArcussinus(d, {x, y, unten});
  for (int i = 0; i < 200; ++i) {
    const double mitte = (unten + oben) / 2;
    ((HoeheMitDemArcussinus(d, {x, y, mitte}) < t) == steigend ? unten : oben) = mitte;
  }
  return {x, y, unten};
}

// Directions whose arc sine and arc tangent of the altitude round to other
// tenths exist (one in some next to a half): there the pass must store the
// arc tangent's. Found by stepping the place of 2000.0 of stars at altitudes
// of a half tenth through the last bits of its z.
TEST(Planetarium, SternDurchgangNimmtAmHalbenDenArcustangens) {
  Himmel h;
  h.Beobachtung(1500, 6, 1, 22, 48.2, -11.6);
  STERN* s = h.Stern(0, 0);
  const Drehung drehung = Praezessionsdrehung(h);
  int anders = 0;
  for (int zehntel = 5; zehntel < 900; zehntel += 9) {
    const double w = 0.37 * zehntel;  // an angle of the place's x and y, radians
    const Vektor start = AnDerHoehe(drehung, 0.3 * std::cos(w), 0.3 * std::sin(w), zehntel + 0.5);
    for (int schritt = -40; schritt <= 40; ++schritt) {
      const Vektor r{start.x, start.y, start.z + schritt * (std::nextafter(start.z, 2.0) - start.z)};
      const Zehntel soll = MitDemArcustangens(nb4::astro::Angewandt(drehung, r));
      if (Round(HoeheMitDemArcussinus(drehung, r)) == soll.hoehe) continue;
      ++anders;
      s->RICHTUNG_2000 = r;
      STERNE_HORIZONT(h.k, h.k.astro);
      EXPECT_EQ((Zehntel{s->AZI_LISTE, s->HOEHE_LISTE}), soll) << "altitude " << zehntel << ".5, step " << schritt;
    }
  }
  EXPECT_GT(anders, 5) << "directions that the arc sine rounds otherwise";
}

}  // namespace
