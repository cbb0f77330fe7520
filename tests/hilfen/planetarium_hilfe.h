#pragma once
// A fresh context for the planetarium's drawing tests: graphics up on the
// headless backend, a star list of the test's own or the whole catalogue,
// and the view state of a cartesian or polar picture.
#include <cmath>
#include <memory>
#include <string>

#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/sky/planetarium_himmel.h"
#include "tests/hilfen/ansicht.h"

namespace planetarium_test {

struct Himmel : testhilfen::Ansicht {
  // `tasten` as the headless key sequence; by default no snapshots are kept.
  explicit Himmel(const std::string& tasten = "", testhilfen::AnsichtOptionen o = {.ordner = false})
      : Ansicht(tasten, o) {
    nb4::grafik::GRAPHIK_EIN(k);
    k.grafik.WURZEL = Knoten("KOPF", 0, 0, 0);
    k.grafik.P1 = k.grafik.WURZEL;
    k.grafik.STERNE = 0;
    k.p.grafik.SetColor(15);
  }

  nb4::grafik::STERN* Knoten(const std::string& name, int azi_zehntel, int hoehe_zehntel, int magn) {
    auto stern = std::make_unique<nb4::grafik::STERN>();
    stern->NAME = name;
    stern->AZI_LISTE = static_cast<int16_t>(azi_zehntel);
    stern->HOEHE_LISTE = static_cast<int16_t>(hoehe_zehntel);
    stern->MAGN = static_cast<int8_t>(magn);
    k.grafik.STERN_KNOTEN.push_back(std::move(stern));
    return k.grafik.STERN_KNOTEN.back().get();
  }
  // A star behind the last one, already turned into azimuth and altitude (tenths of a degree).
  nb4::grafik::STERN* Stern(int azi_zehntel, int hoehe_zehntel, int magn = 21) {
    nb4::grafik::STERN* s = Knoten("S" + std::to_string(k.grafik.STERNE + 1), azi_zehntel, hoehe_zehntel, magn);
    k.grafik.P1->NAECHSTER = s;
    k.grafik.P1 = s;
    ++k.grafik.STERNE;
    return s;
  }
  // Observation at `ut` hours universal time of a day (astronomical year), latitude and longitude
  // in degrees (west positive); no place name.
  void Beobachtung(int jahr, int monat, int tag, double ut, double breite, double laenge) {
    Beobachte({.jahr = testhilfen::JahrWieEingegeben(jahr),
               .monat = monat,
               .tag = double(tag),
               .zeit = ut,
               .zone = 0,
               .breite = breite,
               .laenge = laenge,
               .ort = ""},
              false);
    k.sky.BREITE_SIN = static_cast<float>(std::sin(breite * nb4::astro::GRAD_ZU_BOGEN));
    k.sky.BREITE_COS = static_cast<float>(std::cos(breite * nb4::astro::GRAD_ZU_BOGEN));
  }
  // A cartesian picture's factors as the planetarium sets them.
  void Kartesisch(int blick_azimut, int faktor, int blick_hoehe = 0) {
    auto& s = k.sky;
    k.grafik.K_P = 'K';
    k.grafik.POLARFAKTOR_X = 0;
    s.BLICK_AZIMUT = static_cast<int16_t>(blick_azimut);
    s.X_ACHSEN_FAKTOR = static_cast<int16_t>(faktor);
    s.Y_ACHSEN_FAKTOR = nb4::astro::Round(faktor * k.grafik.B_F);
    s.HORIZONT_ZEILE = static_cast<int16_t>(nb4::astro::Round(160 + s.Y_ACHSEN_FAKTOR * blick_hoehe));
  }
  void Polar(double faktor_x, float faktor_y) {
    k.grafik.K_P = 'P';
    k.grafik.POLARFAKTOR_X = faktor_x;
    k.sky.POLARFAKTOR_Y = faktor_y;
  }
  int Pixel(int x, int y) const { return p.grafik.GetPixel(x, y); }
};

}  // namespace planetarium_test
