#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "platform/terminal/terminal_machine.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const ixen::CommandLine command = ixen::ParseCommandLine(arguments);
  std::fputs(command.standardOutput.c_str(), stdout);
  std::fputs(command.standardError.c_str(), stderr);
  if (!command.runProgram) return command.exitCode;
  try {
    const auto machine = ixen::TerminalMachine::Open();
    return ixen::RunProgram(*machine);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ixen: %s\n", error.what());
    return 1;
  }
}
