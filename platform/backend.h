#pragma once
// The device behind the program: a real SDL window or the headless twin.
// Both are equals; the core hands them finished pictures and asks them for
// keys, mouse, time and sound. Chosen once, in start.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bild.h"

namespace plattform {

class Konsole;

// What the backend may look at when it presents or records the screen.
class Anzeige {
 public:
  virtual ~Anzeige() = default;
  virtual bool GrafikAn() const = 0;
  virtual const Konsole& TextSchirm() const = 0;
  // The picture as shown now: text through the font or the visible graphics page.
  virtual void MaleBild(Bild& bild, bool blinkphase) const = 0;
  // The picture carries the program's own mouse pointer (graphics screens).
  virtual bool ZeigerGemalt() const = 0;
  // The program reads a line of text (ReadLn), not single keys.
  virtual bool LiestZeile() const = 0;
};

struct Systemzeit {
  int jahr, monat, tag, stunde, minute, sekunde;
};

// The programs' range of years, historical numbering (4713 BC is -4713).
inline constexpr int16_t ERSTES_JAHR = -4713, LETZTES_JAHR = 30000;

struct MausStand {
  int x = 0, y = 0;     // screen pixel of the pointer
  uint8_t knoepfe = 0;  // bit 0 left, bit 1 right, bit 2 middle
};

struct MausLoslassen {
  int anzahl = 0;    // releases since the last question
  int x = 0, y = 0;  // pointer at the last release
};

// How the program ends with its last screen: it stays not at all or until a
// key; or the screen is the message that says why the program ends, which the
// headless backend also writes to stderr for the script that ran it. The
// message stays until a key, unless that key was read already (GeleseneMeldung).
enum class Halten { Nein, BisTaste, Meldung, GeleseneMeldung };
constexpr bool BisTasteHalten(Halten h) { return h == Halten::BisTaste || h == Halten::Meldung; }
constexpr bool IstMeldung(Halten h) { return h == Halten::Meldung || h == Halten::GeleseneMeldung; }

class Backend {
 public:
  virtual ~Backend() = default;

  // Next byte of the key stream without waiting (an extended key is 0 and its
  // scan code, two bytes), or nothing when no key is waiting.
  virtual std::optional<uint8_t> Taste() = 0;
  // Nothing is waiting and the program wants a key: sleep until an event or
  // `ms` pass. The headless backend ends the program here when its keys are used up.
  virtual void WarteAufTaste(int ms) = 0;
  // The program polls without blocking: headless time moves on a little.
  virtual void Abgefragt() = 0;
  virtual void TastenVerwerfen() = 0;

  // The screen has changed; present it (SDL) or remember it for snapshots.
  virtual void Zeige(const Anzeige& anzeige) = 0;

  virtual void Ton(int hz) = 0;
  virtual void TonAus() = 0;
  virtual void Delay(int ms) = 0;
  // A wait loop of a view has nothing to do until the next key or mouse
  // event. Where nothing can wake it (headless) it waits `ms`.
  virtual void Ruhen(int ms) { Delay(ms); }
  virtual uint64_t Millisekunden() = 0;  // program time since start
  virtual Systemzeit Uhr() = 0;

  virtual bool MausVorhanden() = 0;
  virtual MausStand Maus() = 0;
  // Releases of button `knopf` (0 left, 1 right) since the previous call.
  virtual MausLoslassen Loslassen(int knopf) = 0;
  virtual void SetzeMaus(int x, int y) = 0;

  virtual bool MitFenster() const = 0;
  // The program runs in the browser's page: the page starts nb4 after setup
  // itself, and a print is a download.
  virtual bool InDerSeite() const { return false; }
  // A parameter of the page's address (UTF-8), empty when it has none and
  // outside the page.
  virtual std::string Adressangabe(std::string_view) const { return {}; }
  // The view now on the screen, by its name (the page's tab shows it).
  virtual void AnsichtNennen(std::string_view) {}
  // The program ends: headless writes ende.*; the window keeps the last
  // screen until a key or closing when `halten` asks for it.
  virtual void Ende(const Anzeige& anzeige, int code, Halten halten) = 0;
};

}  // namespace plattform
