// The whole program on the machine in memory, its input the bytes a terminal sends, through
// the terminal's input parser: beside main.cpp, since it needs both.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/program_fixture.h"
#include "vt/input_parser_test.h"
#include "vt/latin1_test.h"

namespace ixen {
namespace {

class ProgramInputTest : public ProgramTest {
 protected:
  // The bytes in reads of up to 4096, as the terminal's machine reads them, then the input
  // goes quiet.
  void Bytes(std::string_view bytes, const InputParser::Text& text = InputParser::Text::Utf8()) {
    InputParser parser({}, text);
    for (std::size_t at = 0; at < bytes.size(); at += 4096)
      parser.Feed(bytes.substr(at, 4096));
    Timeout(parser);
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

const InputParser::Text kUtf8 = InputParser::Text::Utf8();
const InputParser::Text kLatin1 = InputParser::Text::EightBit(Latin1());

// The bytes a terminal sends, and the result line they give.
struct TypedCase {
  const char* name;
  std::string bytes;
  InputParser::Text text;
  const char* result;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
  *out << c.name;
}

class FindVoltageTest : public ProgramInputTest, public ::testing::WithParamInterface<TypedCase> {};

// Find Voltage, chosen and answered with what terminals send.
TEST_P(FindVoltageTest, TheResultIsTheProductOfWhatWasTyped) {
  Bytes(GetParam().bytes, GetParam().text);
  RunUntilInputEnds();
  EXPECT_EQ(RowWith("The voltage is"),
            "          The voltage is " + std::string(GetParam().result) + " volts.");
}

// A terminal's answer longer than 4096 bytes, which ends in a digit.
const std::string kLongAnswer = "\033]" + std::string(4096, ';') + "5\033\\";

INSTANTIATE_TEST_SUITE_P(
    TerminalInput, FindVoltageTest,
    ::testing::Values(
        TypedCase{"LongAnswerInAnEntry", "\033ov2" + kLongAnswer + "\r3\r", kUtf8,
                  "           6.000000"},
        TypedCase{"EightBitF5InAnEntry",
                  "\033ov4\x9B"
                  "15~\r3\r",
                  kLatin1, "          12.000000"},
        TypedCase{"EightBitF5AsUtf8InAnEntry",
                  "\033ov4\xC2\x9B"
                  "15~\r3\r",
                  kUtf8, "          12.000000"},
        TypedCase{"KeypadInApplicationMode", "\033ov\033Ot\033On\033Ou\033OM\033Os\033OM", kUtf8,
                  "          13.500000"},
        TypedCase{"AltOWithTheEighthBitSet", "\xC3\xAFv2\r3\r", kUtf8, "           6.000000"},
        TypedCase{"AltOWithTheEighthBitSetIn8BitLocale", "\xEFv2\r3\r", kLatin1,
                  "           6.000000"},
        // Esc and 3 in one read, as tmux sends them when typed within its escape time: 29 is
        // cleared, and 3 is typed.
        TypedCase{"EscJoinedToADigitInAnEntry", "\033ov29\0333\r3\r", kUtf8, "           9.000000"},
        TypedCase{"EscJoinedToBackspaceInAnEntry",
                  "\033ov29\033\x7f"
                  "3\r3\r",
                  kUtf8, "           9.000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// In an entry a letter with the eighth bit set is the character typed, never Alt+letter.
TEST_F(ProgramInputTest, AnAccentedLetterInAnEntryIsKept) {
  Bytes("\xC3\xAFv2\xC3\xA9\r");
  RunUntilInputEnds();
  EXPECT_EQ(RowWith("Input the current"), "          Input the current in amps:  2\x82");
  EXPECT_NE(RowWith("Not a number: write 4.7k, 4k7 or 4.7e3. Please type it again."), "");
}

TEST_F(ProgramInputTest, AnAccentedLetterInAnEntryIsKeptInAnEightBitLocale) {
  Bytes("\xEFv2\xE9\r", kLatin1);
  RunUntilInputEnds();
  EXPECT_EQ(RowWith("Input the current"), "          Input the current in amps:  2\x82");
}

class ResonanceTest : public ProgramInputTest, public ::testing::WithParamInterface<TypedCase> {};

// Calculate Resonance, with the inductance as typed and 2.2 nF.
TEST_P(ResonanceTest, TheFrequencyIsThatOfTheInductanceTyped) {
  Bytes("\033rc" + GetParam().bytes + "\r2.2e-9\r", GetParam().text);
  RunUntilInputEnds();
  EXPECT_EQ(RowWith("The resonant frequency is"),
            "        The resonant frequency is " + std::string(GetParam().result));
}

// 100 uH: 100e-6, or µ (B5h in ISO-8859-1, UTF-8 in the C locale too) as the prefix.
constexpr const char* k100MicroHenries = "    339319.47869978";

INSTANTIATE_TEST_SUITE_P(
    TerminalInput, ResonanceTest,
    ::testing::Values(TypedCase{"Exponent", "100e-6", kUtf8, k100MicroHenries},
                      TypedCase{"MicroInUtf8", "100 \xC2\xB5H", kUtf8, k100MicroHenries},
                      TypedCase{"MicroInLatin1", "100 \xB5H", kLatin1, k100MicroHenries},
                      TypedCase{"MicroInUtf8InTheCLocale", "100 \xC2\xB5H",
                                InputParser::Text::Utf8ElseEightBit(), k100MicroHenries}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the locale has no µ, its byte is no character: typed as ?, it makes the entry no
// number, never 100 henries.
TEST_F(ProgramInputTest, AByteThatIsNoCharacterMakesTheEntryNoNumber) {
  Bytes("\033rc100 \xB5H\r", InputParser::Text::Utf8ElseEightBit());
  RunUntilInputEnds();
  EXPECT_EQ(RowWith("Inductor value"), "        Input the Inductor value in henries.  L =  100 ?H");
  EXPECT_NE(RowWith("Not a number: write 4.7k, 4k7 or 4.7e3. Please type it again."), "");
  EXPECT_EQ(RowWith("The resonant frequency is"), "");
}

}  // namespace
}  // namespace ixen
