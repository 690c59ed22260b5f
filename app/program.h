#pragma once

#include "platform/machine.h"

namespace ixen {

struct ProgramOptions {
  // The pages write their results in engineering form (-e).
  bool engineering = false;
};

// Runs Ixen on the machine: once the screen is large enough, the console, the application, the
// start-up screen, the run loop until the quit command, then the application's shutdown. Returns
// the exit code.
int RunProgram(Machine& machine, ProgramOptions options = {});

}  // namespace ixen
