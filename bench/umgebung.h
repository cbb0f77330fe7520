#pragma once
// A headless program context with an observation entered: 14 March of
// `jahr`, 14.05 zone time, one hour east of Greenwich.
#include <cstdint>
#include <memory>

#include "nb4/astro/kalender.h"
#include "nb4/kontext.h"
#include "platform/headless.h"
#include "platform/plattform.h"

namespace bench {

struct Umgebung {
  explicit Umgebung(int16_t jahr = 1992) {
    auto& a = k.astro;
    a.JJ = jahr;
    a.EINGABE_MONAT = 3;
    a.TAG = 14;
    a.EINGABE_ZEIT = 14.05;
    a.DIFF_ZU_UTC = 1;
    nb4::astro::JULIANISCHES_DATUM_BERECHNEN(a);
  }
  plattform::Plattform p{std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{})};
  nb4::Kontext k{p};
};

}  // namespace bench
