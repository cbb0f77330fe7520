// The reference of the page's tests for a text screen: a headless snapshot
// (NNN.txt and NNN.attr) drawn through the console's font as the screen
// shows it in the dark blink phase (no cursor, no blinking cells), as NNN.png.
#include <array>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/cp437.h"
#include "platform/konsole.h"
#include "platform/png.h"
#include "platform/tabelle.h"

int main(int argc, char** argv) {
  using plattform::Konsole;
  if (argc != 2) {
    std::cerr << "Aufruf: nb_textbild ORDNER/NNN (liest NNN.txt und NNN.attr, schreibt NNN.png)\n";
    return 2;
  }
  const std::string basis = argv[1];
  std::ifstream text(basis + ".txt"), attr(basis + ".attr");
  plattform::Tabelle<std::string, Konsole::ZEILEN> zeichen, attribute;
  for (int z = 0; z < Konsole::ZEILEN; ++z) {
    std::string zeile;
    if (!std::getline(text, zeile) || !std::getline(attr, attribute[z])) {
      std::cerr << "nb_textbild: " << basis << ".txt/.attr unvollst\u00e4ndig\n";
      return 1;
    }
    zeichen[z] = plattform::Utf8ZuCp437(zeile);
  }
  const auto attribut = [&](int spalte, int zeile) {
    return static_cast<uint8_t>(
        std::stoi(attribute[zeile - 1].substr(2 * static_cast<std::size_t>(spalte - 1), 2), nullptr, 16));
  };
  // Writing into the last cell would scroll the screen: that cell keeps what
  // clearing the screen left there.
  Konsole k;
  k.SetTextAttr(attribut(Konsole::SPALTEN, Konsole::ZEILEN));
  k.ClrScr();
  for (int z = 1; z <= Konsole::ZEILEN; ++z)
    for (int s = 1; s <= Konsole::SPALTEN && (z < Konsole::ZEILEN || s < Konsole::SPALTEN); ++s) {
      k.GotoXY(s, z);
      k.SetTextAttr(attribut(s, z));
      k.Write(zeichen[z - 1][static_cast<std::size_t>(s - 1)]);
    }
  plattform::Bild bild;
  k.Male(bild, false);
  return plattform::SchreibePng(basis + ".png", bild) ? 0 : 1;
}
