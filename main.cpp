#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "command_line/command_line.h"
#include "platform/text_streams.h"
#include "terminal/terminal_machine.h"

namespace {

// The full-screen calculator on the terminal.
int RunOnTerminal(ixen::ProgramOptions options) {
  try {
    const auto machine = ixen::TerminalMachine::Open();
    return ixen::RunProgram(*machine, options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ixen: %s\n", error.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (const auto options = ixen::FullScreenOptions(arguments)) return RunOnTerminal(*options);
  // A closed pipe is a write error to report, not a signal to die of.
  std::signal(SIGPIPE, SIG_IGN);
  const auto out = ixen::OutputTo(STDOUT_FILENO);
  const auto err = ixen::OutputTo(STDERR_FILENO);
  ixen::CommandLineStreams streams{
      .out = *out,
      .err = *err,
      .openLines = [&out](std::string_view path) { return ixen::LinesOf(path, *out); },
  };
  return ixen::RunCommandLine(arguments, streams);
}
