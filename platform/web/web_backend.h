#pragma once
// The page in the browser: a canvas, the browser's keys, mouse, WebAudio and
// clock. Every wait yields to the browser (ASYNCIFY) until an event, the
// blink phase or the time asked for wakes it.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/bild.h"
#include "platform/mausbuch.h"
#include "platform/plattform.h"

namespace plattform {

class WebBackend final : public Backend {
 public:
  WebBackend();

  std::optional<uint8_t> Taste() override;
  void WarteAufTaste(int ms) override { Schlafen(ms, true); }
  void Abgefragt() override;
  void TastenVerwerfen() override;

  void Zeige(const Anzeige& anzeige) override;

  void Ton(int hz) override;
  void TonAus() override { Ton(0); }
  void Delay(int ms) override;
  // Every event wakes it, so the pause asked for does not matter.
  void Ruhen(int) override { Schlafen(WARTEN_MS, true); }
  uint64_t Millisekunden() override;
  Systemzeit Uhr() override;

  bool MausVorhanden() override { return true; }
  MausStand Maus() override;
  MausLoslassen Loslassen(int knopf) override;
  void SetzeMaus(int x, int y) override;

  bool MitFenster() const override { return true; }
  bool InDerSeite() const override { return true; }
  std::string Adressangabe(std::string_view name) const override;
  void AnsichtNennen(std::string_view name) override;
  void Ende(const Anzeige& anzeige, int code, Halten halten) override;

  // Key names and characters as the browser reports them (KeyboardEvent.key),
  // as bytes of the key stream; nothing for keys the program does not know.
  static std::string TastenBytes(const std::string& name, bool strg);

 private:
  static constexpr int WARTEN_MS = 1000;  // longest sleep; events and the blink phase wake it earlier

  // Sleeps up to `ms` (less until the next blink phase), then takes the
  // events and presents what changed; `auf_eingabe`: the program waits for
  // a key or the mouse (and not for time to pass).
  void Schlafen(int ms, bool auf_eingabe = false);
  void Abholen();  // keys and mouse the browser has queued
  void Praesentiere(bool erzwingen);
  void SchirmMelden();  // the text and the state of the screen, when they changed

  std::deque<uint8_t> tasten_;
  const Anzeige* anzeige_ = nullptr;
  Bild bild_;        // presented last
  Bild neues_bild_;  // drawn for the next presentation
  std::vector<uint32_t> rgba_;
  double start_ = 0;         // ms of the browser's clock at the start
  double letzte_pause_ = 0;  // the last time the browser had its turn
  bool geaendert_ = false;   // the core or the mouse may have changed the picture
  bool gezeigte_phase_ = true;
  bool gezeigt_ = false;  // a picture is on the canvas
  std::string gemeldeter_text_;
  std::array<bool, 3> gemeldeter_stand_{};  // graphics, own pointer, reading a line
  Mausbuch maus_;
};

// The print destination of the page: the PNG as a download named as in the
// print folder; always ready.
std::unique_ptr<Drucker> DownloadDrucker();

// Runs `programm` in the page as its own program: own platform, own end.
// Returns its exit code.
int ImBrowser(const Programm& programm);

// Whether the page asks for setup first: no NB4.INI in the working folder,
// or "#setup" in the address.
bool SetupZuerst();

// The page says the program has ended and offers to start it again.
void BeendetAnzeigen();

}  // namespace plattform
