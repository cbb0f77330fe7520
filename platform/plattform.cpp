#include "platform/plattform.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace plattform {

Plattform::Plattform(std::unique_ptr<Backend> backend, std::unique_ptr<Drucker> drucker)
    : grafik(text),
      maus(*backend),
      backend_(std::move(backend)),
      drucker_(drucker ? std::move(drucker) : KeinDrucker()) {}

void Plattform::Auffrischen() { backend_->Zeige(*this); }

uint8_t Plattform::TasteHolen() {
  if (!vorgemerkt_.empty()) {
    const uint8_t taste = vorgemerkt_.front();
    vorgemerkt_.pop_front();
    return taste;
  }
  // The backend wakes before this for every event and keeps what it shows up
  // to date meanwhile (the blink phase, the mouse pointer); waiting costs no
  // processor time.
  constexpr int WARTEN_MS = 1000;
  Auffrischen();
  for (;;) {
    if (auto taste = backend_->Taste()) return *taste;
    backend_->WarteAufTaste(WARTEN_MS);
  }
}

uint8_t Plattform::ReadKey() {
  constexpr uint8_t STRG_C = 3;
  constexpr int ABBRUCH = 0;  // both programs end with 0 on every path but a run-time error
  const uint8_t taste = TasteHolen();
  if (taste == STRG_C && check_break_ && !scancode_folgt_) {
    text.Write("^C");
    Halt(ABBRUCH);
  }
  scancode_folgt_ = taste == 0 && !scancode_folgt_;
  return taste;
}

bool Plattform::KeyPressed() {
  Auffrischen();
  backend_->Abgefragt();
  if (vorgemerkt_.empty())
    if (auto taste = backend_->Taste()) vorgemerkt_.push_back(*taste);
  return !vorgemerkt_.empty();
}

void Plattform::TastaturpufferLeeren() {
  // The scan code after a 0 already read is part of a key pressed before:
  // it goes with the rest, in every backend.
  if (scancode_folgt_ && vorgemerkt_.empty()) backend_->Taste();
  scancode_folgt_ = false;
  vorgemerkt_.clear();
  backend_->TastenVerwerfen();
}

std::string Plattform::ReadLn() {
  // Cleared however the line ends, also by Ctrl+C's Halt.
  struct Zeilenmodus {
    bool& an;
    explicit Zeilenmodus(bool& flag) : an(flag) { an = true; }
    ~Zeilenmodus() { an = false; }
    Zeilenmodus(const Zeilenmodus&) = delete;
    Zeilenmodus& operator=(const Zeilenmodus&) = delete;
  } zeilenmodus(liest_zeile_);
  std::string zeile;
  for (;;) {
    const uint8_t taste = ReadKey();
    if (taste == 0) {  // extended keys do not edit a line
      ReadKey();
      continue;
    }
    if (taste == 13) break;
    if (taste == 8) {
      if (!zeile.empty()) {
        zeile.pop_back();
        text.Write("\b \b");
      }
      continue;
    }
    if (taste < 32 || zeile.size() >= 126) continue;
    zeile += static_cast<char>(taste);
    text.Write(static_cast<char>(taste));
  }
  text.WriteLn();
  return zeile;
}

void Plattform::Sound(int hz) { backend_->Ton(hz); }
void Plattform::NoSound() { backend_->TonAus(); }

void Plattform::Delay(int ms) {
  Auffrischen();
  backend_->Delay(ms);
}

void Plattform::Ruhen(int ms) {
  Auffrischen();
  backend_->Ruhen(ms);
}

uint64_t Plattform::Millisekunden() { return backend_->Millisekunden(); }
Systemzeit Plattform::Jetzt() { return backend_->Uhr(); }

void Plattform::Randomize() {
  const Systemzeit z = Jetzt();
  const int hundertstel = ((z.stunde * 60 + z.minute) * 60 + z.sekunde) * 100;
  RandSeed(static_cast<uint32_t>(hundertstel) + static_cast<uint32_t>(Millisekunden() % 100));
}

// The linear congruential generator of the PC's Pascal run-time.
int Plattform::Random(int n) {
  zufall_ = zufall_ * 134775813u + 1u;
  if (n <= 0) return 0;
  return static_cast<int>((static_cast<uint64_t>(zufall_) * static_cast<uint32_t>(n)) >> 32);
}

uint8_t Plattform::DruckerStatus() {
  constexpr uint8_t BEREIT = 0x90, BESCHAEFTIGT = 0x10;
  return drucker_->Bereit() ? BEREIT : BESCHAEFTIGT;
}

bool Plattform::Drucken() {
  Bild bild;
  grafik.Male(bild);
  return drucker_->Drucke(bild, Jetzt());
}

std::string Plattform::DateiImOrdner(std::string_view name, const std::string& ordner) const {
  const auto klein = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  const auto im_ordner = [&](const std::string& datei) {
    return ordner == "." ? datei : (std::filesystem::path(ordner) / datei).string();
  };
  const std::string gesucht = klein(std::string(name));
  std::error_code fehler;
  for (const auto& eintrag : std::filesystem::directory_iterator(ordner, fehler)) {
    const std::string datei = eintrag.path().filename().string();
    if (klein(datei) == gesucht) return im_ordner(datei);
  }
  return im_ordner(std::string(name));
}

void Plattform::Halt(int code, Halten halten) {
  NoSound();
  throw ProgrammEnde{code, halten};
}

int Laufen(Plattform& p, const Programm& programm, const std::vector<std::string>& argumente) {
  int code = 0;
  Halten halten = Halten::Nein;
  try {
    programm(p, argumente);
  } catch (const ProgrammEnde& ende) {
    code = ende.code;
    halten = ende.halten;
  }
  p.NoSound();
  p.Geraet().Ende(p, code, halten);
  return code;
}

bool Plattform::GrafikAn() const { return grafik.Aktiv(); }

void Plattform::MaleBild(Bild& bild, bool blinkphase) const {
  if (grafik.Aktiv()) {
    grafik.Male(bild);
    maus.Male(bild);  // the graphics pointer, on the picture only
  } else {
    text.Male(bild, blinkphase);
  }
}

}  // namespace plattform
