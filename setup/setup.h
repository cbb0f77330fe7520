#pragma once
#include "common/zustand.h"
#include "platform/plattform.h"

namespace setup {

struct Zustand {};

struct Kontext {
  explicit Kontext(plattform::Plattform& plattform) : p(plattform) {}
  plattform::Plattform& p;
  common::Zustand text;
  Zustand setup;
};

// The setup dialog: two places, printer, monitor; writes NB4.INI.
void SETUP(Kontext& k);

}  // namespace setup
