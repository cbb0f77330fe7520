#pragma once
// The one door to the outside for both programs: text console, graphics
// screen, keyboard, mouse, speaker, clock, random numbers and files.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/dateisystem.h"
#include "platform/drucker.h"
#include "platform/grafik.h"
#include "platform/konsole.h"
#include "platform/laufzeit.h"
#include "platform/maus.h"

namespace plattform {

// Thrown by Halt and caught by Ausfuehren: ends the program with `code`.
struct ProgrammEnde {
  int code;
  Halten halten;
};

class Plattform final : public Anzeige {
 public:
  // Without a printer it is never ready (the programs always name one).
  explicit Plattform(std::unique_ptr<Backend> backend, std::unique_ptr<Drucker> drucker = nullptr);

  Konsole text;
  Grafik grafik;
  Laufzeit laufzeit;
  Maustreiber maus;

  // Keyboard. ReadKey waits, without echo; an extended key gives 0, then its scan code.
  uint8_t ReadKey();
  bool KeyPressed();
  void TastaturpufferLeeren();  // keys typed ahead are dropped
  // While Ctrl-Break checking is on, Ctrl+C (the window's Ctrl-Break) read as
  // a key breaks the program off ("^C", exit code 0); while it
  // is off, Ctrl+C is the key 3 like any other.
  void CheckBreak(bool an) { check_break_ = an; }
  bool CheckBreakAn() const { return check_break_; }
  // A line typed with editing (Backspace), echoed at the cursor; Enter ends it
  // and moves to the next row. cp437.
  std::string ReadLn();

  // Speaker and time.
  void Sound(int hz);
  void NoSound();
  void Delay(int ms);
  // Between two looks of a wait loop at the keys and the mouse: the window
  // sleeps until the next event, the blink phase or a picture due; headless
  // time moves on `ms`.
  void Ruhen(int ms);
  uint64_t Millisekunden();
  Systemzeit Jetzt();

  // Seeded pseudo-random numbers, the same sequence for the same seed.
  void RandSeed(uint32_t seed) { zufall_ = seed; }
  void Randomize();   // seed from the clock
  int Random(int n);  // 0 <= result < n

  // The printer's status byte in the PC's bits: 0x90 (not busy, selected)
  // when the print destination takes a print now, else 0x10 (busy).
  uint8_t DruckerStatus();
  // Prints the visible graphics page as the screen shows it (without the
  // mouse pointer) at the clock's time; false when nothing was printed.
  bool Drucken();

  // A file of the current folder (or of `ordner`) whose name matches `name`
  // ignoring case; `name` itself when there is none. Outside the current
  // folder the result is the path with the folder in front.
  std::string DateiImOrdner(std::string_view name, const std::string& ordner = ".") const;
  // Writing files; a test may put another in its place.
  Dateisystem& Dateien() { return *dateisystem_; }
  void DateisystemSetzen(std::unique_ptr<Dateisystem> d) { dateisystem_ = std::move(d); }

  // Presents the current screen (called by every wait).
  void Auffrischen();
  Backend& Geraet() { return *backend_; }
  bool MitFenster() const { return backend_->MitFenster(); }
  bool InDerSeite() const { return backend_->InDerSeite(); }
  std::string Adressangabe(std::string_view name) const { return backend_->Adressangabe(name); }
  void AnsichtNennen(std::string_view name) { backend_->AnsichtNennen(name); }

  [[noreturn]] void Halt(int code, Halten halten = Halten::Nein);

  // Anzeige
  bool GrafikAn() const override;
  const Konsole& TextSchirm() const override { return text; }
  void MaleBild(Bild& bild, bool blinkphase) const override;
  bool ZeigerGemalt() const override { return grafik.Aktiv() && maus.Sichtbar(); }
  bool LiestZeile() const override { return liest_zeile_; }

 private:
  uint8_t TasteHolen();  // the next key byte, waiting for it

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Drucker> drucker_;
  std::unique_ptr<Dateisystem> dateisystem_ = std::make_unique<Dateisystem>();
  std::deque<uint8_t> vorgemerkt_;  // key bytes seen by KeyPressed, not yet read
  bool scancode_folgt_ = false;     // ReadKey gave the 0 of an extended key
  bool check_break_ = true;
  bool liest_zeile_ = false;  // inside ReadLn
  uint32_t zufall_ = 0;
};

// What the usage text says about a program beyond the platform's options:
// its purpose and its own arguments, which Ausfuehren passes through (an own
// option beginning with "-" is one that a line of `eigene` names alone).
struct Aufruf {
  struct Zeile {
    std::string_view links, hilfe;  // the argument, what it does
  };
  std::string_view zweck;
  std::string_view argumente;  // after "[OPTION ...]" in the first line
  std::vector<Zeile> eigene;
  // Whether the program takes the options of the mouse (--ohne-maus, --maus)
  // and of the printer (--drucker); a program without graphical views does not.
  bool maus_und_drucker = true;
};

// "NACHTBLICK 4.1" with the build's version and commit, for --version.
std::string Versionszeile();

// Parses and removes the platform's own options (the window's, the headless
// mode's, --drucker, --hilfe and --version, as far as `aufruf` takes them;
// an unknown one beginning with "-"
// ends with the usage text and exit code 2), builds the chosen backend, runs
// `programm` with the remaining arguments and returns its exit code. Without
// a reachable display it ends at once with exit code 1.
using Programm = std::function<void(Plattform&, const std::vector<std::string>& argumente)>;
int Ausfuehren(int argc, char** argv, const Programm& programm, const Aufruf& aufruf = {});

// Runs `programm` on `p` with `argumente` to its end, which the backend then
// shows; returns the exit code.
int Laufen(Plattform& p, const Programm& programm, const std::vector<std::string>& argumente);

}  // namespace plattform
