#include "app/menu_tree.h"

#include <gtest/gtest.h>

#include "framework/menu_box.h"
#include "framework/tilde_text.h"

namespace ixen {
namespace {

// Rows 2 to 8 are the desktop's; the output area starts on row 9 (0-based 8).
constexpr int kOutputAreaTop = 8;

TEST(MenuTree, EveryBoxWithItsShadowStaysAboveTheOutputArea) {
  Menu bar = BuildMenuTree();
  for (MenuItem& title : bar.items) {
    const MenuBox box(*title.submenu, 1, 1, 80);
    EXPECT_LE(box.ShadowArea(25).by, kOutputAreaTop)
        << "the box \"" << VisibleText(title.text) << "\" with its shadow reaches row "
        << box.ShadowArea(25).by << ": move an entry to another box";
  }
}

}  // namespace
}  // namespace ixen
