#pragma once
// The printer of this platform: a print destination that takes the visible
// graphics page. A folder of PNG files, or a queue of the local CUPS server;
// chosen once, in start.cpp (--drucker ZIEL).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/bild.h"

namespace plattform {

class Drucker {
 public:
  virtual ~Drucker() = default;
  // Whether a print would be taken now.
  virtual bool Bereit() = 0;
  // Prints `bild`, the graphics page as the screen shows it, at the system
  // time `zeit`. False when nothing was printed; no partial file stays behind.
  virtual bool Drucke(const Bild& bild, const Systemzeit& zeit) = 0;
};

// The folder of the default destination, inside the working folder.
inline constexpr const char* DRUCK_ORDNER = "Drucke";

// The name of a print: NB4-JJJJMMTT-HHMMSS.png at the time `z`, from the
// second print of that second on with -2, -3 ...
std::string DruckDateiName(const Systemzeit& z, int nummer);

// Each print one file NB4-JJJJMMTT-HHMMSS.png (then -2, -3 ... within the
// same second) in `ordner`, which is made on the first print.
std::unique_ptr<Drucker> OrdnerDrucker(std::string ordner);

// No printer at all: never ready.
std::unique_ptr<Drucker> KeinDrucker();

// The queue `warteschlange` of the CUPS server (empty: its default queue).
std::unique_ptr<Drucker> CupsDrucker(std::string warteschlange);

// The page for paper: `breite` pixels wide at the screen's 4:3 shape, one
// index per pixel, 1 black where the screen is not background, else 0 white.
struct Papierseite {
  int breite = 0, hoehe = 0;
  std::vector<uint8_t> pixel;
};
Papierseite FuerPapier(const Bild& bild, int breite);

}  // namespace plattform
