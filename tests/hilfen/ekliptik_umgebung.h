#pragma once
// The ecliptic chart and the identification in this process: graphics and
// mouse on, the star catalogue or a few stars made by hand.
#include <memory>
#include <sstream>
#include <string>

#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/maus.h"
#include "tests/hilfen/ansicht.h"

namespace ekliptik_test {

struct Karte : testhilfen::Ansicht {
  explicit Karte(const std::string& tasten = "", bool maus = false) : Ansicht(tasten, {.maus = maus}) {
    nb4::grafik::GRAPHIK_EIN(k);
    nb4::grafik::INIT_MAUS(k, k.maus.MAUSDA, k.maus.MAXBUTTONS, true);
    // An empty list: the head node only.
    k.grafik.STERN_KNOTEN.push_back(std::make_unique<nb4::grafik::STERN>());
    k.grafik.WURZEL = k.grafik.P1 = k.grafik.STERN_KNOTEN.back().get();
    k.grafik.STERNE = 0;
    // The bodies in the south, around 14 h, away from what the tests look at.
    for (int i = 1; i <= 10; ++i) k.astro.REKT_LISTE[i] = 13 + 0.3 * i, k.astro.DEKL_LISTE[i] = -25;
    k.shell.REKT_SONNE = 13.3, k.shell.DEKL_SONNE = -25;
  }

  // A star behind the last one; its screen place set as a picture would leave it.
  nb4::grafik::STERN& Stern(const std::string& name, int16_t x, int16_t y, int16_t rekt = 0, int16_t dekl = 0) {
    k.grafik.STERN_KNOTEN.push_back(std::make_unique<nb4::grafik::STERN>());
    nb4::grafik::STERN& s = *k.grafik.STERN_KNOTEN.back();
    s.NAME = name;
    s.STERN_POS_X = x, s.STERN_POS_Y = y, s.REKT = rekt, s.DEKL = dekl;
    k.grafik.P1->NAECHSTER = &s;
    k.grafik.P1 = &s;
    ++k.grafik.STERNE;
    return s;
  }

  plattform::Bild Gezeigt() {
    plattform::Bild bild;
    p.MaleBild(bild, true);
    return bild;
  }
  // Error beeps so far.
  int Piepser() const {
    std::istringstream toene(Toene());
    int n = 0;
    for (std::string zeile; std::getline(toene, zeile);) n += zeile == "440 25";
    return n;
  }
};

}  // namespace ekliptik_test
