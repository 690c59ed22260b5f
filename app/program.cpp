#include "app/program.h"

#include <cstddef>
#include <new>

#include "app/formula_app.h"
#include "calculators/calculator_page.h"
#include "console/console.h"
#include "screen/page_frame.h"
#include "screen/title_box.h"

namespace ixen {

int RunProgram(Machine& machine, ProgramOptions options) {
  Console console(machine);
  BindConsole(&console);
  SetEngineeringResults(options.engineering);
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
  SetEngineeringResults(false);
  BindConsole(nullptr);
  return exitCode;
}

}  // namespace ixen
