#pragma once
// The headless backend: keys from a script, virtual time, snapshots into a
// folder. An equal of the SDL window, used by the end-to-end tests.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/mausbuch.h"

namespace plattform {

struct HeadlessOptionen {
  std::string tasten;             // the key sequence (FOLGE)
  std::string ausgabe;            // snapshot folder; empty: nothing is written
  std::optional<Systemzeit> uhr;  // fixed start time of the system clock
  bool maus = false;
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptionen optionen);

  std::optional<uint8_t> Taste() override;
  void WarteAufTaste(int ms) override;
  void Abgefragt() override;
  void TastenVerwerfen() override {}

  void Zeige(const Anzeige& anzeige) override { anzeige_ = &anzeige; }

  void Ton(int hz) override;
  void TonAus() override;
  void Delay(int ms) override { jetzt_ += static_cast<uint64_t>(std::max(ms, 0)); }
  uint64_t Millisekunden() override { return jetzt_; }
  Systemzeit Uhr() override;

  bool MausVorhanden() override { return maus_da_; }
  MausStand Maus() override { return maus_.Stand(); }
  MausLoslassen Loslassen(int knopf) override;
  void SetzeMaus(int x, int y) override { maus_.Bewegt(x, y); }

  bool MitFenster() const override { return false; }
  void Ende(const Anzeige& anzeige, int code, Halten halten) override;

  // One step of the key script.
  struct Schritt {
    enum class Art { Taste, Bild, Warte, Maus } art;
    uint8_t taste = 0;
    int a = 0, b = 0;  // Warte: ms; Maus: x, y
  };
  // Parses FOLGE; throws std::invalid_argument on an unknown {token}.
  static std::deque<Schritt> Zerlege(const std::string& folge);

 private:
  // Runs snapshots and finished waits at the head, up to a key or a click
  // the program has not taken yet.
  void SchritteOhneTaste();
  void SchrittFertig();  // the step at the head is done
  void Klicken();        // the click at the head: the pointer there, the left button released
  void Schnappschuss(const std::string& name, const Anzeige& anzeige);
  [[noreturn]] void FolgeZuEnde();

  std::deque<Schritt> schritte_;
  std::string ausgabe_;
  std::optional<Systemzeit> uhr_;
  const Anzeige* anzeige_ = nullptr;
  uint64_t jetzt_ = 0;
  std::optional<uint64_t> warte_bis_;
  uint64_t leer_seit_ = 0;
  int bild_nummer_ = 0;
  int ton_hz_ = 0;
  uint64_t ton_seit_ = 0;
  bool maus_da_ = false;
  bool klick_angeboten_ = false;  // the click at the head has waited through one question for keys
  Mausbuch maus_;
};

}  // namespace plattform
