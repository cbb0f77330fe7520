#pragma once
// The program context of the main program: the platform and one state struct
// per module. Every procedure takes it (or the module state it touches); a
// test builds a fresh one in a line.
#include "common/zustand.h"
#include "nb4/astro/zustand.h"
#include "nb4/ecliptic/zustand.h"
#include "nb4/grafik/zustand.h"
#include "nb4/sheets/zustand.h"
#include "nb4/shell/zustand.h"
#include "nb4/sky/zustand.h"
#include "nb4/views/zustand.h"
#include "platform/plattform.h"

namespace nb4 {

struct Kontext {
  explicit Kontext(plattform::Plattform& plattform);

  plattform::Plattform& p;
  common::Zustand text;      // frames, colours, field editors
  shell::Zustand shell;      // menu, configuration, input dialog
  astro::Zustand astro;      // observation state and result tables
  sheets::Zustand sheets;    // data sheets
  grafik::Zustand grafik;    // graphics mode, star list, star symbols, print hooks
  grafik::MausZustand maus;  // the mouse module
  sky::Zustand sky;          // planetarium
  ecliptic::Zustand ekliptik;
  views::Zustand views;
};

}  // namespace nb4
