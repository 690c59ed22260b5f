#include "calculators/entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/colours.h"
#include "screen/bound_console_test.h"
#include "values/fixed_format.h"

namespace ixen {
namespace {

constexpr std::string_view kPrompt = "      Input the current in amps:  ";

struct Bad {
  std::string line;
  std::string message;
};

// Entries are read inside the output area, as the calculators read them.
class EntryTest : public ::testing::Test {
 protected:
  EntryTest() { bound_.console.SetWindow(5, 9, 75, 24); }

  // Row `row` of the window without its trailing spaces.
  std::string Row(int row) const {
    std::string text = bound_.machine.Screen().Text(row + 7, 4, 74);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  // The attribute of every cell of row `row` from its first to its last character.
  std::vector<std::uint8_t> RowAttributes(int row) const {
    std::vector<std::uint8_t> attributes;
    for (std::size_t column = 0; column < Row(row).size(); ++column)
      attributes.push_back(bound_.At(5 + static_cast<int>(column), row + 8).attr);
    return attributes;
  }
  void Type(std::string_view text) { bound_.machine.PushText(text); }
  int CursorRow() const { return bound_.console.CursorRow(); }
  int CursorColumn() const { return bound_.console.CursorColumn(); }

  // Each bad entry is answered under its own row, in light red, after the prompt's leading
  // spaces; the prompt is written again in light grey and the next line is read, here "2 mA".
  void ExpectAskedAgain(const std::vector<Bad>& bad) {
    for (const Bad& b : bad)
      Type(b.line + "\r");
    Type("2 mA\r");
    EXPECT_EQ(PromptForValue(kPrompt, Quantity::Current), 0.002_ext);
    int row = 1;
    for (const Bad& b : bad) {
      EXPECT_EQ(Row(row), std::string(kPrompt) + b.line);
      EXPECT_EQ(RowAttributes(row), std::vector<std::uint8_t>(Row(row).size(), kLightGrey));
      ++row;
      EXPECT_EQ(Row(row), b.message);
      EXPECT_EQ(RowAttributes(row), std::vector<std::uint8_t>(b.message.size(), kLightRed));
      ++row;
    }
    EXPECT_EQ(Row(row), std::string(kPrompt) + "2 mA");
    EXPECT_EQ(Row(row + 1), "");
    EXPECT_EQ(CursorRow(), row + 2);
    EXPECT_EQ(bound_.console.Attribute(), kLightGrey);
  }

  BoundConsole bound_;
};

TEST_F(EntryTest, PassesOverBlankLinesAndDropsTheWordsAfterTheNumber) {
  Type("\r   \r  12 amps 7\r3\r");
  EXPECT_EQ(PromptForValue(kPrompt, Quantity::Current), 12);
  EXPECT_EQ(Row(1), std::string(kPrompt.substr(0, kPrompt.size() - 2)));
  EXPECT_EQ(Row(2), "");
  EXPECT_EQ(Row(3), "  12 amps 7");
  EXPECT_EQ(Row(4), "");
  EXPECT_EQ(CursorRow(), 5);
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(PromptForValue(kPrompt, Quantity::Current), 3);
  EXPECT_EQ(Row(5), std::string(kPrompt) + "3");
  EXPECT_EQ(bound_.machine.PendingInput(), 0u);
}

TEST_F(EntryTest, ReadsTheWholeWordHoweverLong) {
  Type("1" + std::string(69, '0') + "\r" + std::string(70, '0') + "1k junk\r");
  EXPECT_EQ(FormatFixed(PromptForValue(kPrompt, Quantity::Current), 19, 6),
            " 1.00000000000000000E+0069");
  EXPECT_EQ(PromptForValue(kPrompt, Quantity::Current), 1000);
  // Each entry wraps onto a second row; no message follows the second one.
  EXPECT_EQ(Row(5), std::string(33, '0') + "1k junk");
  EXPECT_EQ(Row(6), "");
  EXPECT_EQ(CursorRow(), 7);
}

TEST_F(EntryTest, CtrlFBringsBackThePreviousEntryLine) {
  Type("2.5E-3 amps\r");
  EXPECT_EQ(PromptForValue(kPrompt, Quantity::Current), 0.0025_ext);
  bound_.machine.PushKey(CtrlKey('f'));
  bound_.machine.PushKey(kKeyEnter);
  EXPECT_EQ(PromptForValue(kPrompt, Quantity::Current), 0.0025_ext);
  EXPECT_EQ(Row(3), std::string(kPrompt) + "2.5E-3 amps");
}

TEST_F(EntryTest, AsksAgainAfterAWordThatIsNotAnAcceptedNumber) {
  const std::string notANumber =
      "      Not a number: write 4.7k, 4k7 or 4.7e3. Please type it again.";
  const std::string outOfRange = "      Number out of range. Please type it again.";
  ExpectAskedAgain({
      {"12,5 7", notANumber},
      {"1e4999", outOfRange},
      {"1.2e4932", outOfRange},
      {"$10", notANumber},
      {"4.7k k", notANumber},
  });
}

// A character that no value is written with is never passed over: the entry is refused,
// wherever the character stands, and the ? that a character the console cannot show (the
// Cyrillic k, the Kelvin sign, a fullwidth digit) is typed as too.
TEST_F(EntryTest, RefusesAnEntryWithACharacterThatNoValueIsWrittenWith) {
  const std::string notANumber =
      "      Not a number: write 4.7k, 4k7 or 4.7e3. Please type it again.";
  ExpectAskedAgain({
      {"4.7?", notANumber},
      {"4.?k", notANumber},
      {"12 amps ?", notANumber},
      {"12 !", notANumber},
      {"12 caf\x82", notANumber},  // é
      {"1\xE0", notANumber},       // Greek alpha
  });
}

// The hexadecimal exponent's $ is a character values are written with.
TEST_F(EntryTest, ReadsAHexadecimalExponent) {
  Type("1E$A\r");
  EXPECT_EQ(PromptForValue(kPrompt, Quantity::Current), 1e10_ext);
}

TEST_F(EntryTest, AsksAgainAfterAUnitOfAnotherQuantityNamingBoth) {
  ExpectAskedAgain({
      {"2 mV", "      2 mV is in volts, not in amps. Please type it again."},
      {"  4.7 kohm 7", "      4.7 kohm is in ohms, not in amps. Please type it again."},
      {"10uF", "      10uF is in farads, not in amps. Please type it again."},
  });
}

// The console delivers µ and Ω in its code page, whatever the terminal sends.
TEST_F(EntryTest, ReadsPrefixesAndUnitsInTheConsolesCodePage) {
  Type("4k7\r2 mA\r10\xE6H\r4.7 k\xEA\r");
  EXPECT_EQ(PromptForValue(kPrompt, Quantity::Resistance), 4700);
  EXPECT_EQ(PromptForValue(kPrompt, Quantity::Current), 0.002_ext);
  EXPECT_EQ(PromptForValue(kPrompt, Quantity::Inductance), 10e-6_ext);
  EXPECT_EQ(PromptForValue(kPrompt, Quantity::Resistance), 4700);
  EXPECT_EQ(Row(7), std::string(kPrompt) + "4.7 k\xEA");
}

TEST_F(EntryTest, WriteFixedFillsANineteenColumnFieldWithoutALineEnd) {
  bound_.console.Write("x");
  WriteFixed(-2.5_ext, 6);
  WriteFixed(Extended{1} / 3, 8);
  EXPECT_EQ(Row(1), "x          -2.500000         0.33333333");
  EXPECT_EQ(CursorRow(), 1);
}

}  // namespace
}  // namespace ixen
