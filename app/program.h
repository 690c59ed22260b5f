#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/machine.h"

namespace ixen {

struct ProgramOptions {
  // The pages write their results in engineering form (-e).
  bool engineering = false;
};

// Without arguments, or with -e or --engineering alone, Ixen is the full-screen calculator:
// its options then, or none for the command line.
std::optional<ProgramOptions> FullScreenOptions(std::span<const std::string_view> arguments);

// Runs Ixen on the machine: once the screen is large enough, the console, the application, the
// start-up screen, the run loop until the quit command, then the application's shutdown. Returns
// the exit code.
int RunProgram(Machine& machine, ProgramOptions options = {});

}  // namespace ixen
