/*
 * Runs the command table's rows for events that are still commands after the framework's handling,
 * and supplies the menu bar and status line.
 */
#include "app/formula_app.h"

#include "app/menu_tree.h"
#include "commands/commands.h"

namespace ixen {

FormulaApp::FormulaApp(Machine& machine) : Application(machine) {
  Open();
}

void FormulaApp::HandleEvent(Event& event) {
  Application::HandleEvent(event);
  if (event.what != evCommand) return;
  for (const CommandRow& row : Commands()) {
    // A row whose RunCommand returns false leaves the event uncleared and the search going.
    if (row.code == event.command && RunCommand(row)) {
      event.Clear();
      return;
    }
  }
}

void FormulaApp::InitMenuBar() {
  Rect r = Extent();
  r.by = 1;
  menuBar_ = std::make_unique<MenuBar>(r, BuildMenuTree());
}

void FormulaApp::InitStatusLine() {
  Rect r = Extent();
  r.ay = r.by - 1;
  statusLine_ = std::make_unique<StatusLine>(r, BuildStatusDef());
}

}  // namespace ixen
