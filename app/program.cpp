#include "app/program.h"

#include <cstddef>
#include <new>

#include "app/formula_app.h"
#include "console/console.h"
#include "screen/page_frame.h"
#include "screen/title_box.h"

namespace ixen {

int RunProgram(Machine& machine) {
  Console console(machine);
  BindConsole(&console);
  // One application object for the whole run, in static storage, built and destroyed in place.
  alignas(FormulaApp) static std::byte storage[sizeof(FormulaApp)];
  FormulaApp* app = new (storage) FormulaApp(machine);
  ClearLowerScreen();
  ShowTitleBox();
  int exitCode = 0;
  try {
    app->Run();
  } catch (const InputClosed&) {
    exitCode = 1;
  }
  app->~FormulaApp();
  BindConsole(nullptr);
  return exitCode;
}

}  // namespace ixen
