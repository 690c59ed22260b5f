#include <cstdio>
#include <exception>

#include "app/program.h"
#include "platform/terminal/terminal_machine.h"

int main() {
  try {
    const auto machine = ixen::TerminalMachine::Open();
    return ixen::RunProgram(*machine);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ixen: %s\n", error.what());
    return 1;
  }
}
