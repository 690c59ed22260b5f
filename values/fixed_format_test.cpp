#include "values/fixed_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ixen {
namespace {

struct FormatCase {
  Extended value;
  int width;
  int decimals;
  std::string field;
};

void ExpectFields(const std::vector<FormatCase>& cases) {
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.field)
        << "value " << c.value << ", width " << c.width << ", decimals " << c.decimals;
  }
}

TEST(FormatFixed, WritesTheResultFields) {
  ExpectFields({
      {6, 19, 6, "           6.000000"},
      {-2.5_ext, 19, 6, "          -2.500000"},
      {0, 19, 6, "           0.000000"},
      {0.0000025_ext, 19, 6, "           0.000003"},  // held just below 2.5e-6
      {1.0000005_ext, 19, 6, "           1.000001"},  // held just below
      {-0.0000004_ext, 19, 6, "          -0.000000"},
      {Extended{1} / 3, 19, 8, "         0.33333333"},
      {Extended{2} / 3, 19, 6, "           0.666667"},
      {1234567890123.5_ext, 19, 6, "1234567890123.500000"},
      {123456789012345678901234.0_ext, 19, 6, "123456789012345679000000.000000"},
      {1e36_ext, 19, 6, " 1.00000000000000000E+0036"},
      {-1e40_ext, 19, 6, "-1.00000000000000000E+0040"},
      {0.125_ext, 4, 2, "0.13"},
      {2.15_ext, 4, 2, "2.15"},
  });
}

// Rounding to 18 digits first, then ties up on the digits, can differ from one rounding of
// the value; carries run through every digit.
TEST(FormatFixed, RoundsTheDigitStringNotTheValue) {
  ExpectFields({
      {NextAfter(0.125_ext, 0), 4, 2, "0.13"},
      {0.12499999999999999_ext, 4, 2, "0.12"},
      {0.625_ext, 4, 2, "0.63"},
      {0.0000005_ext, 19, 6, "           0.000001"},
      {0.00000049999999999_ext, 19, 6, "           0.000000"},
      {0.00000009_ext, 19, 6, "           0.000000"},
      {9.9999995_ext, 19, 6, "          10.000000"},
      {0.999999951_ext, 19, 6, "           1.000000"},
      {999999.9999995_ext, 19, 6, "     1000000.000000"},
      {NextAfter(10.0_ext, 0), 19, 6, "          10.000000"},
      {-0.00000051_ext, 19, 6, "          -0.000001"},
  });
}

TEST(FormatFixed, ShowsTheSignBitOfZeroAndOfWhatRoundsToZero) {
  const Extended denormal = kExtendedDenormMin;
  ExpectFields({
      {-0.0_ext, 19, 6, "          -0.000000"},
      {denormal, 19, 6, "           0.000000"},
      {-denormal, 19, 6, "          -0.000000"},
      {kExtendedMinNormal, 19, 6, "           0.000000"},
      {-kExtendedMinNormal, 19, 6, "          -0.000000"},
      {-1e-4000_ext, 19, 8, "        -0.00000000"},
  });
}

// The form follows the exponent of the 18-digit string: a value just below 10^36 whose
// digits round up to 10^18 is written in the scientific form as well.
TEST(FormatFixed, SwitchesToTheScientificFormFromTenToThe36) {
  ExpectFields({
      {9.99999999999999999e35_ext, 19, 6, "999999999999999999000000000000000000.000000"},
      {1e35_ext, 19, 6, "100000000000000000000000000000000000.000000"},
      {NextAfter(1e36_ext, 0), 19, 6, " 1.00000000000000000E+0036"},
      {-1e36_ext, 19, 6, "-1.00000000000000000E+0036"},
      {1.5e100_ext, 19, 8, " 1.50000000000000000E+0100"},
      // The scaled product lands on ...176.5 exactly, which rounds to even.
      {kExtendedMax, 19, 6, " 1.18973149535723176E+4932"},
      {-kExtendedMax, 19, 6, "-1.18973149535723176E+4932"},
  });
}

TEST(FormatFixed, NamesValuesThatAreNotFinite) {
  const Extended inf = kExtendedInfinity;
  const Extended nan = kExtendedNaN;
  ExpectFields({
      {inf, 19, 6, "                INF"},
      {-inf, 19, 6, "               -INF"},
      {nan, 19, 6, "                NAN"},
      {-nan, 4, 2, " NAN"},
  });
}

// All 18 digits of any finite value, where the fixed form would show zeros; the 18th digit
// is rounded on the value, ties to even.
TEST(FormatScientific, ShowsEveryDigitOfAnyValue) {
  struct Case {
    Extended value;
    std::string text;
  };
  const Case cases[] = {
      {12 / 100e6_ext, "1.20000000000000000E-0007"},
      {-1e40_ext, "-1.00000000000000000E+0040"},
      {Extended{2} / 3, "6.66666666666666667E-0001"},
      {6, "6.00000000000000000E+0000"},
      {kExtendedMax, "1.18973149535723176E+4932"},
      {kExtendedMinNormal, "3.36210314311209351E-4932"},
      {kExtendedDenormMin, "0.00000000000000000E+0000"},
      {-0.0_ext, "-0.00000000000000000E+0000"},
      {kExtendedInfinity, "INF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatScientific(c.value), c.text) << c.value;
}

TEST(ToDigitString, KeepsEighteenDigitsAtBothEndsOfTheRange) {
  struct Case {
    Extended value;
    std::string digits;
    int exponent;
  };
  const Case cases[] = {
      {1, "100000000000000000", 0},
      {0.1_ext, "100000000000000000", -1},
      {-2.15_ext, "215000000000000000", 0},
      {kExtendedMinNormal, "336210314311209351", -4932},
      {1e-4000_ext, "100000000000000000", -4000},
      {kExtendedMax, "118973149535723176", 4932},
      {kExtendedDenormMin, "", 0},
      {0, "", 0},
  };
  for (const Case& c : cases) {
    const DigitString number = ToDigitString(c.value);
    EXPECT_EQ(number.Digits(), c.digits) << c.value;
    EXPECT_EQ(number.exponent, c.exponent) << c.value;
  }
}

}  // namespace
}  // namespace ixen
