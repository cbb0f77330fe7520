/*
 * Plays a scripted key sequence to the program in place of a keyboard and mouse, on a clock that
 * stands still until the program delays, polls or waits. The script is parsed once into a queue of
 * steps. Taste, WarteAufTaste and Loslassen consume it from the front, and snapshots and finished
 * waits run on the way to the next key. Sounds and screens go to the output folder if one is
 * named. A used-up script ends the program by throwing ProgrammEnde, which Laufen catches before
 * it calls Ende for the last snapshot.
 */
#include "platform/headless.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/cp437.h"
#include "platform/konsole.h"
#include "platform/plattform.h"
#include "platform/png.h"
#include "platform/tasten.h"

namespace plattform {
namespace {

// A program that only polls the keyboard once the script is used up is
// waiting for a key too: after this much program time it ends like ReadKey.
constexpr uint64_t LEERLAUF_MS = 30000;

// {Name} tokens of single keys: 0 first marks an extended key.
const std::map<std::string, std::pair<uint8_t, uint8_t>>& TastenNamen() {
  // Built on the first call and kept, so the iterators Zerlege compares come from one and the same
  // map.
  static const std::map<std::string, std::pair<uint8_t, uint8_t>> namen = [] {
    std::map<std::string, std::pair<uint8_t, uint8_t>> m = {{"Enter", {taste::ENTER, 0}},
                                                            {"Esc", {taste::ESC, 0}},
                                                            {"Rück", {taste::RUECK, 0}},
                                                            {"Tab", {taste::TAB, 0}},
                                                            {"Links", {0, taste::LINKS}},
                                                            {"Rechts", {0, taste::RECHTS}},
                                                            {"Hoch", {0, taste::HOCH}},
                                                            {"Runter", {0, taste::RUNTER}},
                                                            {"BildAuf", {0, taste::BILD_AUF}},
                                                            {"BildAb", {0, taste::BILD_AB}},
                                                            {"Pos1", {0, taste::POS1}},
                                                            {"Ende", {0, taste::ENDE}},
                                                            {"Einfg", {0, taste::EINFG}},
                                                            {"Entf", {0, taste::ENTF}},
                                                            {"Strg+Links", {0, taste::STRG_LINKS}},
                                                            {"Strg+Rechts", {0, taste::STRG_RECHTS}}};
    // The function keys have consecutive codes, so F10 is taste::F1 + 9.
    for (int f = 1; f <= 10; ++f) m["F" + std::to_string(f)] = {0, static_cast<uint8_t>(taste::F1 + f - 1)};
    return m;
  }();
  return namen;
}

std::string HexAttribute(const Konsole& k, int zeile) {
  std::string text;
  // Two hex digits and the terminating zero.
  char puffer[3];
  for (int s = 1; s <= Konsole::SPALTEN; ++s) {
    std::snprintf(puffer, sizeof puffer, "%02X", k.ZelleBei(s, zeile).attribut);
    text += puffer;
  }
  return text;
}

// The message's rows without the empty ones and the padding, UTF-8.
void MeldungAufStderr(const Konsole& k) {
  for (int z = 1; z <= Konsole::ZEILEN; ++z) {
    const std::string zeile = k.ZeileText(z);
    const std::size_t anfang = zeile.find_first_not_of(' ');
    if (anfang == std::string::npos) continue;
    std::cerr << Cp437ZuUtf8(zeile.substr(anfang, zeile.find_last_not_of(' ') + 1 - anfang)) << '\n';
  }
}

}  // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptionen optionen)
    : schritte_(Zerlege(optionen.tasten)),
      ausgabe_(std::move(optionen.ausgabe)),
      uhr_(optionen.uhr),
      maus_da_(optionen.maus) {
  // Missing parent folders are made too, and an existing folder is kept.
  if (!ausgabe_.empty()) std::filesystem::create_directories(ausgabe_);
}

std::deque<HeadlessBackend::Schritt> HeadlessBackend::Zerlege(const std::string& folge) {
  std::deque<Schritt> schritte;
  const auto taste = [&](uint8_t code) { schritte.push_back({Schritt::Art::Taste, code}); };
  const std::string cp = Utf8ZuCp437(folge);  // one byte per key from here on
  for (std::size_t i = 0; i < cp.size(); ++i) {
    const char c = cp[i];
    // A doubled brace stands for the brace itself, so "{{" types one "{". This has to come before
    // the token test, which would take the first brace as the start of a name. A single "}"
    // outside a token is typed as it is.
    if ((c == '{' || c == '}') && i + 1 < cp.size() && cp[i + 1] == c) {
      taste(static_cast<uint8_t>(c));
      ++i;
      continue;
    }
    if (c != '{') {
      taste(static_cast<uint8_t>(c));
      continue;
    }
    const std::size_t zu = cp.find('}', i);
    if (zu == std::string::npos) throw std::invalid_argument("offene Klammer in der Tastenfolge");
    // Back to UTF-8, because the key names in the map are UTF-8 and "Rück" would not be found in
    // cp437.
    const std::string name = Cp437ZuUtf8(cp.substr(i + 1, zu - i - 1));
    i = zu;
    if (auto gefunden = TastenNamen().find(name); gefunden != TastenNamen().end()) {
      taste(gefunden->second.first);
      // An extended key becomes two steps, 0 and then its code, since Taste hands out one byte per
      // call and ReadKey expects them in that order.
      if (gefunden->second.first == 0) taste(gefunden->second.second);
      continue;
    }
    std::istringstream woerter(name);
    std::string wort;
    woerter >> wort;
    Schritt s{Schritt::Art::Bild};
    // The eof tests demand that the token ends right after its last word or number, so "{Warte
    // 5x}" and "{Maus 10}" are refused instead of being half understood.
    if (wort == "Bild" && woerter.eof()) {
      schritte.push_back(s);
    } else if (wort == "Warte" && (woerter >> s.a) && woerter.eof()) {
      s.art = Schritt::Art::Warte;
      schritte.push_back(s);
    } else if (wort == "Maus" && (woerter >> s.a >> s.b) && woerter.eof()) {
      s.art = Schritt::Art::Maus;
      schritte.push_back(s);
    } else {
      throw std::invalid_argument("unbekannte Taste {" + name + "}");
    }
  }
  return schritte;
}

void HeadlessBackend::SchritteOhneTaste() {
  while (!schritte_.empty()) {
    Schritt& s = schritte_.front();
    if (s.art == Schritt::Art::Taste) return;
    if (s.art == Schritt::Art::Warte) {
      // The deadline is set once, when the wait first reaches the head: "{Warte 500}" reached at
      // 200 ends at 700, however often it is looked at before. A negative wait counts as 0.
      if (!warte_bis_) warte_bis_ = jetzt_ + static_cast<uint64_t>(s.a > 0 ? s.a : 0);
      if (jetzt_ < *warte_bis_) return;
      // Cleared so that the next wait sets a deadline of its own.
      warte_bis_.reset();
    } else if (s.art == Schritt::Art::Bild) {
      char name[16];
      // The number goes up even when nothing has been shown yet, so a file's number matches the
      // snapshot's place in the script.
      std::snprintf(name, sizeof name, "%03d", ++bild_nummer_);
      if (anzeige_) Schnappschuss(name, *anzeige_);
    } else if (maus_da_ && !klick_angeboten_) {
      // A click waits for the program to ask for the releases, as a key
      // waits to be read, so the steps after it see what the click did. A
      // program that asks for keys once more without looking at the mouse
      // does not wait for one: the driver counts the release unasked.
      klick_angeboten_ = true;
      return;
    } else if (maus_da_) {
      Klicken();
      continue;
    }
    // Reached by finished waits, snapshots, and clicks when there is no mouse, which are dropped
    // without effect.
    SchrittFertig();
  }
}

void HeadlessBackend::SchrittFertig() {
  schritte_.pop_front();
  // The idle limit in Abgefragt counts from the moment the last step is done.
  if (schritte_.empty()) leer_seit_ = jetzt_;
}

void HeadlessBackend::Klicken() {
  // A reference into the queue, so the step must be read before SchrittFertig removes it.
  const Schritt& s = schritte_.front();
  maus_.Bewegt(s.a, s.b);
  maus_.Losgelassen(0);
  klick_angeboten_ = false;
  SchrittFertig();
}

// The program looks at the left button: a click at the head of the script is its now.
MausLoslassen HeadlessBackend::Loslassen(int knopf) {
  if (knopf == 0 && maus_da_ && !schritte_.empty() && schritte_.front().art == Schritt::Art::Maus) Klicken();
  return maus_.Abholen(knopf);
}

std::optional<uint8_t> HeadlessBackend::Taste() {
  SchritteOhneTaste();
  if (schritte_.empty() || schritte_.front().art != Schritt::Art::Taste) return std::nullopt;
  const uint8_t code = schritte_.front().taste;
  SchrittFertig();
  return code;
}

void HeadlessBackend::WarteAufTaste(int) {
  SchritteOhneTaste();
  if (schritte_.empty()) FolgeZuEnde();
  // The clock jumps straight to the deadline, and the caller's next Taste then finds the wait
  // finished.
  if (warte_bis_) jetzt_ = *warte_bis_;  // nothing happens until the wait is over
}

void HeadlessBackend::Abgefragt() {
  ++jetzt_;  // polling takes time, so waits in the script run out
  if (schritte_.empty() && jetzt_ - leer_seit_ > LEERLAUF_MS) FolgeZuEnde();
}

void HeadlessBackend::FolgeZuEnde() {
  std::cerr << "Tastenfolge zu Ende\n";
  // Unwinds to Laufen like Halt does, with exit code 3.
  throw ProgrammEnde{3, Halten::Nein};
}

void HeadlessBackend::Ton(int hz) {
  // A tone still sounding is closed and logged first, with its own length.
  TonAus();
  ton_hz_ = hz;
  ton_seit_ = jetzt_;
}

void HeadlessBackend::TonAus() {
  if (ton_hz_ == 0) return;
  if (!ausgabe_.empty()) {
    std::ofstream toene(ausgabe_ + "/toene.txt", std::ios::app);
    // Frequency and length in ms: 440 Hz from 100 to 350 gives "440 250".
    toene << ton_hz_ << ' ' << (jetzt_ - ton_seit_) << '\n';
  }
  ton_hz_ = 0;
}

Systemzeit HeadlessBackend::Uhr() {
  std::tm basis{};
  if (uhr_) {
    basis.tm_year = uhr_->jahr - 1900;
    basis.tm_mon = uhr_->monat - 1;
    basis.tm_mday = uhr_->tag;
    basis.tm_hour = uhr_->stunde;
    basis.tm_min = uhr_->minute;
    basis.tm_sec = uhr_->sekunde;
  } else {
    const std::time_t jetzt = std::time(nullptr);
    localtime_r(&jetzt, &basis);
  }
  // Local time is passed through timegm and gmtime_r as if it were UTC, so the fields come back
  // unshifted by any time zone. Carries work out by themselves: 23:59:58 with 3500 ms elapsed
  // gives 00:00:01 on the next day.
  const std::time_t t = timegm(&basis) + static_cast<std::time_t>(jetzt_ / 1000);
  std::tm z{};
  gmtime_r(&t, &z);
  return {z.tm_year + 1900, z.tm_mon + 1, z.tm_mday, z.tm_hour, z.tm_min, z.tm_sec};
}

void HeadlessBackend::Schnappschuss(const std::string& name, const Anzeige& anzeige) {
  if (ausgabe_.empty()) return;
  const std::string basis = ausgabe_ + "/" + name;
  // The name "ende" takes the text branch even in graphics mode, and Ende adds the picture itself.
  if (anzeige.GrafikAn() && name != "ende") {
    Bild bild;
    anzeige.MaleBild(bild, true);
    SchreibePng(basis + ".png", bild);
    return;
  }
  const Konsole& k = anzeige.TextSchirm();
  std::ofstream text(basis + ".txt"), attribute(basis + ".attr");
  for (int z = 1; z <= Konsole::ZEILEN; ++z) {
    text << Cp437ZuUtf8(k.ZeileText(z)) << '\n';
    attribute << HexAttribute(k, z) << '\n';
  }
}

void HeadlessBackend::Ende(const Anzeige& anzeige, int, Halten halten) {
  // Logs a tone that is still sounding.
  TonAus();
  // Comes before the folder test, so a message is printed even when no snapshots are written.
  if (IstMeldung(halten)) MeldungAufStderr(anzeige.TextSchirm());
  if (ausgabe_.empty()) return;
  Schnappschuss("ende", anzeige);
  if (anzeige.GrafikAn()) {
    Bild bild;
    anzeige.MaleBild(bild, true);
    SchreibePng(ausgabe_ + "/ende.png", bild);
  }
}

}  // namespace plattform
