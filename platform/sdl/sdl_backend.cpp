#include "platform/sdl/sdl_backend.h"

#include <ctime>
#include <stdexcept>
#include <string>

#include "platform/cp437.h"
#include "platform/plattform.h"
#include "platform/tasten.h"

namespace plattform {
namespace {

// The picture is made for a 4:3 monitor: 640 x 350 pixels shown 640 x 480 wide.
constexpr int ANZEIGE_HOEHE = 480;
constexpr uint64_t BLINK_MS = 267;       // PC text blink: about 1.9 Hz
constexpr uint64_t BILDABSTAND_MS = 15;  // at most about 60 pictures a second

// Scan codes of keys that arrive as 0 and a second byte.
uint8_t Scancode(SDL_Keycode taste, bool strg) {
  switch (taste) {
    case SDLK_LEFT:
      return strg ? taste::STRG_LINKS : taste::LINKS;
    case SDLK_RIGHT:
      return strg ? taste::STRG_RECHTS : taste::RECHTS;
    case SDLK_UP:
      return taste::HOCH;
    case SDLK_DOWN:
      return taste::RUNTER;
    case SDLK_PAGEUP:
      return taste::BILD_AUF;
    case SDLK_PAGEDOWN:
      return taste::BILD_AB;
    case SDLK_HOME:
      return taste::POS1;
    case SDLK_END:
      return taste::ENDE;
    case SDLK_INSERT:
      return taste::EINFG;
    case SDLK_DELETE:
      return taste::ENTF;
    default:
      break;
  }
  if (taste >= SDLK_F1 && taste <= SDLK_F10) return static_cast<uint8_t>(taste::F1 + (taste - SDLK_F1));
  return 0;
}

// Without NumLock the number pad is the cursor block, as on the PC.
struct Ziffernblock {
  SDL_Keycode ziffer, taste;
};
constexpr Ziffernblock ZIFFERNBLOCK[] = {
    {SDLK_KP_0, SDLK_INSERT}, {SDLK_KP_PERIOD, SDLK_DELETE}, {SDLK_KP_1, SDLK_END},
    {SDLK_KP_2, SDLK_DOWN},   {SDLK_KP_3, SDLK_PAGEDOWN},    {SDLK_KP_4, SDLK_LEFT},
    {SDLK_KP_6, SDLK_RIGHT},  {SDLK_KP_7, SDLK_HOME},        {SDLK_KP_8, SDLK_UP},
    {SDLK_KP_9, SDLK_PAGEUP},
};

SDL_Keycode OhneNumLock(SDL_Keycode taste) {
  for (const Ziffernblock& z : ZIFFERNBLOCK)
    if (z.ziffer == taste) return z.taste;
  return taste;
}

// The message on the terminal is German like the program; SDL's reason follows.
[[noreturn]] void FensterFehlt() {
  throw std::runtime_error(std::string("Das Fenster l\u00e4sst sich nicht \u00f6ffnen (") + SDL_GetError() +
                           ")");
}

}  // namespace

Fenstergroesse ErsteFenstergroesse(int desktop_breite, int desktop_hoehe) {
  constexpr int RAND_BREITE = 40, RAND_HOEHE = 80;  // panels and the window frame
  // The picture's pixels are stretched anyway (350 rows to 480), so the scale
  // need not be whole: nearest-pixel scaling keeps them crisp.
  const double faktor =
      std::max(1.0, std::min(static_cast<double>(desktop_breite - RAND_BREITE) / BILD_BREITE,
                             static_cast<double>(desktop_hoehe - RAND_HOEHE) / ANZEIGE_HOEHE));
  const int hoehe = static_cast<int>(ANZEIGE_HOEHE * faktor) / 3 * 3;  // 4:3 in whole pixels
  return {hoehe / 3 * 4, hoehe};
}

SdlBackend::SdlBackend(bool maus) : maus_da_(maus) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) FensterFehlt();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // crisp pixels
  SDL_DisplayMode modus{};
  Fenstergroesse groesse{BILD_BREITE, ANZEIGE_HOEHE};
  if (SDL_GetDesktopDisplayMode(0, &modus) == 0 && modus.h > 0)
    groesse = ErsteFenstergroesse(modus.w, modus.h);
  fenster_ = SDL_CreateWindow("NACHTBLICK", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, groesse.breite,
                              groesse.hoehe, SDL_WINDOW_RESIZABLE);
  if (!fenster_) FensterFehlt();
  renderer_ = SDL_CreateRenderer(fenster_, -1, 0);
  if (!renderer_) FensterFehlt();
  SDL_RenderSetLogicalSize(renderer_, BILD_BREITE, ANZEIGE_HOEHE);
  textur_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, BILD_BREITE,
                              BILD_HOEHE);
  if (!textur_) FensterFehlt();
  SDL_ShowCursor(maus_da_ ? SDL_DISABLE : SDL_ENABLE);
  SDL_StartTextInput();

  // The speaker: a square wave; without an audio device the program stays silent.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec wunsch{}, erhalten{};
    wunsch.freq = audio_rate_;
    wunsch.format = AUDIO_S16SYS;
    wunsch.channels = 1;
    wunsch.samples = 512;
    wunsch.callback = &SdlBackend::Audio;
    wunsch.userdata = this;
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &wunsch, &erhalten, 0);
    if (audio_) {
      audio_rate_ = erhalten.freq;
      SDL_PauseAudioDevice(audio_, 0);
    }
  }
  start_ = SDL_GetTicks64();
}

SdlBackend::~SdlBackend() {
  if (audio_) SDL_CloseAudioDevice(audio_);
  if (textur_) SDL_DestroyTexture(textur_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (fenster_) SDL_DestroyWindow(fenster_);
  SDL_Quit();
}

void SdlBackend::Audio(void* selbst, Uint8* puffer, int laenge) {
  auto* b = static_cast<SdlBackend*>(selbst);
  auto* werte = reinterpret_cast<int16_t*>(puffer);
  const int hz = b->ton_hz_.load();
  for (int i = 0; i < laenge / 2; ++i) {
    if (hz <= 0) {
      werte[i] = 0;
      continue;
    }
    b->ton_phase_ += static_cast<double>(hz) / b->audio_rate_;
    if (b->ton_phase_ >= 1) b->ton_phase_ -= 1;
    werte[i] = b->ton_phase_ < 0.5 ? 6000 : -6000;
  }
}

void SdlBackend::Ereignis(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      throw ProgrammEnde{0, Halten::Nein};  // closing the window ends the program at once
    case SDL_TEXTINPUT:
      for (char c : Utf8ZuCp437(e.text.text)) tasten_.push_back(static_cast<uint8_t>(c));
      break;
    case SDL_KEYDOWN: {
      // With NumLock the number pad's digits come as text input.
      const SDL_Keycode k = e.key.keysym.mod & KMOD_NUM ? e.key.keysym.sym : OhneNumLock(e.key.keysym.sym);
      const bool strg = e.key.keysym.mod & KMOD_CTRL;
      if (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
        const bool voll = SDL_GetWindowFlags(fenster_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(fenster_, voll ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
        tasten_.push_back(taste::ENTER);
      } else if (k == SDLK_ESCAPE) {
        tasten_.push_back(taste::ESC);
      } else if (k == SDLK_BACKSPACE) {
        tasten_.push_back(taste::RUECK);
      } else if (k == SDLK_TAB) {
        tasten_.push_back(taste::TAB);
      } else if (strg && k >= SDLK_a && k <= SDLK_z) {
        tasten_.push_back(static_cast<uint8_t>(k - SDLK_a + 1));  // Ctrl+C is 3, like any key
      } else if (const uint8_t scan = Scancode(k, strg)) {
        tasten_.push_back(0);
        tasten_.push_back(scan);
      }
      break;
    }
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
      const int y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
      maus_.x = std::clamp(x, 0, BILD_BREITE - 1);
      maus_.y = std::clamp(y * BILD_HOEHE / ANZEIGE_HOEHE, 0, BILD_HOEHE - 1);
      if (e.type == SDL_MOUSEMOTION) break;
      const int knopf = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      const uint8_t bit = static_cast<uint8_t>(1 << knopf);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        maus_.knoepfe |= bit;
      } else {
        maus_.knoepfe &= static_cast<uint8_t>(~bit);
        if (knopf < 2) {
          MausLoslassen& z = knopf == 0 ? links_ : rechts_;
          z.anzahl++;
          z.x = maus_.x;
          z.y = maus_.y;
        }
      }
      break;
    }
    case SDL_WINDOWEVENT:
      Praesentiere(true);
      break;
    default:
      break;
  }
}

void SdlBackend::Ereignisse(int ms) {
  SDL_Event e;
  if (ms > 0 && SDL_WaitEventTimeout(&e, ms)) Ereignis(e);
  while (SDL_PollEvent(&e)) Ereignis(e);
  Praesentiere(false);
}

std::optional<uint8_t> SdlBackend::Taste() {
  if (tasten_.empty()) Ereignisse(0);
  if (tasten_.empty()) return std::nullopt;
  const uint8_t code = tasten_.front();
  tasten_.pop_front();
  return code;
}

void SdlBackend::WarteAufTaste(int ms) { Ereignisse(ms); }

void SdlBackend::TastenVerwerfen() {
  Ereignisse(0);
  tasten_.clear();
}

void SdlBackend::Zeige(const Anzeige& anzeige) {
  anzeige_ = &anzeige;
  Praesentiere(false);
}

void SdlBackend::Praesentiere(bool erzwingen) {
  const uint64_t jetzt = SDL_GetTicks64();
  if (!anzeige_ || (!erzwingen && jetzt - letzte_praesentation_ < BILDABSTAND_MS)) return;
  letzte_praesentation_ = jetzt;
  blinkphase_ = (jetzt / BLINK_MS) % 2 == 0;
  anzeige_->MaleBild(bild_, blinkphase_);
  void* ziel = nullptr;
  int zeilenlaenge = 0;
  if (SDL_LockTexture(textur_, nullptr, &ziel, &zeilenlaenge) == 0) {
    for (int y = 0; y < BILD_HOEHE; ++y) {
      auto* zeile = static_cast<uint8_t*>(ziel) + y * zeilenlaenge;
      for (int x = 0; x < BILD_BREITE; ++x) {
        const Rgb& f = bild_.palette[bild_.bei(x, y) & 0x0F];
        zeile[3 * x] = f.r;
        zeile[3 * x + 1] = f.g;
        zeile[3 * x + 2] = f.b;
      }
    }
    SDL_UnlockTexture(textur_);
  }
  Zeichne();
  SDL_RenderPresent(renderer_);
}

void SdlBackend::Zeichne() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, textur_, nullptr, nullptr);
}

static_assert(sizeof(Rgb) == 3, "RGB24 rows are read straight into Rgb");

SdlBackend::Fensterbild SdlBackend::Fensterinhalt() {
  Fensterbild f;
  if (SDL_GetRendererOutputSize(renderer_, &f.breite, &f.hoehe) != 0) return {};
  Zeichne();
  f.pixel.resize(static_cast<std::size_t>(f.breite) * f.hoehe);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, f.pixel.data(), 3 * f.breite) != 0)
    return {};
  return f;
}

void SdlBackend::Delay(int ms) {
  const uint64_t ende = SDL_GetTicks64() + static_cast<uint64_t>(ms > 0 ? ms : 0);
  for (uint64_t jetzt = SDL_GetTicks64(); jetzt < ende; jetzt = SDL_GetTicks64())
    Ereignisse(static_cast<int>(std::min<uint64_t>(ende - jetzt, 10)));
}

Systemzeit SdlBackend::Uhr() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm z{};
  localtime_r(&jetzt, &z);
  return {z.tm_year + 1900, z.tm_mon + 1, z.tm_mday, z.tm_hour, z.tm_min, z.tm_sec};
}

MausStand SdlBackend::Maus() {
  Ereignisse(0);
  return maus_;
}

MausLoslassen SdlBackend::Loslassen(int knopf) {
  Ereignisse(0);
  MausLoslassen& z = knopf == 0 ? links_ : rechts_;
  const MausLoslassen ergebnis = z;
  z.anzahl = 0;
  return ergebnis;
}

// The picture pixel's centre, through the 4:3 stretch and the window's
// scale and letterbox, in window coordinates.
void SdlBackend::SetzeMaus(int x, int y) {
  maus_.x = x;
  maus_.y = y;
  int fx = 0, fy = 0;
  SDL_RenderLogicalToWindow(renderer_, x + 0.5f, (y + 0.5f) * ANZEIGE_HOEHE / BILD_HOEHE, &fx, &fy);
  SDL_WarpMouseInWindow(fenster_, fx, fy);
}

void SdlBackend::Ende(const Anzeige& anzeige, int, Halten halten) {
  ton_hz_ = 0;
  anzeige_ = &anzeige;
  Praesentiere(true);
  if (halten != Halten::BisTaste) return;
  // Keep the last screen readable until a key or the window is closed.
  tasten_.clear();
  try {
    while (tasten_.empty()) Ereignisse(50);
  } catch (const ProgrammEnde&) {
  }
}

}  // namespace plattform
