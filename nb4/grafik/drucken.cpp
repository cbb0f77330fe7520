#include "nb4/grafik/drucken.h"

#include "common/text.h"
#include "nb4/kontext.h"

namespace nb4::grafik {
namespace {

// The visible graphics page to the print destination; false when nothing was
// printed (a full disk, a CUPS error), which the hooks report like a printer
// that is not ready.
bool BildDrucken(Kontext& k) { return k.p.Drucken(); }

}  // namespace

bool StatusBereit(uint8_t status) {
  constexpr uint8_t NICHT_BESCHAEFTIGT_UND_GEWAEHLT = 0x90;
  return (status & NICHT_BESCHAEFTIGT_UND_GEWAEHLT) == NICHT_BESCHAEFTIGT_UND_GEWAEHLT;
}

bool DRUCKER_BEREIT(Kontext& k) { return StatusBereit(k.p.DruckerStatus()); }

bool DRUCKER_KLAR(Kontext& k) { return DRUCKER_BEREIT(k); }

void PRINTEKLIPTIK(Kontext& k) {
  if (DRUCKER_BEREIT(k) && BildDrucken(k)) return;
  common::FEHLER_KLICK(k.p, k.text);
}

void PRINT_VON_OBEN(Kontext& k) {
  if (DRUCKER_BEREIT(k) && BildDrucken(k)) return;
  plattform::Grafik& g = k.p.grafik;
  g.SetActivePage(0);
  common::FEHLER_KLICK(k.p, k.text);
  g.OutTextXY(97, 320, "Drucker nicht bereit!");
  g.SetActivePage(1);
}

void DRUCK_PLANETARIUM(Kontext& k) {
  if (!BildDrucken(k)) common::FEHLER_KLICK(k.p, k.text);
  k.grafik.JETZT_WIRD_GEDRUCKT = false;
  k.p.grafik.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
}

}  // namespace nb4::grafik
