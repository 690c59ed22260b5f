#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/program_fixture.h"

namespace ixen {
namespace {

using DispatchTest = ProgramTest;

struct CommandCase {
  const char* name;
  std::vector<KeyCode> keys;
  std::string firstRow;  // trailing spaces cut
};

void PrintTo(const CommandCase& command, std::ostream* out) {
  *out << command.name;
}

class CommandTest : public ProgramTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTest, KeysReachTheirPage) {
  for (const KeyCode key : GetParam().keys)
    machine_.PushKey(key);
  RunUntilInputEnds();
  EXPECT_EQ(Trimmed(Row(10, 5, 75)), GetParam().firstRow);
  EXPECT_EQ(Row(1).substr(0, 20), "  Menu: Information ");
  EXPECT_EQ(At(3, 1).attr, 0x70);  // no title highlighted: the menus are closed
}

const std::string kDash = " " + std::string(68, '-');

INSTANTIATE_TEST_SUITE_P(
    StatusKeysAndMenus, CommandTest,
    ::testing::Values(
        CommandCase{"F2", {kKeyF2}, "  What is Ixen 2.15?"},
        CommandCase{"F3", {kKeyF3}, "  Who is Ardlemy Vrel?"}, CommandCase{"F4", {kKeyF4}, kDash},
        CommandCase{"InfoEntry", {AltKey('i'), KeyForChar('i')}, "  What is Ixen 2.15?"},
        CommandCase{"AuthorByArrows", {AltKey('i'), kKeyDown, kKeyEnter}, "  Who is Ardlemy Vrel?"},
        CommandCase{
            "StatusKeyInOpenBox", {AltKey('r'), kKeyDown, kKeyF3}, "  Who is Ardlemy Vrel?"},
        CommandCase{"StatusKeyOnActiveBar", {kKeyF10, kKeyF2}, "  What is Ixen 2.15?"},
        CommandCase{"LetterWChoosesThePowerLawPage", {AltKey('p'), KeyForChar('w')}, kDash},
        CommandCase{"WattageOnlyByArrows",
                    {AltKey('p'), kKeyDown, kKeyEnter},
                    "                 Finding P from V times I"},
        CommandCase{"AltSwitchesBoxes",
                    {AltKey('o'), AltKey('r'), KeyForChar('c')},
                    "                 Finding Resonance from L & C values"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatchTest, PowerLawLetterWShowsTheExplanationNotTheCalculator) {
  Keys({AltKey('p'), KeyForChar('W')});
  RunUntilInputEnds();
  EXPECT_EQ(Trimmed(Row(11, 5, 75)), "  What is the Power Law?");
}

TEST_F(DispatchTest, MenusWorkAgainAfterACalculatorAndClicksWaitForTheEntry) {
  Keys({AltKey('o'), KeyForChar('v')});
  machine_.PushText("2\r");
  Click(25, 1);  // made during the entry: carried out after the page returns
  Click(25, 3);  // Clear Screen
  machine_.PushText("3\r");
  RunUntilInputEnds();
  // The page ran to the end, then the two clicks cleared the output area.
  for (int row = 9; row <= 24; ++row)
    EXPECT_EQ(Row(row, 5, 75), std::string(71, ' ')) << row;
  EXPECT_EQ(At(25, 3), (Cell{0xB0, 0x71}));
}

TEST_F(DispatchTest, KeysDuringAnEntryGoToTheEntryNotTheMenus) {
  Keys({AltKey('o'), KeyForChar('v'), kKeyF1, AltKey('p'), kKeyF10});
  machine_.PushText("2\r3\r");
  RunUntilInputEnds();
  EXPECT_EQ(Row(18, 5, 51), "      The voltage is            6.000000 volts.");
  EXPECT_EQ(At(43, 2), (Cell{0xB0, 0x71}));
}

// What the eye sees: a blank shows only its background.
std::vector<Cell> Visible(std::vector<Cell> cells) {
  for (Cell& cell : cells) {
    if (cell.ch == ' ') cell.attr &= 0xF0;
  }
  return cells;
}

TEST_F(DispatchTest, TheSameCommandTwiceRunsItAgainFromTheStart) {
  Keys({kKeyF4});
  RunUntilInputEnds();
  const std::vector<Cell> once = Visible(Snapshot());
  Keys({kKeyF4});
  RunUntilInputEnds();
  EXPECT_EQ(Visible(Snapshot()), once);
}

TEST_F(DispatchTest, EscAfterAPageClearsTheWholeOutputAreaOnly) {
  Keys({kKeyF6, kKeyEsc});
  RunUntilInputEnds();
  for (int row = 9; row <= 24; ++row) {
    EXPECT_EQ(Row(row, 5, 75), std::string(71, ' '));
    EXPECT_EQ(At(5, row).attr, 0x0E);  // cleared in the signature's yellow on black
  }
  EXPECT_EQ(At(4, 12), (Cell{' ', 0x07}));
}

}  // namespace
}  // namespace ixen
