// The whole program on the machine in memory, its input the bytes a terminal sends, through
// the terminal's input parser: beside main.cpp, since it needs both.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/program_fixture.h"
#include "platform/terminal/input_parser.h"

namespace ixen {
namespace {

class ProgramInputTest : public ProgramTest {
 protected:
  // The bytes in reads of up to 4096, as the terminal's machine reads them, then the input
  // goes quiet.
  void Bytes(std::string_view bytes, InputParser::Text text = InputParser::Text::Utf8) {
    InputParser parser({}, text);
    for (std::size_t at = 0; at < bytes.size(); at += 4096)
      parser.Feed(bytes.substr(at, 4096));
    parser.Timeout();
    while (const auto event = parser.Next())
      machine_.PushEvent(*event);
  }

  // The first row of the output area that holds the text, trailing spaces cut; "" for none.
  std::string RowWith(std::string_view text) const {
    for (int row = 9; row <= 24; ++row) {
      if (Row(row).find(text) != std::string::npos) return Trimmed(Row(row));
    }
    return "";
  }
};

struct VoltageCase {
  const char* name;
  std::string bytes;
  InputParser::Text text;
  const char* voltage;
};

void PrintTo(const VoltageCase& c, std::ostream* out) {
  *out << c.name;
}

class FindVoltageTest : public ProgramInputTest,
                        public ::testing::WithParamInterface<VoltageCase> {};

// Find Voltage, chosen and answered with what terminals send.
TEST_P(FindVoltageTest, TheResultIsTheProductOfWhatWasTyped) {
  Bytes(GetParam().bytes, GetParam().text);
  RunUntilInputEnds();
  EXPECT_EQ(RowWith("The voltage is"),
            "          The voltage is " + std::string(GetParam().voltage) + " volts.");
}

using enum InputParser::Text;
// A terminal's answer longer than 4096 bytes, which ends in a digit.
const std::string kLongAnswer = "\033]" + std::string(4096, ';') + "5\033\\";

INSTANTIATE_TEST_SUITE_P(
    TerminalInput, FindVoltageTest,
    ::testing::Values(
        VoltageCase{"LongAnswerInAnEntry", "\033ov2" + kLongAnswer + "\r3\r", Utf8,
                    "           6.000000"},
        VoltageCase{"EightBitF5InAnEntry",
                    "\033ov4\x9B"
                    "15~\r3\r",
                    Ascii, "          12.000000"},
        VoltageCase{"EightBitF5AsUtf8InAnEntry",
                    "\033ov4\xC2\x9B"
                    "15~\r3\r",
                    Utf8, "          12.000000"},
        VoltageCase{"KeypadInApplicationMode", "\033ov\033Ot\033On\033Ou\033OM\033Os\033OM", Utf8,
                    "          13.500000"},
        VoltageCase{"AltOWithTheEighthBitSet", "\xC3\xAFv2\r3\r", Utf8, "           6.000000"},
        VoltageCase{"AltOWithTheEighthBitSetIn8BitLocale", "\xEFv2\r3\r", Ascii,
                    "           6.000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// In an entry a letter with the eighth bit set is the character typed, never Alt+letter.
TEST_F(ProgramInputTest, AnAccentedLetterInAnEntryIsKept) {
  Bytes("\xC3\xAFv2\xC3\xA9\r");
  RunUntilInputEnds();
  EXPECT_EQ(RowWith("Input the current"), "          Input the current in amps:  2\x82");
  EXPECT_NE(RowWith("Not a number: write 4.7k, 4k7 or 4.7e3. Please type it again."), "");
}

}  // namespace
}  // namespace ixen
