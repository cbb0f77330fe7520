#pragma once
// The data sheets in this process on a headless console, after an observation
// computed as the menu leaves it.
#include <string>

#include "common/text.h"
#include "tests/hilfen/ansicht.h"

namespace sheets_test {

// 14 March 1992, 14.05 zone time in Berlin.
inline const testhilfen::Beobachtung BERLIN_1992 = {.jahr = 1992,
                                                    .monat = 3,
                                                    .tag = 14,
                                                    .zeit = 14.05,
                                                    .zone = 1,
                                                    .breite = 52.30,
                                                    .laenge = -13.24,
                                                    .ort = "Berlin     "};

struct Umgebung : testhilfen::Ansicht {
  // By default no snapshots or tones are kept.
  explicit Umgebung(const std::string& tasten, const testhilfen::Beobachtung& b = BERLIN_1992,
                    testhilfen::AnsichtOptionen o = {.ordner = false})
      : Ansicht(tasten, o) {
    common::KETTEN_DEFINITIONEN(k.text);
    Beobachte(b);
  }
};

}  // namespace sheets_test
