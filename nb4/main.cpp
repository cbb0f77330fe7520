/*
 * Hands the platform a usage text and a callback; the callback builds the program context and runs
 * the main program on it.
 */
#include "nb4/kontext.h"
#include "nb4/shell/nb_2.h"
#include "platform/aufsicht.h"
#include "platform/plattform.h"

int main(int argc, char** argv) {
  const plattform::Aufruf aufruf{
      "NACHTBLICK 4.1, ein Astronomieprogramm; liest NB4.INI im aktuellen Ordner und STERNE.DAT\n"
      "dort oder im Datenordner der Installation.",
      " [--genau] [m|M]",
      {{"--genau", "die genaue Theorie f\u00fcr diesen Lauf (im Men\u00fc wechselt T sie dauerhaft)"},
       {"m, M", "alle Planetenmarken der Ekliptikkarte wei\u00df zeichnen"}}};
  return plattform::Ausfuehren(
      argc, argv,
      [](plattform::Plattform& p, const std::vector<std::string>& argumente) {
        nb4::Kontext k(p);
        // The inner lambda holds k by reference, so k has to live until MitLaufzeit returns.
        plattform::MitLaufzeit(p, [&] { nb4::shell::NB_2(k, argumente); });
      },
      aufruf);
}
