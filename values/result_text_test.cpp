#include "values/result_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "values/entry_reader.h"
#include "values/fixed_format.h"

namespace ixen {
namespace {

struct Case {
  Checked result;
  int decimals;
  Quantity quantity;
  // The field and the unit text as the page writes them, and the terse form's prefix letter.
  std::string field;
  std::string_view letter;
};

void ExpectFields(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const ResultText written = FormatEngineeringResult(c.result, 19, c.decimals, c.quantity);
    EXPECT_EQ(written.number + std::string(written.unit), c.field) << c.result.value;
    EXPECT_EQ(written.letter, c.letter) << c.result.value;
  }
}

constexpr auto A = Quantity::Current;
constexpr auto V = Quantity::Voltage;
constexpr auto R = Quantity::Resistance;
constexpr auto W = Quantity::Power;
constexpr auto H = Quantity::Inductance;
constexpr auto F = Quantity::Capacitance;
constexpr auto Hz = Quantity::Frequency;

TEST(FormatEngineeringResult, WritesEachPrefixWithItsName) {
  ExpectFields({
      {1e-15_ext, 6, F, "           1.000000 femtofarads.", "f"},
      {22e-12_ext, 6, F, "          22.000000 picofarads.", "p"},
      {3.3_ext / 10e6_ext, 6, A, "         330.000000 nanoamps.", "n"},
      {10e-6_ext, 6, H, "          10.000000 microhenries.", "u"},
      {12.5e-3_ext, 6, W, "          12.500000 milliwatts.", "m"},
      {Extended{6}, 6, V, "           6.000000 volts.", ""},
      {Extended{4700}, 6, R, "           4.700000 kilohms.", "k"},
      {2.2e6_ext, 6, R, "           2.200000 megohms.", "M"},
      {1.5e9_ext, 6, Hz, "           1.500000 gigahertz.", "G"},
      {999e12_ext, 6, W, "         999.000000 terawatts.", "T"},
      {159154.94305085_ext, 8, Hz, "       159.15494305 kilohertz.", "k"},
      {2321513.44_ext, 8, Hz, "         2.32151344 megahertz.", "M"},
      {-2.5e-3_ext, 6, A, "          -2.500000 milliamps.", "m"},
      {-4.7e3_ext, 6, R, "          -4.700000 kilohms.", "k"},
      {-0.7071067811865475244_ext, 8, V, "      -707.10678119 millivolts.", "m"},
  });
}

// The digits are those of the 18-digit string, cut at the decimals and rounded up on it; a
// number that rounds up to 1000 takes the next prefix.
TEST(FormatEngineeringResult, RoundsOnTheDigitStringIntoTheNextPrefix) {
  ExpectFields({
      {999.9999996e-6_ext, 6, A, "           1.000000 milliamps.", "m"},
      {999.9999994e-6_ext, 6, A, "         999.999999 microamps.", "u"},
      {-999.99999999999e-3_ext, 6, V, "          -1.000000 volts.", ""},
      {999.9999996e-18_ext, 6, A, "           1.000000 femtoamps.", "f"},
      {2.0000005e-3_ext, 6, A, "           2.000001 milliamps.", "m"},  // a tie: up
      {2.00000049999999999e-3_ext, 6, A, "           2.000000 milliamps.", "m"},
      {NextAfter(1e-6_ext, 0), 6, A, "           1.000000 microamps.", "u"},
  });
}

// Zero, denormal values, values beyond femto and tera and faults are written as without the
// engineering form, with the unit's own name and no letter.
TEST(FormatEngineeringResult, WritesWhatHasNoPrefixInTheFixedForm) {
  ExpectFields({
      {Extended{0}, 6, A, "           0.000000 amps.", ""},
      {-0.0_ext, 8, V, "        -0.00000000 volts.", ""},
      {kExtendedDenormMin, 6, A, "           0.000000 amps.", ""},
      {-kExtendedDenormMin, 6, A, "          -0.000000 amps.", ""},
      {999e-18_ext, 6, A, "           0.000000 amps.", ""},
      {1e15_ext, 6, W, "1000000000000000.000000 watts.", ""},
      {999999999999999.6_ext, 6, W, "999999999999999.600000 watts.", ""},
      {-1e40_ext, 6, V, "-1.00000000000000000E+0040 volts.", ""},
      {Fault::DivisionByZero, 6, A, "infinite (division by zero)", ""},
      {Fault::ZeroByZero, 6, R, "undefined (zero divided by zero)", ""},
      {Fault::NegativeRoot, 8, Hz, "not real (L times C is negative)", ""},
      {Fault::OutOfRange, 6, W, "out of range", ""},
  });
}

// The engineering digits of a value worked out from its scientific text alone: the 18 digits
// with the point moved to a multiple of 3, cut at the decimals and rounded up on the digits
// when the first digit cut off is 5 or more; "" when the prefix lies outside femto to tera.
std::string EngineeringFromScientific(const std::string& scientific, int decimals) {
  const bool negative = scientific.front() == '-';
  const std::string text = negative ? scientific.substr(1) : scientific;
  std::string digits = text.substr(0, 1) + text.substr(2, 17);
  int exponent = std::stoi(text.substr(20));
  int prefix = exponent - ((exponent % 3) + 3) % 3;
  std::size_t whole = static_cast<std::size_t>(exponent - prefix + 1);
  const bool up = digits[whole + static_cast<std::size_t>(decimals)] >= '5';
  digits.resize(whole + static_cast<std::size_t>(decimals));
  for (std::size_t i = digits.size(); up && i-- > 0;) {
    digits[i] = digits[i] == '9' ? '0' : static_cast<char>(digits[i] + 1);
    if (digits[i] != '0') break;
    if (i == 0) digits.insert(0, "1"), ++whole;
  }
  if (whole == 4) {  // 1000: the next prefix
    prefix += 3;
    whole = 1;
    digits.resize(digits.size() - 3);
  }
  if (prefix < kLowestPrefix || prefix > kHighestPrefix) return "";
  return (negative ? "-" : "") + digits.substr(0, whole) + "." + digits.substr(whole) + "E" +
         std::to_string(prefix);
}

Extended Read(const std::string& text) {
  const EntryReading reading = ReadEntry(text, Quantity::Current);
  EXPECT_EQ(reading.status, EntryReading::Status::Number) << text;
  return reading.value;
}

// For random results from 10^-16 to 10^15: the terse engineering text has the digits of the
// scientific text, cut and rounded at the decimals, and reads back as the value those digits
// and that prefix give, which is written again as the same text; the number with its unit
// text, "330.000000 nanoamps.", reads back as that value too.
TEST(FormatEngineeringResult, ShowsTheScientificDigitsRoundedAndReadsBack) {
  std::mt19937_64 random(26);
  std::uniform_int_distribution<int> binaryExponent(-53, 50);
  int checked = 0;
  for (int i = 0; i < 20000; ++i) {
    const auto sign = static_cast<std::uint16_t>(random() % 2 == 0 ? 0 : Extended::kSignBit);
    const Extended value = Extended::FromBits(
        {static_cast<std::uint16_t>(sign | (Extended::kBias + binaryExponent(random))),
         random() | Extended::kIntegerBit});
    const int decimals = random() % 2 == 0 ? 6 : 8;
    const std::string expected = EngineeringFromScientific(FormatScientific(value), decimals);
    const ResultText written = FormatEngineeringResult(value, 0, decimals, Quantity::Current);
    if (expected.empty()) {
      EXPECT_EQ(written.letter, "") << value;
      continue;
    }
    ++checked;
    const std::string terse = written.number + std::string(written.letter);
    const std::size_t e = expected.find('E');
    ASSERT_EQ(written.number, expected.substr(0, e)) << value;
    const Extended readBack = Read(terse);
    EXPECT_EQ(readBack.ToBits(), Read(expected).ToBits()) << terse;
    const std::string line = written.number + std::string(written.unit);
    EXPECT_EQ(Read(line).ToBits(), readBack.ToBits()) << line;
    const ResultText again = FormatEngineeringResult(readBack, 0, decimals, Quantity::Current);
    EXPECT_EQ(again.number + std::string(again.letter), terse);
  }
  EXPECT_GT(checked, 15000);
}

}  // namespace
}  // namespace ixen
