/*
 * Checks how a word of text becomes an extended-precision value, through a helper that scans the
 * word, refuses it unless the scan covers all of it, and then scales it. The tests cover accepted
 * forms, both kinds of refusal, the exact bits left by rounding and the text the formatter makes
 * of the result. They share no state, so they may run in any order.
 */
#include "values/number_reader_test.h"

#include <gtest/gtest.h>

#include <string>

#include "values/fixed_format.h"

namespace ixen {
namespace {

using Status = NumberReading::Status;

TEST(ReadNumber, ReadsTheValueOfEachWellFormedWord) {
  struct Case {
    std::string word;
    Extended value;
  };
  // A point alone passes as a mantissa without digits, so "." and ".e5" read as zero. After "$"
  // the exponent is hexadecimal, and "1e$1E" means 1 * 16 + 14 = 30.
  const Case cases[] = {
      {"12", 12},
      {"+.5", 0.5_ext},
      {"5.", 5},
      {".", 0},
      {".e5", 0},
      {"2.5E-3", 0.0025_ext},
      {"0.1", 0.1_ext},
      {"-12.5e+2", -1250},
      {"1E$A", 1e10_ext},
      {"1e-$a", 1e-10_ext},
      {"1e$1E", 1e30_ext},
      {"0001e00000000000000000000000003", 1000},
      {"-0", -Extended{0}},
      {"1e-4998", 0},
      {"0e4998", 0},
      {"1e4096", 1e4096_ext},
  };
  for (const Case& c : cases) {
    const NumberReading reading = ReadNumber(c.word);
    EXPECT_EQ(reading.status, Status::Number) << c.word;
    EXPECT_EQ(reading.value, c.value) << c.word;
    // Zero and minus zero compare equal, so the sign bit has to be checked apart from the value.
    EXPECT_EQ(reading.value.SignBit(), c.value.SignBit()) << c.word;
  }
}

// The power -4940 is applied as a division by 10^4096 and then by 10^844; 10^4940 as a single
// factor would exceed the largest extended value.
TEST(ReadNumber, AcceptsUnderflowAsADenormalValue) {
  const NumberReading reading = ReadNumber("-1e-4940");
  EXPECT_EQ(reading.status, Status::Number);
  EXPECT_LT(reading.value, 0);
  EXPECT_GT(reading.value, -kExtendedMinNormal);
}

TEST(ReadNumber, RejectsMalformedWordsAndValuesOutOfRange) {
  struct Case {
    std::string word;
    Status status;
  };
  // Form is judged before range: the "x" after a huge exponent makes that word NotANumber. "5E"
  // fails because the scan gives back the "E" and covers one character of two. "0e5000" is refused
  // on its exponent alone, before scaling, while "1e4998" passes that check and fails because its
  // magnitude becomes infinite.
  const Case cases[] = {
      {"12,5", Status::NotANumber},
      {"5E", Status::NotANumber},
      {"1e+", Status::NotANumber},
      {"E5", Status::NotANumber},
      {"$10", Status::NotANumber},
      {"1.2.3", Status::NotANumber},
      {"12volts", Status::NotANumber},
      {"", Status::NotANumber},
      {"-", Status::NotANumber},
      {"+-1", Status::NotANumber},
      {"1e$", Status::NotANumber},
      {"1e$G", Status::NotANumber},
      {"1e$-A", Status::NotANumber},
      {"1e--5", Status::NotANumber},
      {"1e5.5", Status::NotANumber},
      {"0x10", Status::NotANumber},
      {"1e99999999999999999999x", Status::NotANumber},
      {"1e4998", Status::OutOfRange},
      {"1.2e4932", Status::OutOfRange},
      {"1e4999", Status::OutOfRange},
      {"-1e$1387", Status::OutOfRange},
      {"1e-5000", Status::OutOfRange},
      {"0e5000", Status::OutOfRange},
      {"1e99999999999999999999999999999", Status::OutOfRange},
      {"1e-$FFFFFFFFFFFFFFFFFFFFFFFFFFFF", Status::OutOfRange},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadNumber(c.word).status, c.status) << c.word;
}

// Each digit is gathered as "times ten plus the digit" in extended precision, rounded at each
// step, then the whole number is scaled once. Whole numbers near and beyond 2^64, where the
// steps start to round, read the same bits as that digit-by-digit reference.
TEST(ReadNumber, GathersDigitsWithTheBitsOfTheStepByStepRounding) {
  const auto reference = [](const std::string& word) {
    Extended whole;
    int decimals = 0;
    bool afterPoint = false;
    for (const char c : word) {
      if (c == '.') {
        afterPoint = true;
        continue;
      }
      whole = whole * 10 + (c - '0');
      decimals += afterPoint ? 1 : 0;
    }
    // A power of zero still multiplies by 10^0, and decimals divide by a positive power instead of
    // multiplying by a negative one, since the reader takes the same steps and the bits must
    // match.
    return decimals == 0 ? whole * Extended::PowerOfTen(0) : whole / Extended::PowerOfTen(decimals);
  };
  // 18446744073709551615 is the last whole number gathered in the integer; one more makes the
  // final digit go through the rounded extended step.
  const std::string words[] = {
      "9999999999999999999",
      "18446744073709551615",
      "18446744073709551616",
      "18446744073709551617",
      "18446744073709551619",
      "99999999999999999999",
      "184467440737095516159",
      "1844674407370955161.5",
      "1844674407370955161.6",
      "12345678901234567890123456789",
      "0.000000000000000000000000000000000000000000073786976294838206465",
      std::string(63, '9') + ".",
      "3." + std::string(61, '3'),
      "36893488147419103231",
      "36893488147419103233",
  };
  for (const std::string& word : words) {
    const NumberReading reading = ReadNumber(word);
    EXPECT_EQ(reading.status, Status::Number) << word;
    EXPECT_EQ(reading.value.ToBits(), reference(word).ToBits()) << word;
  }
}

// The digits are gathered one by one in extended precision, then scaled once.
TEST(ReadNumber, TypedEntriesGiveTheirResultFields) {
  struct Case {
    std::string word;
    std::string field;
  };
  // The sign survives underflow, so "-1e-4998" shows as minus zero.
  const Case cases[] = {
      {"0.0000025", "           0.000003"},
      {"1.0000005", "           1.000001"},
      {"123456789012345678901234", "123456789012345679000000.000000"},
      {"1E36", " 1.00000000000000000E+0036"},
      {"-1e40", "-1.00000000000000000E+0040"},
      {"1" + std::string(63, '0'), " 1.00000000000000000E+0063"},
      {"1e-4998", "           0.000000"},
      {"-1e-4998", "          -0.000000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFixed(ReadNumber(c.word).value, 19, 6), c.field) << c.word;
}

}  // namespace
}  // namespace ixen
