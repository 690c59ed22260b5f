#include "app/commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/menu_box.h"
#include "framework/tilde_text.h"
#include "screen/bound_console_test.h"
#include "values/fixed_format.h"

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
    EXPECT_NE(KeyName(item.key), "") << "the key of " << item.label << " has no name";
    EXPECT_TRUE(handled.contains(item.command)) << item.label;
  }
}

// A row's page asks for the quantities of its calculation's inputs, and shows that
// calculation's results: the command line, which computes through the row's calculation,
// gives what the page gives.
TEST(Commands, EachCalculatorRowRunsThePageOfItsOwnCalculation) {
  // The entries of each calculator row in menu order, with the units of its prompts.
  const std::vector<std::vector<std::string>> typed = {
      {"2 A", "8 ohm"}, {"2 V", "8 ohm"}, {"2 V", "8 A"}, {"2 V", "8 A"}, {"2 W", "8 A"},
      {"2 W", "8 V"},   {"2 V"},          {"2 V"},        {"2 V"},        {"2 H", "8 F"},
  };
  const Extended entries[] = {2, 8};
  std::size_t calculators = 0;
  for (const CommandRow& row : Commands()) {
    if (row.calculation == nullptr) continue;
    SCOPED_TRACE(VisibleText(row.entry));
    ASSERT_LT(calculators, typed.size());
    const std::vector<std::string>& lines = typed[calculators++];
    ASSERT_EQ(row.calculation->Inputs().size(), lines.size());
    BoundConsole bound;
    for (const std::string& line : lines)
      bound.machine.PushText(line + "\r");
    row.action();
    std::string page;
    for (int y = 8; y < 24; ++y)
      page += bound.machine.Screen().Text(y, 4, 74) + "\n";
    for (const Input& input : row.calculation->Inputs())
      EXPECT_NE(page.find(input.prompt), std::string::npos) << input.prompt;
    const Results results = row.calculation->Compute(std::span(entries, lines.size()));
    for (const ResultLine& line : results.Lines()) {
      const std::string text = std::string(line.label) +
                               FormatFixed(line.result.value, 19, line.decimals) +
                               std::string(line.unit);
      EXPECT_NE(page.find(text), std::string::npos) << text << " in\n" << page;
    }
  }
  EXPECT_EQ(calculators, typed.size());
}

}  // namespace
}  // namespace ixen
