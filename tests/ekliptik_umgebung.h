#pragma once
// A program context on the headless backend for the ecliptic chart and the
// identification: graphics on, a folder of its own for snapshots and tones,
// the star catalogue or a few stars made by hand.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "hilfen/png_lesen.h"
#include "nb4/kontext.h"
#include "nb4/sky/graphikmodus.h"
#include "nb4/sky/maus.h"
#include "nb4/sky/sternkatalog.h"
#include "platform/headless.h"
#include "platform/plattform.h"

namespace ekliptik_test {

struct Karte {
  explicit Karte(const std::string& tasten = "", bool maus = false)
      : ordner(std::filesystem::temp_directory_path() /
               ("nb_karte_" + std::to_string(getpid()) + "_" + std::to_string(++laeufe))),
        p(std::make_unique<plattform::HeadlessBackend>(
            plattform::HeadlessOptionen{tasten, (ordner / "aus").string(), plattform::Systemzeit{2024, 3, 14, 14, 5, 0},
                                        maus})),
        k(p) {
    std::filesystem::create_directories(ordner / "aus");
    k.text.HINTERGRUNDFARBE = 1;
    nb4::sky::GRAPHIK_EIN(k);
    nb4::sky::INIT_MAUS(k, k.maus.MAUSDA, k.maus.MAXBUTTONS, true);
    // An empty list: the head node only.
    k.sky.STERN_KNOTEN.push_back(std::make_unique<nb4::sky::STERN>());
    k.sky.WURZEL = k.sky.P1 = k.sky.STERN_KNOTEN.back().get();
    k.sky.STERNE = 0;
    // The bodies in the south, around 14 h, away from what the tests look at.
    for (int i = 1; i <= 10; ++i) k.astro.REKT_LISTE[i] = 13 + 0.3 * i, k.astro.DEKL_LISTE[i] = -25;
    k.shell.REKT_SONNE = 13.3, k.shell.DEKL_SONNE = -25;
  }
  ~Karte() { std::filesystem::remove_all(ordner); }

  // The whole catalogue of the source tree; STERNE 3340.
  void Katalog() {
    k.sky.DATENORDNER = NB_DATEN;
    nb4::sky::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k);
    k.sky.STERNE = nb4::sky::STERNZAHL;
  }

  // A star behind the last one; its screen place set as a picture would leave it.
  nb4::sky::STERN& Stern(const std::string& name, int16_t x, int16_t y, int16_t rekt = 0, int16_t dekl = 0) {
    k.sky.STERN_KNOTEN.push_back(std::make_unique<nb4::sky::STERN>());
    nb4::sky::STERN& s = *k.sky.STERN_KNOTEN.back();
    s.NAME = name;
    s.STERN_POS_X = x, s.STERN_POS_Y = y, s.REKT = rekt, s.DEKL = dekl;
    k.sky.P1->NAECHSTER = &s;
    k.sky.P1 = &s;
    ++k.sky.STERNE;
    return s;
  }

  plattform::Bild Gezeigt() {
    plattform::Bild bild;
    p.MaleBild(bild, true);
    return bild;
  }
  plattform::Bild Schnappschuss(int n) const {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.png", n);
    return testhilfen::LiesPng((ordner / "aus" / name).string()).value();
  }
  // Error beeps so far.
  int Piepser() const {
    std::ifstream toene(ordner / "aus" / "toene.txt");
    int n = 0;
    for (std::string zeile; std::getline(toene, zeile);) n += zeile == "440 25";
    return n;
  }

  static inline int laeufe = 0;
  std::filesystem::path ordner;
  plattform::Plattform p;
  nb4::Kontext k;
};

}  // namespace ekliptik_test
