#pragma once
// The real window: SDL2 video, keyboard, mouse and a square-wave speaker.
#include <SDL.h>

#include <atomic>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/backend.h"
#include "platform/bild.h"
#include "platform/mausbuch.h"

namespace plattform {

// The window's first size on a desktop of the given size: 4:3, as large as
// fits with room for the desktop's panels and the window frame, never
// smaller than 640 x 480.
struct Fenstergroesse {
  int breite, hoehe;
};
Fenstergroesse ErsteFenstergroesse(int desktop_breite, int desktop_hoehe);

// Thrown when no display can be reached: SDL has no video driver that works,
// or only its offscreen or dummy driver while nobody asked for one. what()
// says why (no variable names a display, or the one named does not answer).
struct KeinBildschirm : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// SDL's own handles, each released once by its owner (the window's surface
// belongs to the window).
struct SdlFreigabe {
  void operator()(SDL_Window* f) const { SDL_DestroyWindow(f); }
};
template <typename T>
using SdlZeiger = std::unique_ptr<T, SdlFreigabe>;

// SDL itself: started by the constructor, ended by the destructor.
class SdlSitzung {
 public:
  SdlSitzung();  // throws KeinBildschirm
  ~SdlSitzung() { SDL_Quit(); }
  SdlSitzung(const SdlSitzung&) = delete;
  SdlSitzung& operator=(const SdlSitzung&) = delete;
};

// An open audio device, closed by the destructor; 0 when there is none.
class AudioGeraet {
 public:
  AudioGeraet() = default;
  explicit AudioGeraet(SDL_AudioDeviceID id) : id_(id) {}
  ~AudioGeraet() {
    if (id_) SDL_CloseAudioDevice(id_);
  }
  AudioGeraet(const AudioGeraet&) = delete;
  AudioGeraet& operator=(const AudioGeraet&) = delete;
  AudioGeraet& operator=(AudioGeraet&& anderes) noexcept {
    std::swap(id_, anderes.id_);
    return *this;
  }
  SDL_AudioDeviceID id() const { return id_; }

 private:
  SDL_AudioDeviceID id_ = 0;
};

class SdlBackend final : public Backend {
 public:
  // Opens the window; throws KeinBildschirm without a display and
  // std::runtime_error when the window cannot be made. What was made before
  // a failure is released again.
  explicit SdlBackend(bool maus);

  std::optional<uint8_t> Taste() override;
  void WarteAufTaste(int ms) override;
  void Abgefragt() override { Ereignisse(0); }
  void TastenVerwerfen() override;

  void Zeige(const Anzeige& anzeige) override;

  void Ton(int hz) override { ton_hz_ = hz; }
  void TonAus() override { ton_hz_ = 0; }
  void Delay(int ms) override;
  void Ruhen(int ms) override;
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
  // What the window shows now, read back from its surface: RGB rows of the
  // window's size.
  struct Fensterbild {
    int breite = 0, hoehe = 0;
    std::vector<Rgb> pixel;
    const Rgb& bei(int x, int y) const {
      return pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)];
    }
  };
  Fensterbild Fensterinhalt();
  // Asks the window manager for a window size; returns the size it got.
  Fenstergroesse GroesseSetzen(int breite, int hoehe);
  // Pictures presented so far.
  uint64_t Praesentationen() const { return praesentationen_; }

 private:
  // Handles pending events; waits up to `ms` for the first one (less when
  // the picture changes before) and presents what changed.
  void Ereignisse(int ms);
  bool Abholen();  // handles pending events, nothing else; false when there were none
  void Ereignis(const SDL_Event& e);
  void VollbildUmschalten();  // F11, Alt+Enter
  // Milliseconds until the picture may change without an event: the next
  // blink phase, or the end of the pause between two pictures.
  int BisZurNaechstenAenderung() const;
  void Praesentiere(bool erzwingen);
  struct Platz {
    int x, y, breite, hoehe;
  };
  static Platz PlatzIn(int breite, int hoehe);
  void Zeichne(bool ganz, int erste, int letzte);
  void OeffneTon();
  static void Audio(void* selbst, Uint8* puffer, int laenge);

  SdlSitzung sitzung_;
  SdlZeiger<SDL_Window> fenster_;
  int flaeche_breite_ = 0, flaeche_hoehe_ = 0;  // the window surface drawn last
  Platz platz_{0, 0, 0, 0};                     // the picture's place on it
  std::vector<int> spalten_;                    // picture column of each window column there
  SDL_Rect vor_vollbild_{0, 0, 0, 0};           // the window's place and size before the whole screen
  std::atomic<int> ton_hz_{0};
  double ton_phase_ = 0;
  int audio_rate_ = 44100;
  AudioGeraet audio_;  // after what its callback reads

  std::deque<uint8_t> tasten_;
  const Anzeige* anzeige_ = nullptr;
  Bild bild_;        // presented last
  Bild neues_bild_;  // drawn for the next presentation
  uint64_t start_ = 0;
  uint64_t letzte_praesentation_ = 0;
  uint64_t praesentationen_ = 0;
  bool schlaeft_im_warten_ = false;  // SDL's event wait sleeps (else the backend naps and looks)
  bool geaendert_ = false;           // the core or the mouse may have changed the picture
  bool gezeigte_phase_ = true;
  bool ausstehend_ = false;  // a picture waits for the pause between two pictures to end

  bool maus_da_;
  Mausbuch maus_;
};

}  // namespace plattform
