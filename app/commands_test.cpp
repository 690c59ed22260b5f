/*
 * Guards the rules that the command tables must keep but the compiler cannot check: menu boxes
 * short enough to stay off the output area, one row per code, and status keys whose commands
 * something carries out.
 */
#include "app/commands.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/menu_box.h"
#include "framework/tilde_text.h"

namespace ixen {
namespace {

// Rows 2 to 8 are the desktop's; the output area starts on row 9 (0-based 8).
constexpr int kOutputAreaTop = 8;

TEST(Commands, EveryBoxWithItsShadowStaysAboveTheOutputArea) {
  Menu bar = BuildMenuTree();
  for (MenuItem& title : bar.items) {
    const MenuBox box(*title.submenu, 1, 1, 80);
    EXPECT_LE(box.ShadowArea(25).by, kOutputAreaTop)
        << "the box \"" << VisibleText(title.text) << "\" with its shadow reaches row "
        << box.ShadowArea(25).by << ": move an entry to another box";
  }
}

TEST(Commands, EachCodeIsOneRowAndEachStatusItemAKeyAndAHandledCommand) {
  // F10 gives cmMenu, which has no row, so it is put in beforehand; a row that used this code
  // would then fail as a duplicate.
  std::set<Command> handled = {cmMenu};
  for (const CommandRow& row : Commands()) {
    EXPECT_TRUE(handled.insert(row.code).second) << "two rows for command " << row.code;
    EXPECT_TRUE(row.action != nullptr || row.calculator != nullptr || row.code == cmQuit)
        << row.entry << " does nothing";
    EXPECT_TRUE(row.action == nullptr || row.calculator == nullptr)
        << row.entry << " runs both a procedure and a calculator";
  }
  // This needs the set filled by the loop above. The loop also keeps the temporary StatusDef alive
  // until it ends.
  for (const StatusItem& item : BuildStatusDef().items) {
    EXPECT_NE(KeyName(item.key), "") << "the key of " << item.label << " has no name";
    EXPECT_TRUE(handled.contains(item.command)) << item.label;
  }
}

}  // namespace
}  // namespace ixen
