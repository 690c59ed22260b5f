#pragma once

#include "framework/menu.h"
#include "framework/status_line.h"

namespace ixen {

// The menu bar's submenus, built from the command table's rows. An entry shows the key of the
// status item that gives its command.
Menu BuildMenuTree();
// The eight key items of the status line, built from the table's status items.
StatusDef BuildStatusDef();

}  // namespace ixen
