#pragma once
// A view run in this process on a headless platform: a fresh context, the
// observation as the menu leaves it, a folder of the test's own for the
// snapshots, tones and prints, and the snapshots read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "nb4/astro/beobachtung.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/grafik/sternkatalog.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"
#include "platform/drucker.h"
#include "platform/headless.h"
#include "platform/plattform.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/png_lesen.h"

namespace testhilfen {

// An observation as the input dialog takes it: the year as entered
// (historical numbering), zone time hh.mm, degrees dd.mm (north and west
// positive), the zone's hours ahead of universal time.
struct Beobachtung {
  int jahr = 2024, monat = 3;
  double tag = 14;  // whole days
  double zeit = 14.05;
  double zone = 1;
  double breite = 52, laenge = -7.36;
  std::string ort = "Münster";
};

// The year as entered for the astronomical year `jahr` (0 is 1 BC).
constexpr int JahrWieEingegeben(int jahr) { return nb4::astro::HistorischesJahr(static_cast<int16_t>(jahr)); }

// `b` entered as the dialog leaves it, with the Julian date computed.
inline void Eintragen(nb4::astro::Zustand& a, const Beobachtung& b) {
  nb4::astro::BeobachtungEintragen(a, {static_cast<int16_t>(b.jahr), static_cast<int16_t>(b.monat),
                                       static_cast<int16_t>(b.tag), b.zeit, b.zone, b.breite, b.laenge, b.ort});
}

// `b` entered and computed as the menu does before it calls a view;
// `buergerlich` false stops before the date is turned back into the civil one.
inline void Beobachten(nb4::Kontext& k, const Beobachtung& b, bool buergerlich = true) {
  Eintragen(k.astro, b);
  nb4::astro::BERECHNUNGEN(k.astro);
  if (buergerlich) nb4::astro::JULIA_WIRD_BUERGERLICH(k.astro, nb4::astro::Tageszahl::AusDemDatum);
}

// Snapshot `nummer` (from 1) in `ordner`, when it is there.
inline std::optional<plattform::Bild> Schnappschuss(const std::filesystem::path& ordner, int nummer) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d.png", nummer);
  return LiesPng((ordner / name).string());
}
// The same; an empty picture and a failure when it is missing.
inline plattform::Bild Png(const std::filesystem::path& ordner, int nummer) {
  const std::optional<plattform::Bild> bild = Schnappschuss(ordner, nummer);
  EXPECT_TRUE(bild.has_value()) << "snapshot " << nummer;
  return bild.value_or(plattform::Bild{});
}

struct AnsichtOptionen {
  bool maus = false;
  bool ordner = true;  // false: no snapshots, tones or prints kept
};

// What a view runs on: the tests' headless platform (lauf.h) with a printer
// that writes into the folder "Drucke"; the snapshots and tones go to the
// folder "aus". Both lie in a folder of the test's own, removed at the end
// (kept with NB_BEHALTEN set).
class Ansicht {
 public:
  explicit Ansicht(const std::string& tasten = "", AnsichtOptionen o = {})
      : ordner(o.ordner ? FrischerOrdner() : std::filesystem::path()),
        p(lauf::HeadlessBackend(tasten, o.ordner ? (ordner / "aus").string() : std::string(), o.maus),
          o.ordner ? plattform::OrdnerDrucker((ordner / "Drucke").string()) : nullptr),
        k(p) {
    k.text.HINTERGRUNDFARBE = 1;
    k.text.TEXTFARBE = 15;
  }
  ~Ansicht() {
    if (!ordner.empty() && !std::getenv("NB_BEHALTEN")) std::filesystem::remove_all(ordner);
  }
  Ansicht(const Ansicht&) = delete;
  Ansicht& operator=(const Ansicht&) = delete;

  void Beobachte(const Beobachtung& b, bool buergerlich = true) { Beobachten(k, b, buergerlich); }
  // The whole catalogue of the source tree as the star list; STERNE 3340.
  void Katalog() {
    k.grafik.DATENORDNER = NB_DATEN;
    nb4::grafik::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k);
    k.grafik.STERNE = nb4::grafik::STERNZAHL;
  }

  // Runs the view until it returns (-1) or waits at the end of the keys (3).
  int Starte(void (*ansicht)(nb4::Kontext&)) {
    return lauf::BisZumEnde([&] { ansicht(k); });
  }

  std::optional<plattform::Bild> Schnappschuss(int nummer) const {
    return testhilfen::Schnappschuss(ordner / "aus", nummer);
  }
  plattform::Bild Bild(int nummer) const { return Png(ordner / "aus", nummer); }
  std::string Toene() const { return lauf::DateiLesen(ordner / "aus" / "toene.txt"); }

  // Text of row `zeile` from column `spalte`, `laenge` characters, as UTF-8.
  std::string Text(int spalte, int zeile, int laenge) const {
    return plattform::Cp437ZuUtf8(
        p.text.ZeileText(zeile).substr(static_cast<std::size_t>(spalte - 1), static_cast<std::size_t>(laenge)));
  }
  uint8_t Attribut(int spalte, int zeile) const { return p.text.ZelleBei(spalte, zeile).attribut; }

  // A file where the print folder would be made: the printer is not ready.
  void DruckerSperren() const { lauf::DateiSchreiben(ordner / "Drucke", ""); }
  // The prints made so far.
  int Drucke() const {
    if (!std::filesystem::is_directory(ordner / "Drucke")) return 0;
    const auto dateien = std::filesystem::directory_iterator(ordner / "Drucke");
    return static_cast<int>(std::distance(begin(dateien), end(dateien)));
  }

  std::filesystem::path ordner;
  plattform::Plattform p;
  nb4::Kontext k;

 private:
  // Named by the test, the process and a count, for several at once.
  static std::filesystem::path FrischerOrdner() {
    static int laeufe = 0;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("nb_ansicht_") + test->test_suite_name() + "_" + test->name() + "_" +
                       std::to_string(getpid()) + "_" + std::to_string(++laeufe);
    for (char& c : name)
      if (c == '/') c = '_';
    std::filesystem::path ordner = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner / "aus");
    return ordner;
  }
};

// After a view that steps through time: the observation's time and year as
// they were before it.
inline void ErwarteZeitWieVorher(const nb4::astro::Zustand& a, const nb4::astro::Zustand& vorher) {
  EXPECT_EQ(a.JULIANISCHES_DATUM, vorher.JULIANISCHES_DATUM);
  EXPECT_EQ(a.SUMME, vorher.SUMME);
  EXPECT_EQ(a.T, vorher.T);
  EXPECT_EQ(a.DT, vorher.DT);
  EXPECT_EQ(a.EP, vorher.EP);
  EXPECT_EQ(a.JJ, vorher.JJ);
}

}  // namespace testhilfen
