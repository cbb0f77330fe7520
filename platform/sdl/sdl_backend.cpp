#include "platform/sdl/sdl_backend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/plattform.h"
#include "platform/tasten.h"

namespace plattform {
namespace {

// The picture is made for a 4:3 monitor: 640 x 350 pixels shown 640 x 480 wide.
constexpr int ANZEIGE_HOEHE = 480;
constexpr uint64_t BLINK_MS = 267;       // PC text blink: about 1.9 Hz
constexpr uint64_t BILDABSTAND_MS = 15;  // at most about 60 pictures a second
constexpr int WARTEN_MS = 1000;          // longest sleep; events and the blink phase wake it earlier
constexpr uint64_t NACHSEHEN_MS = 10;    // between two looks for events where SDL cannot sleep in its wait

// The video drivers whose event wait sleeps until an event; on the others
// SDL's wait looks for events every millisecond.
bool SchlaeftImWarten(std::string_view treiber) { return treiber == "x11" || treiber == "wayland"; }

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
    {SDLK_KP_0, SDLK_INSERT},   {SDLK_KP_PERIOD, SDLK_DELETE}, {SDLK_KP_1, SDLK_END},   {SDLK_KP_2, SDLK_DOWN},
    {SDLK_KP_3, SDLK_PAGEDOWN}, {SDLK_KP_4, SDLK_LEFT},        {SDLK_KP_6, SDLK_RIGHT}, {SDLK_KP_7, SDLK_HOME},
    {SDLK_KP_8, SDLK_UP},       {SDLK_KP_9, SDLK_PAGEUP},
};

SDL_Keycode OhneNumLock(SDL_Keycode taste) {
  for (const Ziffernblock& z : ZIFFERNBLOCK)
    if (z.ziffer == taste) return z.taste;
  return taste;
}

// The message on the terminal is German like the program; SDL's reason follows.
[[noreturn]] void FensterFehlt() {
  throw std::runtime_error(std::string("Das Fenster l\u00e4sst sich nicht \u00f6ffnen (") + SDL_GetError() + ")");
}

// While SDL looks for a display and a sound device, the libraries behind it
// (X11, Wayland, ALSA) write their own diagnostics to stderr; SDL_GetError
// has the reason that matters. Standard error goes to /dev/null meanwhile.
class OhneFehlerausgabe {
 public:
  OhneFehlerausgabe() : gerettet_(dup(STDERR_FILENO)) {
    const int nichts = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nichts >= 0) {
      dup2(nichts, STDERR_FILENO);
      close(nichts);
    }
  }
  ~OhneFehlerausgabe() {
    if (gerettet_ < 0) return;
    dup2(gerettet_, STDERR_FILENO);
    close(gerettet_);
  }
  OhneFehlerausgabe(const OhneFehlerausgabe&) = delete;
  OhneFehlerausgabe& operator=(const OhneFehlerausgabe&) = delete;

 private:
  int gerettet_;
};

// SDL's stand-ins without a screen; a run only uses them when it asks for them.
bool OhneBildschirm(std::string_view treiber) { return treiber == "offscreen" || treiber == "dummy"; }

// Why no display could be reached, in the words of the variables that name one.
std::string OhneBildschirmGrund() {
  std::string grund;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* wert = std::getenv(name); wert && *wert)
      grund += (grund.empty() ? "" : ", ") + std::string(name) + "=" + wert + " antwortet nicht";
  return grund.empty() ? "weder DISPLAY noch WAYLAND_DISPLAY gesetzt" : grund;
}

// The picture pixel under the centre of window pixel `fenster` of `n` window
// pixels that show `bild` picture pixels.
int BildPixel(int fenster, int n, int bild) { return n > 0 ? (2 * fenster + 1) * bild / (2 * n) : 0; }

// The first window pixel whose centre lies in picture pixel `bildpixel` or after.
int ErstesFensterPixel(int bildpixel, int n, int bild) {
  return std::max(0, (2 * bildpixel * n - bild + 2 * bild - 1) / (2 * bild));
}

}  // namespace

SdlSitzung::SdlSitzung() {
  const OhneFehlerausgabe still;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    SDL_Quit();
    throw KeinBildschirm(OhneBildschirmGrund());
  }
  const char* treiber = SDL_GetCurrentVideoDriver();
  if (!std::getenv("SDL_VIDEODRIVER") && (!treiber || OhneBildschirm(treiber))) {
    SDL_Quit();
    throw KeinBildschirm(OhneBildschirmGrund());
  }
}

Fenstergroesse ErsteFenstergroesse(int desktop_breite, int desktop_hoehe) {
  constexpr int RAND_BREITE = 40, RAND_HOEHE = 80;  // panels and the window frame
  // The picture's pixels are stretched anyway (350 rows to 480), so the scale
  // need not be whole: nearest-pixel scaling keeps them crisp.
  const double faktor = std::max(1.0, std::min(static_cast<double>(desktop_breite - RAND_BREITE) / BILD_BREITE,
                                               static_cast<double>(desktop_hoehe - RAND_HOEHE) / ANZEIGE_HOEHE));
  const int hoehe = static_cast<int>(ANZEIGE_HOEHE * faktor) / 3 * 3;  // 4:3 in whole pixels
  return {hoehe / 3 * 4, hoehe};
}

SdlBackend::SdlBackend(bool maus) : maus_da_(maus) {
  // The window's own surface, not a texture behind it: only the rows that
  // changed go to the screen, and nothing scales them a second time.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_DisplayMode modus{};
  Fenstergroesse groesse{BILD_BREITE, ANZEIGE_HOEHE};
  if (SDL_GetDesktopDisplayMode(0, &modus) == 0 && modus.h > 0) groesse = ErsteFenstergroesse(modus.w, modus.h);
  fenster_.reset(SDL_CreateWindow("NACHTBLICK", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, groesse.breite,
                                  groesse.hoehe, SDL_WINDOW_RESIZABLE));
  if (!fenster_) FensterFehlt();
  // Smaller than the picture's 640 x 480, scaling would drop pixel columns
  // and break the letters.
  SDL_SetWindowMinimumSize(fenster_.get(), BILD_BREITE, ANZEIGE_HOEHE);
  if (!SDL_GetWindowSurface(fenster_.get())) FensterFehlt();
  const char* treiber = SDL_GetCurrentVideoDriver();
  schlaeft_im_warten_ = treiber && SchlaeftImWarten(treiber);
  SDL_ShowCursor(maus_da_ ? SDL_DISABLE : SDL_ENABLE);
  SDL_StartTextInput();
  OeffneTon();
  start_ = SDL_GetTicks64();
}

// The speaker: a square wave; without an audio device the program stays silent.
void SdlBackend::OeffneTon() {
  const OhneFehlerausgabe still;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wunsch{}, erhalten{};
  wunsch.freq = audio_rate_;
  wunsch.format = AUDIO_S16SYS;
  wunsch.channels = 1;
  wunsch.samples = 512;
  wunsch.callback = &SdlBackend::Audio;
  wunsch.userdata = this;
  audio_ = AudioGeraet(SDL_OpenAudioDevice(nullptr, 0, &wunsch, &erhalten, 0));
  if (!audio_.id()) return;
  audio_rate_ = erhalten.freq;
  SDL_PauseAudioDevice(audio_.id(), 0);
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
        VollbildUmschalten();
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
      maus_.Bewegt(std::clamp(BildPixel(x - platz_.x, platz_.breite, BILD_BREITE), 0, BILD_BREITE - 1),
                   std::clamp(BildPixel(y - platz_.y, platz_.hoehe, BILD_HOEHE), 0, BILD_HOEHE - 1));
      geaendert_ = true;  // the pointer moves with it
      if (e.type == SDL_MOUSEMOTION) break;
      const int knopf = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        maus_.Gedrueckt(knopf);
      else
        maus_.Losgelassen(knopf);
      break;
    }
    case SDL_WINDOWEVENT:
      // A window manager that ignores the minimum size (or none at all) gets it again.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
          (e.window.data1 < BILD_BREITE || e.window.data2 < ANZEIGE_HOEHE))
        SDL_SetWindowSize(fenster_.get(), std::max(e.window.data1, BILD_BREITE),
                          std::max(e.window.data2, ANZEIGE_HOEHE));
      Praesentiere(true);
      break;
    default:
      break;
  }
}

// SDL takes the screen's size for the window's as soon as it asks for the
// whole screen; without a window manager nobody acts on that request, and
// the picture, scaled for the screen, was cut at the window's edges. So the
// window first covers the screen itself, and on the way back gets its place
// and size from before again (a window manager restores them just the same).
void SdlBackend::VollbildUmschalten() {
  SDL_Window* f = fenster_.get();
  if (SDL_GetWindowFlags(f) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
    SDL_SetWindowFullscreen(f, 0);
    SDL_SetWindowSize(f, vor_vollbild_.w, vor_vollbild_.h);
    SDL_SetWindowPosition(f, vor_vollbild_.x, vor_vollbild_.y);
  } else {
    SDL_Rect schirm{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(f), 0), &schirm) != 0) return;
    SDL_GetWindowPosition(f, &vor_vollbild_.x, &vor_vollbild_.y);
    SDL_GetWindowSize(f, &vor_vollbild_.w, &vor_vollbild_.h);
    SDL_SetWindowPosition(f, schirm.x, schirm.y);
    SDL_SetWindowSize(f, schirm.w, schirm.h);
    SDL_SetWindowFullscreen(f, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  Praesentiere(true);
}

bool SdlBackend::Abholen() {
  SDL_Event e;
  bool etwas = false;
  for (; SDL_PollEvent(&e); etwas = true) Ereignis(e);
  return etwas;
}

int SdlBackend::BisZurNaechstenAenderung() const {
  const uint64_t jetzt = SDL_GetTicks64();
  uint64_t bis = BLINK_MS - jetzt % BLINK_MS;
  if (ausstehend_) {
    const uint64_t frei = letzte_praesentation_ + BILDABSTAND_MS;
    bis = std::min(bis, frei > jetzt ? frei - jetzt : 0);
  }
  return static_cast<int>(bis);
}

// Sleeps in SDL's event wait: a key, the mouse or the window wakes it, and
// so do the next blink phase and a picture that waited for its turn.
void SdlBackend::Ereignisse(int ms) {
  SDL_Event e;
  const int warten = std::min(ms, BisZurNaechstenAenderung());
  if (warten > 0 && schlaeft_im_warten_) {
    if (SDL_WaitEventTimeout(&e, warten)) Ereignis(e);
  } else if (warten > 0) {
    for (const uint64_t ende = SDL_GetTicks64() + static_cast<uint64_t>(warten); SDL_GetTicks64() < ende;) {
      if (Abholen()) break;
      SDL_Delay(static_cast<Uint32>(std::min<uint64_t>(NACHSEHEN_MS, ende - SDL_GetTicks64())));
    }
  }
  Abholen();
  Praesentiere(false);
}

std::optional<uint8_t> SdlBackend::Taste() {
  if (tasten_.empty()) Abholen();
  if (tasten_.empty()) return std::nullopt;
  const uint8_t code = tasten_.front();
  tasten_.pop_front();
  return code;
}

void SdlBackend::WarteAufTaste(int ms) { Ereignisse(ms); }

// Every event wakes it, so the loop's look at the keys and the mouse comes
// when there is something to see; the pause asked for does not matter here.
void SdlBackend::Ruhen(int) { Ereignisse(WARTEN_MS); }

void SdlBackend::TastenVerwerfen() {
  Abholen();
  tasten_.clear();
}

void SdlBackend::Zeige(const Anzeige& anzeige) {
  anzeige_ = &anzeige;
  geaendert_ = true;
  Praesentiere(false);
}

// Draws the picture when the core may have changed it (Zeige, the mouse) or
// the blink phase turned, and presents it when it differs from the one shown
// (always when the window needs it again); at most one picture per BILDABSTAND_MS.
void SdlBackend::Praesentiere(bool erzwingen) {
  const uint64_t jetzt = SDL_GetTicks64();
  const bool phase = (jetzt / BLINK_MS) % 2 == 0;
  if (!anzeige_ || (!erzwingen && !geaendert_ && phase == gezeigte_phase_)) return;
  ausstehend_ = !erzwingen && jetzt - letzte_praesentation_ < BILDABSTAND_MS;
  if (ausstehend_) return;
  anzeige_->MaleBild(neues_bild_, phase);
  geaendert_ = false;
  gezeigte_phase_ = phase;
  // Only the rows that changed go into the window (a blinking field is a few rows).
  const Zeilenbereich zeilen = erzwingen ? Zeilenbereich{0, BILD_HOEHE} : GeaenderteZeilen(neues_bild_, bild_);
  if (zeilen.von == zeilen.bis) return;
  bild_ = neues_bild_;
  letzte_praesentation_ = jetzt;
  ++praesentationen_;
  Zeichne(erzwingen, zeilen.von, zeilen.bis - 1);
}

// The picture's place in the window: 4:3, as large as fits, centred.
SdlBackend::Platz SdlBackend::PlatzIn(int breite, int hoehe) {
  Platz p{0, 0, breite, breite * 3 / 4};
  if (p.hoehe > hoehe) p = {0, 0, hoehe * 4 / 3, hoehe};
  p.x = (breite - p.breite) / 2;
  p.y = (hoehe - p.hoehe) / 2;
  return p;
}

// Rows `erste` to `letzte` of the picture into the window surface, scaled to
// the nearest pixel, and only that band to the screen; `ganz` draws the
// borders and everything (after a change of the window). Every window row and
// column shows the picture pixel it lies in; at 640 x 480 and more each
// picture column keeps at least one window column.
void SdlBackend::Zeichne(bool ganz, int erste, int letzte) {
  SDL_Surface* flaeche = SDL_GetWindowSurface(fenster_.get());
  if (!flaeche) return;
  if (flaeche->w != flaeche_breite_ || flaeche->h != flaeche_hoehe_) {
    flaeche_breite_ = flaeche->w;
    flaeche_hoehe_ = flaeche->h;
    platz_ = PlatzIn(flaeche->w, flaeche->h);
    spalten_.clear();
    for (int zx = 0; zx < platz_.breite; ++zx) spalten_.push_back(BildPixel(zx, platz_.breite, BILD_BREITE));
    ganz = true;
  }
  if (ganz) {
    SDL_FillRect(flaeche, nullptr, SDL_MapRGB(flaeche->format, 0, 0, 0));
    erste = 0;
    letzte = BILD_HOEHE - 1;
  }
  if (platz_.breite <= 0 || platz_.hoehe <= 0) return;
  std::array<Uint32, 16> farben{};
  for (std::size_t i = 0; i < farben.size(); ++i)
    farben[i] = SDL_MapRGB(flaeche->format, bild_.palette[i].r, bild_.palette[i].g, bild_.palette[i].b);
  // Read once: the copies below write through a byte pointer, which could alias the format.
  const std::size_t tiefe = flaeche->format->BytesPerPixel;
  // Window rows whose picture row lies from erste to letzte.
  const int von = ErstesFensterPixel(erste, platz_.hoehe, BILD_HOEHE);
  const int bis = ErstesFensterPixel(letzte + 1, platz_.hoehe, BILD_HOEHE);
  if (SDL_MUSTLOCK(flaeche)) SDL_LockSurface(flaeche);
  for (int zy = von; zy < bis; ++zy) {
    const uint8_t* quelle = &bild_.bei(0, BildPixel(zy, platz_.hoehe, BILD_HOEHE));
    auto* ziel = static_cast<uint8_t*>(flaeche->pixels) + std::ptrdiff_t{platz_.y + zy} * flaeche->pitch +
                 static_cast<std::size_t>(platz_.x) * tiefe;
    for (const int spalte : spalten_) {
      std::memcpy(ziel, &farben[quelle[spalte] & 0x0Fu], tiefe);  // little-endian
      ziel += tiefe;
    }
  }
  if (SDL_MUSTLOCK(flaeche)) SDL_UnlockSurface(flaeche);
  if (ganz) {
    SDL_UpdateWindowSurface(fenster_.get());
  } else {
    const SDL_Rect streifen{platz_.x, platz_.y + von, platz_.breite, bis - von};
    SDL_UpdateWindowSurfaceRects(fenster_.get(), &streifen, 1);
  }
}

SdlBackend::Fensterbild SdlBackend::Fensterinhalt() {
  Fensterbild f;
  SDL_Surface* flaeche = SDL_GetWindowSurface(fenster_.get());
  if (!flaeche) return {};
  f.breite = flaeche->w;
  f.hoehe = flaeche->h;
  const std::size_t tiefe = flaeche->format->BytesPerPixel;
  if (SDL_MUSTLOCK(flaeche)) SDL_LockSurface(flaeche);
  for (int y = 0; y < f.hoehe; ++y)
    for (int x = 0; x < f.breite; ++x) {
      Uint32 wert = 0;
      std::memcpy(&wert,
                  static_cast<const uint8_t*>(flaeche->pixels) + std::ptrdiff_t{y} * flaeche->pitch +
                      static_cast<std::size_t>(x) * tiefe,
                  tiefe);
      Rgb rgb{};
      SDL_GetRGB(wert, flaeche->format, &rgb.r, &rgb.g, &rgb.b);
      f.pixel.push_back(rgb);
    }
  if (SDL_MUSTLOCK(flaeche)) SDL_UnlockSurface(flaeche);
  return f;
}

Fenstergroesse SdlBackend::GroesseSetzen(int breite, int hoehe) {
  SDL_SetWindowSize(fenster_.get(), breite, hoehe);
  Ereignisse(0);
  Fenstergroesse g{};
  SDL_GetWindowSize(fenster_.get(), &g.breite, &g.hoehe);
  return g;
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
  Abholen();
  return maus_.Stand();
}

MausLoslassen SdlBackend::Loslassen(int knopf) {
  Abholen();
  return maus_.Abholen(knopf);
}

// The picture pixel's centre, through the 4:3 stretch and the window's
// scale and letterbox, in window coordinates.
void SdlBackend::SetzeMaus(int x, int y) {
  maus_.Bewegt(x, y);
  SDL_WarpMouseInWindow(fenster_.get(), platz_.x + (2 * x + 1) * platz_.breite / (2 * BILD_BREITE),
                        platz_.y + (2 * y + 1) * platz_.hoehe / (2 * BILD_HOEHE));
}

void SdlBackend::Ende(const Anzeige& anzeige, int, Halten halten) {
  ton_hz_ = 0;
  anzeige_ = &anzeige;
  Praesentiere(true);
  if (!BisTasteHalten(halten)) return;
  // Keep the last screen readable until a key or the window is closed.
  tasten_.clear();
  try {
    while (tasten_.empty()) Ereignisse(WARTEN_MS);
  } catch (const ProgrammEnde&) {
  }
}

}  // namespace plattform
