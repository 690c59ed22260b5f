/*
 * Pins down how an extended value becomes text, through tables of inputs and the exact result each
 * must give. ToDigitString reduces a value to 18 significant digits and a decimal exponent, and
 * FormatFixed lays such digits out in a padded field. Expected fields therefore follow the
 * 18-digit string wherever it differs from the binary value. The literals assume that long double
 * is the x87 extended format with its 64-bit significand.
 */
#include "console/fixed_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ixen {
namespace {

struct FormatCase {
  long double value;
  // The least length of the field, not a limit: 1234567890123.5L at width 19 comes out 20
  // characters long.
  int width;
  int decimals;
  std::string field;
};

void ExpectFields(const std::vector<FormatCase>& cases) {
  for (const FormatCase& c : cases) {
    // EXPECT_EQ lets the loop go on, so the rows after a failed one are still checked. The message
    // narrows the value to double, which reports -1e-4000L as -0.
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.field)
        << "value " << static_cast<double>(c.value) << ", width " << c.width << ", decimals "
        << c.decimals;
  }
}

TEST(FormatFixed, WritesTheResultFields) {
  ExpectFields({
      {6, 19, 6, "           6.000000"},
      {-2.5L, 19, 6, "          -2.500000"},
      {0, 19, 6, "           0.000000"},
      {0.0000025L, 19, 6, "           0.000003"},  // held just below 2.5e-6
      {1.0000005L, 19, 6, "           1.000001"},  // held just below
      {-0.0000004L, 19, 6, "          -0.000000"},
      {1.0L / 3, 19, 8, "         0.33333333"},
      {2.0L / 3, 19, 6, "           0.666667"},
      {1234567890123.5L, 19, 6, "1234567890123.500000"},
      {123456789012345678901234.0L, 19, 6, "123456789012345679000000.000000"},
      {1e36L, 19, 6, " 1.00000000000000000E+0036"},
      {-1e40L, 19, 6, "-1.00000000000000000E+0040"},
      {0.125L, 4, 2, "0.13"},
      {2.15L, 4, 2, "2.15"},
  });
}

// Rounding to 18 digits first, then ties up on the digits, can differ from one rounding of
// the value; carries run through every digit.
TEST(FormatFixed, RoundsTheDigitStringNotTheValue) {
  // The first row lies about 7e-21 below 0.125, so its 18 digits read 125000000000000000 and the
  // tie goes up to 0.13. The second differs within 18 digits, 124999999999999990, and stays at
  // 0.12.
  ExpectFields({
      {std::nextafter(0.125L, 0.0L), 4, 2, "0.13"},
      {0.12499999999999999L, 4, 2, "0.12"},
      {0.625L, 4, 2, "0.63"},
      {0.0000005L, 19, 6, "           0.000001"},
      {0.00000049999999999L, 19, 6, "           0.000000"},
      {0.00000009L, 19, 6, "           0.000000"},
      {9.9999995L, 19, 6, "          10.000000"},
      {0.999999951L, 19, 6, "           1.000000"},
      {999999.9999995L, 19, 6, "     1000000.000000"},
      {std::nextafter(10.0L, 0.0L), 19, 6, "          10.000000"},
      {-0.00000051L, 19, 6, "          -0.000001"},
  });
}

TEST(FormatFixed, ShowsTheSignBitOfZeroAndOfWhatRoundsToZero) {
  const long double denormal = std::numeric_limits<long double>::denorm_min();
  // The sign must come from the sign bit: -0.0L < 0 is false, and the digit string carries no
  // sign.
  ExpectFields({
      {-0.0L, 19, 6, "          -0.000000"},
      {denormal, 19, 6, "           0.000000"},
      {-denormal, 19, 6, "          -0.000000"},
      {LDBL_MIN, 19, 6, "           0.000000"},
      {-LDBL_MIN, 19, 6, "          -0.000000"},
      {-1e-4000L, 19, 8, "        -0.00000000"},
  });
}

// The form follows the exponent of the 18-digit string: a value just below 10^36 whose
// digits round up to 10^18 is written in the scientific form as well.
TEST(FormatFixed, SwitchesToTheScientificFormFromTenToThe36) {
  // The value just below 1e36 is some 7.2e16 short of it, while the eighteenth digit there is
  // worth 10^18, so the digits round up to 10^36. The scientific form ignores width and decimals.
  ExpectFields({
      {9.99999999999999999e35L, 19, 6, "999999999999999999000000000000000000.000000"},
      {1e35L, 19, 6, "100000000000000000000000000000000000.000000"},
      {std::nextafter(1e36L, 0.0L), 19, 6, " 1.00000000000000000E+0036"},
      {-1e36L, 19, 6, "-1.00000000000000000E+0036"},
      {1.5e100L, 19, 8, " 1.50000000000000000E+0100"},
      // The scaled product lands on ...176.5 exactly, which rounds to even.
      {LDBL_MAX, 19, 6, " 1.18973149535723176E+4932"},
      {-LDBL_MAX, 19, 6, "-1.18973149535723176E+4932"},
  });
}

TEST(FormatFixed, NamesValuesThatAreNotFinite) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  // Infinity keeps its minus but a NaN never shows one, even when negated; both are padded to the
  // width.
  ExpectFields({
      {inf, 19, 6, "                INF"},
      {-inf, 19, 6, "               -INF"},
      {nan, 19, 6, "                NAN"},
      {-nan, 4, 2, " NAN"},
  });
}

TEST(ToDigitString, KeepsEighteenDigitsAtBothEndsOfTheRange) {
  struct Case {
    long double value;
    std::string digits;
    // The power of ten of the first digit, so 215000000000000000 with 0 reads 2.15. The sign is
    // dropped, and denorm_min() must give the same pair as 0.
    int exponent;
  };
  const Case cases[] = {
      {1, "100000000000000000", 0},
      {0.1L, "100000000000000000", -1},
      {-2.15L, "215000000000000000", 0},
      {LDBL_MIN, "336210314311209351", -4932},
      {1e-4000L, "100000000000000000", -4000},
      {LDBL_MAX, "118973149535723176", 4932},
      {std::numeric_limits<long double>::denorm_min(), "", 0},
      {0, "", 0},
  };
  for (const Case& c : cases) {
    const DigitString number = ToDigitString(c.value);
    EXPECT_EQ(number.digits, c.digits) << static_cast<double>(c.value);
    EXPECT_EQ(number.exponent, c.exponent) << static_cast<double>(c.value);
  }
}

}  // namespace
}  // namespace ixen
