#pragma once

#include "framework/application.h"

namespace ixen {

// The application: the framework's, plus the program's menu bar, status line and the
// dispatch of its commands to pages, calculators and the clear action (commands/commands.cpp).
class FormulaApp final : public Application {
 public:
  explicit FormulaApp(Machine& machine);

  void HandleEvent(Event& event) override;
  void InitMenuBar() override;
  void InitStatusLine() override;
};

// Everything the application needs lives in the framework class.
static_assert(sizeof(FormulaApp) == sizeof(Application));

}  // namespace ixen
