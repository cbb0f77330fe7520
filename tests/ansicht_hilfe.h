#pragma once
// A graphical view run in this process on a headless platform: the
// observation as the menu leaves it, the key sequence with its snapshots,
// and checks of the snapshots' pixels against texts and circles drawn alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "lauf.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/kontext.h"
#include "platform/drucker.h"
#include "tests/hilfen/png_lesen.h"

namespace ansicht_test {

class Lauf {
 public:
  explicit Lauf(const std::string& tasten, bool maus = false)
      : ordner_(std::filesystem::temp_directory_path() / Name()),
        p(std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{
            tasten, Vorbereitet(ordner_), plattform::Systemzeit{2024, 3, 14, 14, 5, 0}, maus}),
          plattform::OrdnerDrucker((ordner_ / "Drucke").string())),
        k(p) {
    k.text.HINTERGRUNDFARBE = 1;
    k.text.TEXTFARBE = 15;
  }
  ~Lauf() {
    if (!std::getenv("NB_BEHALTEN")) std::filesystem::remove_all(ordner_);
  }
  Lauf(const Lauf&) = delete;
  Lauf& operator=(const Lauf&) = delete;

  // A file where the print folder would be made: the printer is not ready.
  void DruckerSperren() const {
    std::filesystem::create_directories(ordner_);
    lauf::DateiSchreiben(ordner_ / "Drucke", "");
  }
  // The prints made so far.
  int Drucke() const {
    if (!std::filesystem::is_directory(ordner_ / "Drucke")) return 0;
    const auto dateien = std::filesystem::directory_iterator(ordner_ / "Drucke");
    return static_cast<int>(std::distance(begin(dateien), end(dateien)));
  }

  // The input dialog's result (year as entered) and the menu's steps after it.
  void Beobachtung(int jahr, int monat, int tag, double zeit = 14.05) {
    nb4::astro::Zustand& a = k.astro;
    a.AKTUELLES_JAHR = static_cast<int16_t>(jahr);
    a.JJ = static_cast<int16_t>(jahr < 0 ? jahr + 1 : jahr);
    a.EINGABE_MONAT = static_cast<int16_t>(monat);
    a.TAG = tag;
    a.EINGABE_ZEIT = zeit;
    a.DIFF_ZU_UTC = 1;
    a.EINGABE_BREITE = 52;
    a.GEOGR_LAENGE = -7.36;
    a.STADT_NAME = "Münster";
    nb4::astro::JULIANISCHES_DATUM_BERECHNEN(a);
    nb4::astro::BERECHNUNGEN(k);
    nb4::astro::JULIA_WIRD_BUERGERLICH(a);
  }

  // Runs the view until it returns (-1) or the keys run out (3).
  int Starte(void (*ansicht)(nb4::Kontext&)) {
    return lauf::BisZumEnde([&] { ansicht(k); });
  }

  plattform::Bild Bild(int nummer) const {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.png", nummer);
    const std::optional<plattform::Bild> bild = testhilfen::LiesPng((ordner_ / name).string());
    EXPECT_TRUE(bild.has_value()) << name;
    return bild.value_or(plattform::Bild{});
  }
  std::string Toene() const { return lauf::DateiLesen(ordner_ / "toene.txt"); }

 private:
  static std::string Name() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("nb_ansicht_") + test->test_suite_name() + "_" + test->name() + "_" +
                       std::to_string(getpid());
    for (char& c : name)
      if (c == '/') c = '_';
    return name;
  }
  static std::string Vorbereitet(const std::filesystem::path& ordner) {
    std::filesystem::remove_all(ordner);
    return ordner.string();
  }

  std::filesystem::path ordner_;

 public:
  plattform::Plattform p;
  nb4::Kontext k;
};

// The pixels that `zeichnen` sets on an empty screen, in colour 15.
template <typename Zeichnen>
std::vector<std::pair<int, int>> Tinte(Zeichnen zeichnen) {
  plattform::Konsole text;
  plattform::Grafik g(text);
  int treiber = plattform::DETECT, modus = 0;
  g.InitGraph(treiber, modus);
  zeichnen(g);
  plattform::Bild bild;
  g.Male(bild);
  std::vector<std::pair<int, int>> punkte;
  for (int y = 0; y < plattform::BILD_HOEHE; ++y)
    for (int x = 0; x < plattform::BILD_BREITE; ++x)
      if (bild.bei(x, y) == 15) punkte.emplace_back(x, y);
  return punkte;
}

// Share of the pixels of `punkte` that have colour `farbe` in `bild`.
inline double Anteil(const plattform::Bild& bild, const std::vector<std::pair<int, int>>& punkte, int farbe) {
  if (punkte.empty()) return 0;
  int treffer = 0;
  for (const auto& [x, y] : punkte) treffer += bild.bei(x, y) == farbe;
  return double(treffer) / double(punkte.size());
}

// `text` centred on (x, y) in font `schrift`: all its pixels are `farbe`.
inline bool TextDa(const plattform::Bild& bild, int x, int y, std::string_view text, int farbe,
                   int schrift = plattform::DEFAULT_FONT, int groesse = 1,
                   int richtung = plattform::HORIZ_DIR) {
  const auto punkte = Tinte([&](plattform::Grafik& g) {
    g.SetTextStyle(schrift, richtung, groesse);
    g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
    g.OutTextXY(x, y, text);
  });
  return Anteil(bild, punkte, farbe) == 1.0;
}

// Share of a circle of radius `r` around (x, y) drawn in colour `farbe`.
inline double KreisAnteil(const plattform::Bild& bild, int x, int y, int r, int farbe) {
  return Anteil(bild, Tinte([&](plattform::Grafik& g) { g.Circle(x, y, r); }), farbe);
}

}  // namespace ansicht_test
