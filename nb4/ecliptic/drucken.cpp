/*
 * Answers print requests from the graphic views; since DRUCKER_BEREIT returns false, PRINTEKLIPTIK
 * and PRINT_VON_OBEN go straight to their error signal.
 */
#include "nb4/ecliptic/drucken.h"

#include "common/text.h"
#include "nb4/kontext.h"

namespace nb4::ecliptic {
namespace {

// No print destination exists yet: the printer is never ready.
bool BildDrucken(Kontext&) { return false; }

}  // namespace

bool DRUCKER_BEREIT(Kontext&) { return false; }

bool DRUCKER_KLAR(Kontext& k) { return DRUCKER_BEREIT(k); }

void PRINTEKLIPTIK(Kontext& k) {
  if (DRUCKER_BEREIT(k) && BildDrucken(k)) return;
  common::FEHLER_KLICK(k.p, k.text);
}

void PRINT_VON_OBEN(Kontext& k) {
  if (DRUCKER_BEREIT(k) && BildDrucken(k)) return;
  plattform::Grafik& g = k.p.grafik;
  // The message goes to page 0; page 1 is active on return, whichever page was before.
  g.SetActivePage(0);
  common::FEHLER_KLICK(k.p, k.text);
  g.OutTextXY(97, 320, "Drucker nicht bereit!");
  g.SetActivePage(1);
}

void DRUCK_PLANETARIUM(Kontext& k) {
  BildDrucken(k);
  // Cleared whatever BildDrucken returns, so the flag does not outlast the call.
  k.ekliptik.JETZT_WIRD_GEDRUCKT = false;
  k.p.grafik.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
}

}  // namespace nb4::ecliptic
