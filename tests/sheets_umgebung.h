#pragma once
// A program context on a headless console with a key script, set to an
// observation whose result tables are computed as the menu leaves them.
#include <memory>
#include <string>

#include "common/text.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"
#include "platform/headless.h"
#include "platform/plattform.h"

namespace sheets_test {

struct Beobachtung {
  int16_t jahr = 1992, monat = 3, tag = 14;
  double zeit = 14.05;                     // zone time hh.mm
  double breite = 52.30, laenge = -13.24;  // dd.mm, east negative
  double zone = 1;
  std::string ort = "Berlin     ";
};

class Umgebung {
 public:
  // `ausgabe`: folder for snapshots and toene.txt, empty for none.
  explicit Umgebung(const std::string& tasten, const Beobachtung& b = {}, const std::string& ausgabe = "")
      : p(std::make_unique<plattform::HeadlessBackend>(
            plattform::HeadlessOptionen{tasten, ausgabe, {}, false})),
        k(p) {
    common::KETTEN_DEFINITIONEN(k.text);
    k.text.HINTERGRUNDFARBE = 1;
    auto& a = k.astro;
    a.AKTUELLES_JAHR = b.jahr;
    a.JJ = b.jahr < 0 ? b.jahr + 1 : b.jahr;  // astronomical while computing
    a.EINGABE_MONAT = a.MONAT = b.monat;
    a.INTEGER_TAG = b.tag;
    a.TAG = a.EINGABE_TAG = b.tag;
    a.EINGABE_ZEIT = b.zeit;
    a.EINGABE_BREITE = b.breite;
    a.GEOGR_LAENGE = b.laenge;
    a.DIFF_ZU_UTC = b.zone;
    a.STADT_NAME = b.ort;
    nb4::astro::JULIANISCHES_DATUM_BERECHNEN(a);
    nb4::astro::BERECHNUNGEN(k);
    nb4::astro::JULIA_WIRD_BUERGERLICH(a);
  }

  // Text of row `zeile` from column `spalte`, `laenge` characters, as UTF-8.
  std::string Text(int spalte, int zeile, int laenge) const {
    return plattform::Cp437ZuUtf8(p.text.ZeileText(zeile).substr(spalte - 1, laenge));
  }
  uint8_t Attribut(int spalte, int zeile) const { return p.text.ZelleBei(spalte, zeile).attribut; }

  plattform::Plattform p;
  nb4::Kontext k;
};

}  // namespace sheets_test
