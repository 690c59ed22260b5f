#include "values/units.h"

#include <gtest/gtest.h>

#include <string>

namespace ixen {
namespace {

constexpr Quantity kQuantities[] = {Quantity::Current,  Quantity::Voltage,    Quantity::Resistance,
                                    Quantity::Power,    Quantity::Inductance, Quantity::Capacitance,
                                    Quantity::Frequency};

TEST(PrefixedUnitName, NamesEachPrefixedUnitAsWritten) {
  EXPECT_EQ(PrefixedUnitName(-9, Quantity::Current), "nanoamps");
  EXPECT_EQ(PrefixedUnitName(3, Quantity::Resistance), "kilohms");
  EXPECT_EQ(PrefixedUnitName(6, Quantity::Resistance), "megohms");
  EXPECT_EQ(PrefixedUnitName(-3, Quantity::Resistance), "milliohms");
  EXPECT_EQ(PrefixedUnitName(-3, Quantity::Power), "milliwatts");
  EXPECT_EQ(PrefixedUnitName(3, Quantity::Frequency), "kilohertz");
  EXPECT_EQ(PrefixedUnitName(0, Quantity::Voltage), "volts");
  EXPECT_EQ(PrefixedUnitName(-15, Quantity::Capacitance), "femtofarads");
  EXPECT_EQ(PrefixedUnitName(12, Quantity::Inductance), "terahenries");
}

// Every name and symbol written for a result reads back as the same prefix and unit.
TEST(PrefixedUnitName, ReadsBackAsItsPrefixAndUnit) {
  for (int exponent = -15; exponent <= 12; exponent += 3) {
    const std::string_view symbol = PrefixLetter(exponent);
    if (exponent == 0) {
      EXPECT_EQ(symbol, "");
    } else {
      const auto read = ReadPrefixAndUnit(symbol, true);
      ASSERT_TRUE(read && read->prefix) << symbol;
      EXPECT_EQ(*read->prefix, exponent) << symbol;
      // One ASCII letter, so that a terse result can be typed back anywhere.
      EXPECT_TRUE(symbol.size() == 1 && static_cast<unsigned char>(symbol[0]) < 0x80) << symbol;
    }
    for (const Quantity quantity : kQuantities) {
      const std::string name = PrefixedUnitName(exponent, quantity);
      const auto read = ReadPrefixAndUnit(name, true);
      ASSERT_TRUE(read.has_value()) << name;
      EXPECT_EQ(read->prefix.value_or(0), exponent) << name;
      EXPECT_EQ(read->unit, quantity) << name;
    }
  }
}

}  // namespace
}  // namespace ixen
