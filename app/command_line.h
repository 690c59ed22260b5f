#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ixen {

// What the command line asks for: run the calculator, or print and exit.
struct CommandLine {
  bool runProgram = false;
  std::string standardOutput = {};
  std::string standardError = {};
  int exitCode = 0;
};

// The arguments after the program name. None: run the program. "--help" or "--version":
// print the usage or the version. Anything else: report the first argument not understood
// and exit with status 2.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

}  // namespace ixen
