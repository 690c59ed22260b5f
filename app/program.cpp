#include "app/program.h"

#include <cstddef>
#include <new>

#include "app/formula_app.h"
#include "calculators/calculator_page.h"
#include "console/console.h"
#include "screen/page_frame.h"
#include "screen/title_box.h"

namespace ixen {

std::optional<ProgramOptions> FullScreenOptions(std::span<const std::string_view> arguments) {
  ProgramOptions options;
  for (const std::string_view argument : arguments) {
    if (argument != "-e" && argument != "--engineering") return std::nullopt;
    options.engineering = true;
  }
  return options;
}

int RunProgram(Machine& machine, ProgramOptions options) {
  // In a window too small for the screen, nothing starts until it is large enough; F1, the
  // exit key, ends the wait.
  try {
    if (!machine.WaitUntilLargeEnough(kKeyF1)) return 0;
  } catch (const InputClosed&) {
    return 1;
  }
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
