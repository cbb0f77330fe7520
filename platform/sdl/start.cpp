// The single place that chooses the backend (the window, or headless with
// --ohne-fenster) and the print destination (--drucker).
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "platform/headless.h"
#include "platform/plattform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/textdatei.h"

namespace plattform {
namespace {

struct Optionen {
  bool ohne_fenster = false;
  bool maus = true;
  HeadlessOptionen headless;
  std::string drucker = DRUCK_ORDNER;  // --drucker ZIEL
  std::vector<std::string> rest;
};

Systemzeit LiesUhr(const std::string& text) {
  Systemzeit z{};
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &z.jahr, &z.monat, &z.tag, &z.stunde, &z.minute) != 5)
    throw std::invalid_argument("--uhr erwartet 'JJJJ-MM-TT HH:MM'");
  return z;
}

Optionen LiesOptionen(int argc, char** argv) {
  Optionen o;
  bool maus_gewuenscht = false, ohne_maus = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto wert = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(a + " erwartet einen Wert");
      return argv[++i];
    };
    if (a == "--ohne-fenster") {
      o.ohne_fenster = true;
    } else if (a == "--tasten") {
      o.headless.tasten = wert();
    } else if (a == "--tasten-datei") {
      // Any length of line, and a pipe too; line breaks only lay the sequence out.
      TextDatei datei;
      if (!datei.OeffnenAuchStrom(wert(), {UNBEGRENZT, UNBEGRENZT}))
        throw std::invalid_argument("Tastendatei nicht lesbar");
      o.headless.tasten.clear();
      while (!datei.Ende()) o.headless.tasten += datei.ZeileLesen();
    } else if (a == "--ausgabe") {
      o.headless.ausgabe = wert();
    } else if (a == "--uhr") {
      o.headless.uhr = LiesUhr(wert());
    } else if (a == "--drucker") {
      o.drucker = wert();
      if (o.drucker.empty()) throw std::invalid_argument("--drucker erwartet ein Ziel");
    } else if (a == "--maus") {
      maus_gewuenscht = true;
    } else if (a == "--ohne-maus") {
      ohne_maus = true;
    } else {
      o.rest.push_back(a);
    }
  }
  o.headless.maus = maus_gewuenscht;
  o.maus = !ohne_maus;
  return o;
}

// "cups" the default queue, "cups:NAME" a named one, anything else a folder.
std::unique_ptr<Drucker> DruckerFuer(const std::string& ziel) {
  constexpr std::string_view CUPS = "cups";
  if (ziel == CUPS) return CupsDrucker("");
  if (ziel.starts_with(std::string(CUPS) + ":")) return CupsDrucker(ziel.substr(CUPS.size() + 1));
  return OrdnerDrucker(ziel);
}

}  // namespace

int Ausfuehren(int argc, char** argv, const Programm& programm) {
  Optionen o;
  std::unique_ptr<Backend> backend;
  try {
    o = LiesOptionen(argc, argv);
    if (o.ohne_fenster)
      backend = std::make_unique<HeadlessBackend>(o.headless);
    else
      backend = std::make_unique<SdlBackend>(o.maus);
  } catch (const std::exception& fehler) {
    std::cerr << argv[0] << ": " << fehler.what() << '\n';
    return 2;
  }
  Plattform p(std::move(backend), DruckerFuer(o.drucker));
  int code = 0;
  Halten halten = Halten::Nein;
  try {
    programm(p, o.rest);
  } catch (const ProgrammEnde& ende) {
    code = ende.code;
    halten = ende.halten;
  }
  p.NoSound();
  p.Geraet().Ende(p, code, halten);
  return code;
}

}  // namespace plattform
