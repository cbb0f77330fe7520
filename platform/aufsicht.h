#pragma once
// The supervision of one run of a program on the platform.
#include <functional>

#include "platform/plattform.h"

namespace plattform {

// Runs `rumpf` under the run-time system: signals of faults, failed memory
// requests and uncaught exceptions end it as run-time errors. At every end the
// exit procedures run (while the caller's state still lives); then the
// program ends through ProgrammEnde with ExitCode, which Ausfuehren finishes.
[[noreturn]] void MitLaufzeit(Plattform& p, const std::function<void()>& rumpf);

}  // namespace plattform
