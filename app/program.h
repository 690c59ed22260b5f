#pragma once

#include "platform/machine.h"

namespace ixen {

// Runs Ixen on the machine: once the screen is large enough, the console, the application, the
// start-up screen, the run loop until the quit command, then the application's shutdown.
// Returns the exit code.
int RunProgram(Machine& machine);

}  // namespace ixen
