/*
 * Checks that the command rows, the status items and the calculators' family lists agree with each
 * other. Both tests walk the real tables, so a new row or calculator is covered without a change
 * here.
 */
#include "commands/commands.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "calculators/calculators.h"

namespace ixen {
namespace {

TEST(Commands, EachCodeIsOneRowAndEachStatusItemAKeyAndAHandledCommand) {
  // The menu command has no row, so it is entered beforehand; otherwise the F10 item would count
  // as unhandled.
  std::set<CommandCode> handled = {kMenuCode};
  for (const CommandRow& row : Commands()) {
    EXPECT_TRUE(handled.insert(row.code).second) << "two rows for command " << row.code;
    EXPECT_TRUE(row.action != nullptr || row.calculator != nullptr || row.code == kQuitCode)
        << row.entry << " does nothing";
    EXPECT_TRUE(row.action == nullptr || row.calculator == nullptr)
        << row.entry << " runs both a procedure and a calculator";
  }
  for (const StatusItemRow& item : StatusItems()) {
    EXPECT_NE(KeyName(item.key), "") << "the key of " << item.label << " has no name";
    EXPECT_TRUE(handled.contains(item.command)) << item.label;
  }
}

// A calculator in no family would have no family test wanting a case for it.
TEST(Commands, EveryCalculatorIsInOneFamilyAndEveryFamilyMemberHasARow) {
  std::map<const Calculator*, int> families;
  for (const auto& family : {OhmsLawCalculators(), PowerLawCalculators(), SineWaveCalculators(),
                             ResonanceCalculators()}) {
    for (const Calculator* calculator : family)
      ++families[calculator];
  }
  for (const CommandRow& row : Commands()) {
    if (row.calculator == nullptr) continue;
    // Looking up an absent calculator adds it with count 0, so one in no family fails here.
    EXPECT_EQ(families[row.calculator], 1)
        << "the calculator of " << row.name << " is in " << families[row.calculator]
        << " family lists: list it once, in its family's file in calculators/";
    // What is left after the loop has no row. A second row for the same calculator would find 0
    // and fail too.
    families.erase(row.calculator);
  }
  for (const auto& [calculator, count] : families)
    ADD_FAILURE() << "no row runs the calculator \""
                  << calculator->title.substr(calculator->title.find_first_not_of(' ')) << "\"";
}

}  // namespace
}  // namespace ixen
