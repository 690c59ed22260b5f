#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/program_fixture.h"

namespace ixen {
namespace {

using DispatchTest = ProgramTest;

// Keys pressed, and a text of the page they must show.
struct CommandCase {
  const char* name;
  std::vector<KeyCode> keys;
  std::string text;
};

void PrintTo(const CommandCase& command, std::ostream* out) {
  *out << command.name;
}

class CommandTest : public ProgramTest, public ::testing::WithParamInterface<CommandCase> {
 protected:
  void PressTheKeys() {
    for (const KeyCode key : GetParam().keys)
      machine_.PushKey(key);
    RunUntilInputEnds();
  }
};

// The text is the page's first row, trailing spaces cut.
TEST_P(CommandTest, KeysReachTheirPage) {
  PressTheKeys();
  EXPECT_EQ(Trimmed(Row(10, 5, 75)), GetParam().text);
  EXPECT_EQ(Row(1).substr(0, 20), "  Menu: Information ");
  EXPECT_EQ(AttrAt(3, 1), Attr{colours_.normal});  // no title highlighted: the menus are closed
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

// Every menu entry, chosen by its place in its box, and every status key that shows a page,
// with the title of the page it must show. The title box is on screen before each.
// The text is the page's title.
using EntryTest = CommandTest;

TEST_P(EntryTest, ShowsThePageWithItsTitle) {
  PressTheKeys();
  EXPECT_EQ(TitleLine(), GetParam().text);
}

// The keys that open a box and move down to its entry number `place` (0 is the first), then
// choose it.
std::vector<KeyCode> Choose(char altLetter, int place) {
  std::vector<KeyCode> keys = {AltKey(altLetter)};
  keys.insert(keys.end(), static_cast<std::size_t>(place), kKeyDown);
  keys.push_back(kKeyEnter);
  return keys;
}

INSTANTIATE_TEST_SUITE_P(
    EveryEntryAndStatusKey, EntryTest,
    ::testing::Values(
        CommandCase{"IxenInfo", Choose('i', 0), "What is Ixen 2.15?"},
        CommandCase{"ArdVrel", Choose('i', 1), "Who is Ardlemy Vrel?"},
        CommandCase{"ClearScreen", Choose('c', 0), ""},
        CommandCase{"OhmsLawHelp", Choose('o', 0), "What is the Ohms Law?"},
        CommandCase{"OhmsFindVoltage", Choose('o', 1), "Finding V from I times R"},
        CommandCase{"OhmsFindCurrent", Choose('o', 2), "Finding I from V divided by R"},
        CommandCase{"OhmsFindResistance", Choose('o', 3), "Finding R from V divided by I"},
        CommandCase{"WhatIsThePowerLaw", Choose('p', 0), "What is the Power Law?"},
        CommandCase{"PowerFindWattage", Choose('p', 1), "Finding P from V times I"},
        CommandCase{"PowerFindVoltage", Choose('p', 2), "Finding V from P divided by I"},
        CommandCase{"PowerFindCurrent", Choose('p', 3), "Finding I from P divided by V"},
        CommandCase{"PeakToPeak", Choose('a', 0), "Finding Rms & Peak from P-P Volts"},
        CommandCase{"Rms", Choose('a', 1), "Finding the Peak & P-P from Rms"},
        CommandCase{"Peak", Choose('a', 2), "Finding Rms & P-P from Peak Volts"},
        CommandCase{"ExplainResonance", Choose('r', 0), "What is the resonant frequency?"},
        CommandCase{"CalculateResonance", Choose('r', 1), "Finding Resonance from L & C values"},
        CommandCase{"F2", {kKeyF2}, "What is Ixen 2.15?"},
        CommandCase{"F3", {kKeyF3}, "Who is Ardlemy Vrel?"},
        CommandCase{"F4", {kKeyF4}, "What is the Ohms Law?"},
        CommandCase{"F5", {kKeyF5}, "What is the Power Law?"},
        CommandCase{"F6", {kKeyF6}, "What is the resonant frequency?"},
        CommandCase{"Esc", {kKeyEsc}, ""}),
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
  EXPECT_EQ(At(25, 3), (Cell{0xB0, colours_.desktop}));
}

TEST_F(DispatchTest, KeysDuringAnEntryGoToTheEntryNotTheMenus) {
  Keys({AltKey('o'), KeyForChar('v'), kKeyF1, AltKey('p'), kKeyF10});
  machine_.PushText("2\r3\r");
  RunUntilInputEnds();
  EXPECT_EQ(Row(18, 5, 51), "      The voltage is            6.000000 volts.");
  EXPECT_EQ(At(43, 2), (Cell{0xB0, colours_.desktop}));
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
    EXPECT_EQ(AttrAt(5, row),
              Attr{Attribute(kBlack, kYellow)});  // cleared in the signature's yellow on black
  }
  EXPECT_EQ(At(4, 12), (Cell{' ', kPlainAttribute}));
}

}  // namespace
}  // namespace ixen
