/*
 * Runs the setup dialog as a program of its own: Ausfuehren supplies the platform, the lambda
 * builds the context on it, and SETUP ends through Halt.
 */
#include "platform/plattform.h"
#include "setup/setup.h"

int main(int argc, char** argv) {
  const plattform::Aufruf aufruf{"Schreibt die Einstellungsdatei NB4.INI des NACHTBLICK in den aktuellen Ordner.",
                                 "",
                                 {},
                                 false};  // no graphical view: neither mouse nor printer
  return plattform::Ausfuehren(
      argc, argv,
      [](plattform::Plattform& p, const std::vector<std::string>&) {
        setup::Kontext k(p);
        setup::SETUP(k);
      },
      aufruf);
}
