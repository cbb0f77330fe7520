#pragma once
// The run-time system's hooks: the exit procedure that runs at every end of
// the program, the handler of a failed memory request, and the error number
// and location of a run-time error (a floating-point fault, an invalid memory
// access, an input/output error, an exception nobody caught).
#include <cstdint>
#include <functional>
#include <optional>

namespace plattform {

// Where a run-time error happened: the code address as an offset into the
// loaded file that holds the code (the program itself, or a library), bits
// 16 to 31 as the segment and 0 to 15 as the offset, so that
// `addr2line -e nb4 0xSSSSOOOO` (segment and offset in hexadecimal) names
// the source line. 0:0 when the place is unknown (an exception from a library).
struct Fehlerstelle {
  uint16_t segment = 0, offset = 0;
};

// Run-time error numbers, which are also the exit codes.
constexpr int FEHLER_LESEN = 100;       // input/output error
constexpr int FEHLER_DIVISION = 200;    // division by zero
constexpr int FEHLER_SPEICHER = 203;    // out of memory without a handler
constexpr int FEHLER_UEBERLAUF = 205;   // floating-point overflow
constexpr int FEHLER_GLEITKOMMA = 207;  // invalid floating-point operation
constexpr int FEHLER_ZUGRIFF = 216;     // invalid memory access
constexpr int FEHLER_AUSNAHME = 217;    // an exception left the program

// The place of the code address `adresse`.
Fehlerstelle StelleVon(const void* adresse);

// Thrown by RunError; ends the program as a run-time error.
struct Laufzeitfehler {
  int nummer;
  Fehlerstelle stelle;
};

// Ends the program with run-time error `nummer` at the caller's place.
[[noreturn, gnu::noinline]] void RunError(int nummer);

struct Laufzeit {
  // Runs at every end. A procedure that installs itself keeps the previous
  // one and puts it back here when it runs, so the next one runs after it.
  std::function<void()> ExitProc;
  // Called when a memory request fails; ends the program (does not return).
  std::function<void()> HeapError;
  int ExitCode = 0;
  std::optional<Fehlerstelle> ErrorAddr;  // set only when a run-time error ends the program
  bool heap_error_laeuft = false;
};

}  // namespace plattform
