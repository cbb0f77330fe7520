#pragma once
// The last resort: the screens that end the program when a memory request
// fails or a run-time error happens. The program shell owns and installs them.
#include "nb4/kontext_vorwaerts.h"

namespace nb4::shell {

// Start-up: HEAPFEHLER as the heap error procedure, ALLGEMEINER_FEHLER as
// the exit procedure; the exit procedure before it is kept in ALT_EXIT.
void FEHLERBEHANDLUNG_EINRICHTEN(Kontext& k);

// A memory request failed: text mode, the message, exit code 0. Does not return.
[[noreturn]] void HEAPFEHLER(Kontext& k);

// The exit procedure: after a run-time error (an error location is set) the
// error screen with the error number and location; then the previous exit
// procedure ALT_EXIT runs.
void ALLGEMEINER_FEHLER(Kontext& k);

}  // namespace nb4::shell
