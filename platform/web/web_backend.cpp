#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/cp437.h"
#include "platform/dateisystem.h"
#include "platform/drucker.h"
#include "platform/konsole.h"
#include "platform/png.h"
#include "platform/tasten.h"

// The page's side (bibliothek.js). Waits and the write-through to IndexedDB
// yield to the browser and resume through ASYNCIFY.
extern "C" {
void nb_warten(int ms, int auf_eingabe);
int nb_taste(char* puffer, int laenge);
void nb_tasten_verwerfen();
void nb_maus(int* werte);
void nb_maus_setzen(int x, int y);
void nb_zeige(const uint32_t* rgba, int von, int bis);
void nb_ton(int hz);
void nb_uhr(int* werte);
int nb_setup_verlangt();
int nb_sichern();
void nb_download(const uint8_t* daten, int laenge, const char* name);
void nb_beendet();
void nb_schirm(int grafik, int zeiger, int zeile, const char* text);
int nb_adresse(const char* name, char* puffer, int laenge);
void nb_ansicht(const char* name);
}

namespace plattform {
namespace {

constexpr double BLINK_MS = 267;       // PC text blink: about 1.9 Hz
constexpr double BILDABSTAND_MS = 15;  // a busy program gives the browser its turn this often
constexpr std::size_t LAENGSTER_NAME = 64;

// Named keys that arrive as 0 and a scan code.
const std::map<std::string, uint8_t>& Scancodes() {
  static const std::map<std::string, uint8_t> codes = [] {
    std::map<std::string, uint8_t> m = {{"ArrowLeft", taste::LINKS}, {"ArrowRight", taste::RECHTS},
                                        {"ArrowUp", taste::HOCH},    {"ArrowDown", taste::RUNTER},
                                        {"PageUp", taste::BILD_AUF}, {"PageDown", taste::BILD_AB},
                                        {"Home", taste::POS1},       {"End", taste::ENDE},
                                        {"Insert", taste::EINFG},    {"Delete", taste::ENTF}};
    for (int f = 1; f <= 10; ++f) m["F" + std::to_string(f)] = static_cast<uint8_t>(taste::F1 + f - 1);
    return m;
  }();
  return codes;
}

// Named keys that are one byte.
const std::map<std::string, uint8_t>& Steuertasten() {
  static const std::map<std::string, uint8_t> codes = {
      {"Enter", taste::ENTER}, {"Escape", taste::ESC}, {"Backspace", taste::RUECK}, {"Tab", taste::TAB}};
  return codes;
}

bool EinZeichen(const std::string& utf8) {
  std::size_t zeichen = 0;
  for (const char c : utf8) zeichen += (static_cast<uint8_t>(c) & 0xC0) != 0x80;  // not a continuation byte
  return zeichen == 1;
}

// Rows [von, bis) of the picture as the canvas takes them: RGBA bytes, red first.
void NachRgba(const Bild& bild, int von, int bis, std::vector<uint32_t>& rgba) {
  std::array<uint32_t, 16> farben{};
  for (std::size_t i = 0; i < farben.size(); ++i)
    farben[i] = 0xFF000000u | static_cast<uint32_t>(bild.palette[i].b) << 16 |
                static_cast<uint32_t>(bild.palette[i].g) << 8 | bild.palette[i].r;  // little-endian
  rgba.resize(bild.pixel.size());
  for (std::size_t i = std::size_t(von) * BILD_BREITE; i < std::size_t(bis) * BILD_BREITE; ++i)
    rgba[i] = farben[bild.pixel[i] & 0x0F];
}

// The bytes of the file `pfad`; nothing when there is none.
std::optional<std::string> Inhalt(const std::string& pfad) {
  const int datei = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (datei < 0) return std::nullopt;
  std::string inhalt;
  char puffer[4096];
  for (ssize_t n; (n = ::read(datei, puffer, sizeof puffer)) > 0;) inhalt.append(puffer, static_cast<std::size_t>(n));
  ::close(datei);
  return inhalt;
}

// The file system of the page: the working folder is in memory and in
// IndexedDB, and a file reaches IndexedDB with setup's rename, the one step
// that makes a file the user's. Where the browser refuses it, the rename is
// undone, so that the page holds what its storage holds.
class IndexedDb final : public Dateisystem {
 public:
  // A file in memory is as far as it gets before the rename: the browser's
  // fsync would write it to IndexedDB under its temporary name.
  bool Sichern(int) override { return true; }
  // The rename has written the folder.
  bool OrdnerSichern(const std::string&) override { return true; }
  bool Umbenennen(const std::string& von, const std::string& nach) override {
    const std::optional<std::string> alt = Inhalt(nach);
    if (!Dateisystem::Umbenennen(von, nach)) return false;
    if (nb_sichern() == 0) return true;
    Dateisystem::Umbenennen(nach, von);
    if (alt) Zurueck(nach, *alt);
    return false;
  }

 private:
  void Zurueck(const std::string& pfad, const std::string& inhalt) {
    const int datei = Anlegen(pfad);
    if (datei < 0) return;
    Schreiben(datei, inhalt);
    Schliessen(datei);
  }
};

class Download final : public Drucker {
 public:
  bool Bereit() override { return true; }
  bool Drucke(const Bild& bild, const Systemzeit& zeit) override {
    const std::vector<uint8_t> png = PngDaten(bild);
    nb_download(png.data(), static_cast<int>(png.size()), DruckDateiName(zeit, 1).c_str());
    return true;
  }
};

}  // namespace

WebBackend::WebBackend() : start_(emscripten_get_now()), letzte_pause_(start_) {}

std::string WebBackend::TastenBytes(const std::string& name, bool strg) {
  if (auto s = Steuertasten().find(name); s != Steuertasten().end()) return std::string(1, char(s->second));
  if (strg && (name == "ArrowLeft" || name == "ArrowRight"))
    return {char(taste::ERWEITERT), char(name == "ArrowLeft" ? taste::STRG_LINKS : taste::STRG_RECHTS)};
  if (auto s = Scancodes().find(name); s != Scancodes().end()) return {char(taste::ERWEITERT), char(s->second)};
  if (!EinZeichen(name)) return {};
  const char c = name[0];
  if (strg && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
    return std::string(1, char((c | 0x20) - 'a' + 1));  // Ctrl+C is 3, like any key
  return Utf8ZuCp437(name);
}

// An entry of the page's queue: "1" or "0" for Ctrl held, then the key's name.
void WebBackend::Abholen() {
  char puffer[LAENGSTER_NAME];
  for (int n; (n = nb_taste(puffer, sizeof puffer)) > 0;)
    for (char c : TastenBytes(std::string(puffer + 1, static_cast<std::size_t>(n - 1)), puffer[0] == '1'))
      tasten_.push_back(static_cast<uint8_t>(c));
  int m[9];
  nb_maus(m);
  if (m[0] != maus_.Stand().x || m[1] != maus_.Stand().y) geaendert_ = true;  // the pointer moved over the picture
  maus_.Bewegt(m[0], m[1]);
  maus_.Knoepfe(static_cast<uint8_t>(m[2]));
  for (const int knopf : {0, 1})
    if (const int* los = &m[3 + 3 * knopf]; los[0] > 0) maus_.Dazu(knopf, {los[0], los[1], los[2]});
}

std::optional<uint8_t> WebBackend::Taste() {
  if (tasten_.empty()) Abholen();
  if (tasten_.empty()) return std::nullopt;
  const uint8_t code = tasten_.front();
  tasten_.pop_front();
  return code;
}

// A program that only polls still gives the browser its turn now and then,
// or neither keys nor pictures would reach it.
void WebBackend::Abgefragt() {
  if (emscripten_get_now() - letzte_pause_ >= BILDABSTAND_MS)
    Schlafen(0);  // it fetches the queues when it wakes
  else
    Abholen();
}

void WebBackend::TastenVerwerfen() {
  nb_tasten_verwerfen();
  tasten_.clear();
}

void WebBackend::Zeige(const Anzeige& anzeige) {
  anzeige_ = &anzeige;
  geaendert_ = true;
}

void WebBackend::Schlafen(int ms, bool auf_eingabe) {
  Praesentiere(false);
  const double jetzt = emscripten_get_now() - start_;
  const double bis_blink = BLINK_MS - std::fmod(jetzt, BLINK_MS);
  nb_warten(static_cast<int>(std::min<double>(std::max(ms, 0), std::ceil(bis_blink))), auf_eingabe);
  letzte_pause_ = emscripten_get_now();
  Abholen();
  Praesentiere(false);
}

// What the page keeps beside the pixels: the text screen's rows as UTF-8
// lines (nothing on a graphics screen), and whether the picture has its own
// pointer and the program reads a line.
void WebBackend::SchirmMelden() {
  if (!anzeige_) return;
  std::string text;
  if (!anzeige_->GrafikAn()) {
    const Konsole& k = anzeige_->TextSchirm();
    for (int z = 1; z <= Konsole::ZEILEN; ++z) text += Cp437ZuUtf8(k.ZeileText(z)) + '\n';
  }
  const std::array<bool, 3> stand = {anzeige_->GrafikAn(), anzeige_->ZeigerGemalt(), anzeige_->LiestZeile()};
  if (text == gemeldeter_text_ && stand == gemeldeter_stand_) return;
  gemeldeter_text_ = std::move(text);
  gemeldeter_stand_ = stand;
  nb_schirm(stand[0], stand[1], stand[2], gemeldeter_text_.c_str());
}

void WebBackend::Delay(int ms) {
  const double ende = emscripten_get_now() + std::max(ms, 0);
  for (double jetzt = emscripten_get_now(); jetzt < ende; jetzt = emscripten_get_now())
    Schlafen(static_cast<int>(std::ceil(ende - jetzt)));
}

// Draws the picture when the core or the mouse may have changed it or the
// blink phase turned, and hands the canvas the rows that differ (all of them
// when `erzwingen`).
void WebBackend::Praesentiere(bool erzwingen) {
  const bool phase = static_cast<uint64_t>((emscripten_get_now() - start_) / BLINK_MS) % 2 == 0;
  if (!anzeige_ || (!erzwingen && !geaendert_ && phase == gezeigte_phase_)) return;
  anzeige_->MaleBild(neues_bild_, phase);
  SchirmMelden();
  geaendert_ = false;
  gezeigte_phase_ = phase;
  const auto [von, bis] = gezeigt_ && !erzwingen ? GeaenderteZeilen(neues_bild_, bild_) : Zeilenbereich{0, BILD_HOEHE};
  if (von == bis) return;
  bild_ = neues_bild_;
  gezeigt_ = true;
  NachRgba(bild_, von, bis, rgba_);
  nb_zeige(rgba_.data(), von, bis);
}

std::string WebBackend::Adressangabe(std::string_view name) const {
  const std::string n(name);
  std::string wert(LAENGSTER_NAME, '\0');
  wert.resize(static_cast<std::size_t>(nb_adresse(n.c_str(), wert.data(), static_cast<int>(wert.size()))));
  return wert;
}

void WebBackend::AnsichtNennen(std::string_view name) { nb_ansicht(std::string(name).c_str()); }

uint64_t WebBackend::Millisekunden() { return static_cast<uint64_t>(emscripten_get_now() - start_); }

Systemzeit WebBackend::Uhr() {
  int z[6];
  nb_uhr(z);
  return {z[0], z[1], z[2], z[3], z[4], z[5]};
}

MausStand WebBackend::Maus() {
  Abholen();
  return maus_.Stand();
}

MausLoslassen WebBackend::Loslassen(int knopf) {
  Abholen();
  return maus_.Abholen(knopf);
}

// The browser cannot move the pointer: the position holds until the mouse moves.
void WebBackend::SetzeMaus(int x, int y) {
  maus_.Bewegt(x, y);
  nb_maus_setzen(x, y);
}

void WebBackend::Ton(int hz) { nb_ton(hz > 0 ? hz : 0); }

void WebBackend::Ende(const Anzeige& anzeige, int, Halten halten) {
  Ton(0);
  anzeige_ = &anzeige;
  Praesentiere(true);
  if (!BisTasteHalten(halten)) return;
  // The last screen stays readable until a key.
  tasten_.clear();
  while (tasten_.empty()) Schlafen(WARTEN_MS, true);
}

std::unique_ptr<Drucker> DownloadDrucker() { return std::make_unique<Download>(); }

int ImBrowser(const Programm& programm) {
  Plattform p(std::make_unique<WebBackend>(), DownloadDrucker());
  p.DateisystemSetzen(std::make_unique<IndexedDb>());
  return Laufen(p, programm, {});
}

bool SetupZuerst() {
  if (nb_setup_verlangt()) return true;
  const Plattform p(std::make_unique<WebBackend>());
  return !std::filesystem::exists(p.DateiImOrdner("NB4.INI"));
}

void BeendetAnzeigen() { nb_beendet(); }

}  // namespace plattform

// The browser has no signals: a fault in the program stops the module, and
// the run-time system's signal stack is never used.
extern "C" int sigaltstack(const stack_t*, stack_t*) {
  errno = ENOSYS;
  return -1;
}
