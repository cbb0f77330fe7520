#pragma once
// The last resort: the screens that end the program when a memory request
// fails or a run-time error happens. The program shell owns them;
// INITIALISIERUNG (graphics mode) installs both.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::shell {

// A memory request failed: text mode, the message, exit code 0. Does not return.
[[noreturn]] void HEAPFEHLER(Kontext& k);

// The exit procedure: after a run-time error (an error location is set) the
// error screen with the error number and location; then the previous exit
// procedure ALT_EXIT runs.
void ALLGEMEINER_FEHLER(Kontext& k);

}  // namespace nb4::shell
