#include "app/commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/fixed_format.h"
#include "framework/menu_box.h"
#include "framework/tilde_text.h"
#include "screen/bound_console_test.h"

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
  std::set<Command> handled = {cmMenu};
  for (const CommandRow& row : Commands()) {
    EXPECT_TRUE(handled.insert(row.code).second) << "two rows for command " << row.code;
    EXPECT_TRUE(row.action != nullptr || row.code == cmQuit) << row.entry << " does nothing";
  }
  for (const StatusItem& item : BuildStatusDef().items) {
    EXPECT_NE(item.key, 0) << "no key is named " << MarkedText(item.text);
    EXPECT_TRUE(handled.contains(item.command)) << item.text;
  }
}

// A row's page asks for its calculation's inputs and shows that calculation's results: the
// command line, which computes through the row's calculation, gives what the page gives.
TEST(Commands, EachCalculatorRowRunsThePageOfItsOwnCalculation) {
  const Extended entries[] = {2, 8};
  int calculators = 0;
  for (const CommandRow& row : Commands()) {
    if (row.calculation == nullptr) continue;
    SCOPED_TRACE(VisibleText(row.entry));
    ++calculators;
    BoundConsole bound;
    for (std::size_t i = 0; i < row.calculation->Inputs().size(); ++i)
      bound.machine.PushText(i == 0 ? "2\r" : "8\r");
    row.action();
    std::string page;
    for (int y = 8; y < 24; ++y)
      page += bound.machine.Screen().Text(y, 4, 74) + "\n";
    for (const Input& input : row.calculation->Inputs())
      EXPECT_NE(page.find(input.prompt), std::string::npos) << input.prompt;
    const Results results =
        row.calculation->Compute(std::span(entries, row.calculation->Inputs().size()));
    for (const ResultLine& line : results.Lines()) {
      const std::string text = std::string(line.label) +
                               FormatFixed(line.result.value, 19, line.decimals) +
                               std::string(line.unit);
      EXPECT_NE(page.find(text), std::string::npos) << text << " in\n" << page;
    }
  }
  EXPECT_EQ(calculators, 10);
}

}  // namespace
}  // namespace ixen
