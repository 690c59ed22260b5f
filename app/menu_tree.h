#pragma once

#include "framework/menu.h"
#include "framework/status_line.h"

namespace ixen {

// The six submenus of the menu bar, with their entries.
Menu BuildMenuTree();
// The eight key items of the status line, shown for every help context.
StatusDef BuildStatusDef();

}  // namespace ixen
