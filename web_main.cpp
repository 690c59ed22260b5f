#include <emscripten.h>

#include "app/program.h"
#include "browser/browser_machine.h"

EM_JS(void, HostEnded, (), { Module.ixenHost.ended(); });

// The full-screen calculator in a web page; the page is told when it has ended.
int main() {
  int status = 0;
  {
    const auto machine = ixen::BrowserMachine::Open();
    status = ixen::RunProgram(*machine);
  }
  HostEnded();
  return status;
}
