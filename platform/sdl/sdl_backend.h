#pragma once
// The real window: SDL2 video, keyboard, mouse and a square-wave speaker.
#include <SDL.h>

#include <atomic>
#include <deque>
#include <vector>

#include "platform/backend.h"
#include "platform/bild.h"

namespace plattform {

// The window's first size on a desktop of the given size: 4:3, as large as
// fits with room for the desktop's panels and the window frame, never
// smaller than 640 x 480.
struct Fenstergroesse {
  int breite, hoehe;
};
Fenstergroesse ErsteFenstergroesse(int desktop_breite, int desktop_hoehe);

class SdlBackend final : public Backend {
 public:
  // Opens the window; throws std::runtime_error when SDL cannot start.
  explicit SdlBackend(bool maus);
  ~SdlBackend() override;

  std::optional<uint8_t> Taste() override;
  void WarteAufTaste(int ms) override;
  void Abgefragt() override { Ereignisse(0); }
  void TastenVerwerfen() override;

  void Zeige(const Anzeige& anzeige) override;

  void Ton(int hz) override { ton_hz_ = hz; }
  void TonAus() override { ton_hz_ = 0; }
  void Delay(int ms) override;
  uint64_t Millisekunden() override { return SDL_GetTicks64() - start_; }
  Systemzeit Uhr() override;

  bool MausVorhanden() override { return maus_da_; }
  MausStand Maus() override;
  MausLoslassen Loslassen(int knopf) override;
  void SetzeMaus(int x, int y) override;

  bool MitFenster() const override { return true; }
  void Ende(const Anzeige& anzeige, int code, Halten halten) override;

  // The last picture drawn into the window, for the smoke test.
  const Bild& LetztesBild() const { return bild_; }
  // What the window shows now, read back from the renderer: RGB rows of the
  // renderer's output size.
  struct Fensterbild {
    int breite = 0, hoehe = 0;
    std::vector<Rgb> pixel;
    const Rgb& bei(int x, int y) const { return pixel[y * breite + x]; }
  };
  Fensterbild Fensterinhalt();

 private:
  // Handles pending events; waits up to `ms` for the first one.
  void Ereignisse(int ms);
  void Ereignis(const SDL_Event& e);
  void Praesentiere(bool erzwingen);
  void Zeichne();  // the texture into the renderer, letterboxed
  static void Audio(void* selbst, Uint8* puffer, int laenge);

  SDL_Window* fenster_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* textur_ = nullptr;
  SDL_AudioDeviceID audio_ = 0;
  std::atomic<int> ton_hz_{0};
  double ton_phase_ = 0;
  int audio_rate_ = 44100;

  std::deque<uint8_t> tasten_;
  const Anzeige* anzeige_ = nullptr;
  Bild bild_;
  uint64_t start_ = 0;
  uint64_t letzte_praesentation_ = 0;
  bool blinkphase_ = true;

  bool maus_da_;
  MausStand maus_;
  MausLoslassen links_, rechts_;
};

}  // namespace plattform
