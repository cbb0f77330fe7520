/*
 * Prepares the console at start-up, emptying the keyboard buffer first and last and settling
 * HINTERGRUNDFARBE before TextBackground applies it.
 */
#include "nb4/shell/initialisierung.h"

#include "common/text.h"

namespace nb4::shell {

void INITIALISIERUNG(Kontext& k, std::string_view MONITOR) {
  common::CURSOR_AUS(k.p);
  k.p.TastaturpufferLeeren();
  k.p.CheckBreak(false);
  if (MONITOR == "Color")
    k.text.HINTERGRUNDFARBE = 1;
  else if (MONITOR == "Mono ")
    k.text.HINTERGRUNDFARBE = 0;
  k.p.text.TextBackground(k.text.HINTERGRUNDFARBE);
  k.p.TastaturpufferLeeren();
}

}  // namespace nb4::shell
