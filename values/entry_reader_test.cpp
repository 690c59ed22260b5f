#include "values/entry_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "values/entry_cases_test.h"
#include "values/entry_messages.h"
#include "values/number_reader_test.h"

namespace ixen {
namespace {

using Status = EntryReading::Status;
using enum Quantity;

// µ and Ω as the console delivers them (its code page) and as UTF-8 sends them.
const std::string kMicro = "\xE6";
const std::string kOhm = "\xEA";
const std::string kGreekMu = "\xCE\xBC";
const std::string kOhmSign = "\xE2\x84\xA6";

// An entry as typed at a prompt asking for `asked`, and the same digits written with E.
struct WrittenForm {
  std::string entry;
  Quantity asked;
  std::string withExponent;
};

// Each row of the units table alone or after a prefix, and the ways to join them to a number.
const WrittenForm kWrittenForms[] = {
    // Prefix symbols, attached or a word of their own.
    {"4.7k", Resistance, "4.7E3"},
    {"4.7K", Resistance, "4.7E3"},
    {"4.7 k", Resistance, "4.7E3"},
    {"1T", Power, "1E12"},
    {"1 G", Power, "1E9"},
    {"1.5M", Resistance, "1.5E6"},
    {"3m", Current, "3E-3"},
    {"10u", Capacitance, "10E-6"},
    {"10" + kMicro, Capacitance, "10E-6"},
    {"10 " + kMicroSign, Capacitance, "10E-6"},
    {"10" + kGreekMu, Capacitance, "10E-6"},
    {"4.7n", Capacitance, "4.7E-9"},
    {"470p", Capacitance, "470E-12"},
    {"-1f", Capacitance, "-1E-15"},
    {".1k", Resistance, ".1E3"},
    {".000001T", Power, ".000001E12"},
    {"0.3 p", Capacitance, "0.3E-12"},
    {"12345678901234567890.123k", Resistance, "12345678901234567890.123E3"},
    // RKM codes.
    {"4k7", Resistance, "4.7E3"},
    {"4K7", Resistance, "4.7E3"},
    {"2R2", Resistance, "2.2"},
    {"R47", Resistance, ".47"},
    {"47R", Resistance, "47."},
    {"4n7", Capacitance, "4.7E-9"},
    {"1M5", Resistance, "1.5E6"},
    {"-4k7", Resistance, "-4.7E3"},
    {"+R47", Resistance, "+.47"},
    {"4" + kMicro + "7", Capacitance, "4.7E-6"},
    {"4k7ohm", Resistance, "4.7E3"},
    {"4k7 " + kOhm, Resistance, "4.7E3"},
    {"2R2 ohm", Resistance, "2.2"},
    // Units, with and without a prefix.
    {"4.7 kohm", Resistance, "4.7E3"},
    {"4.7kohm", Resistance, "4.7E3"},
    {"4.7 KOHMS", Resistance, "4.7E3"},
    {"4.7k" + kOhm, Resistance, "4.7E3"},
    {"4.7 k" + kGreekOmega, Resistance, "4.7E3"},
    {"4.7 k" + kOhmSign, Resistance, "4.7E3"},
    {"470 pF", Capacitance, "470E-12"},
    {"470pf", Capacitance, "470E-12"},
    {"2 mA", Current, "2E-3"},
    {"2ma", Current, "2E-3"},
    {"10uH", Inductance, "10E-6"},
    {"10uh", Inductance, "10E-6"},
    {"10" + kMicro + "H", Inductance, "10E-6"},
    {"10 " + kGreekMu + "H", Inductance, "10E-6"},
    {"2 mV", Voltage, "2E-3"},
    {"2kW", Power, "2E3"},
    {"12 V", Voltage, "12"},
    {"12V", Voltage, "12"},
    {"12volts", Voltage, "12"},
    {"12 Volt", Voltage, "12"},
    {"1 A", Current, "1"},
    {"1 amp", Current, "1"},
    {"1 ampere", Current, "1"},
    {"1 AMPERES", Current, "1"},
    {"1W", Power, "1"},
    {"1 Watt", Power, "1"},
    {"1 watts", Power, "1"},
    {"1 H", Inductance, "1"},
    {"1 henry", Inductance, "1"},
    {"1 henrys", Inductance, "1"},
    {"1 Henries", Inductance, "1"},
    {"1F", Capacitance, "1"},
    {"1 farads", Capacitance, "1"},
    {"10 kHz", Frequency, "10E3"},
    {"1 Hz", Frequency, "1"},
    {"1 hertz", Frequency, "1"},
    {"1 " + kOhm, Resistance, "1"},
    {"1 Ohm", Resistance, "1"},
    // Spelled-out prefixes, alone or joined to a unit name.
    {"1 tera", Power, "1E12"},
    {"1 Giga", Power, "1E9"},
    {"1 mega", Resistance, "1E6"},
    {"4.7 kilo", Resistance, "4.7E3"},
    {"3 milli", Current, "3E-3"},
    {"10 MICRO", Inductance, "10E-6"},
    {"4.7 nano", Capacitance, "4.7E-9"},
    {"470 pico", Capacitance, "470E-12"},
    {"1 femto", Capacitance, "1E-15"},
    {"2 millivolts", Voltage, "2E-3"},
    {"2milliamps", Current, "2E-3"},
    {"10 microhenries", Inductance, "10E-6"},
    {"470 picofarads", Capacitance, "470E-12"},
    {"4.7 nanofarad", Capacitance, "4.7E-9"},
    {"2 kilowatts", Power, "2E3"},
    {"4.7 kilohms", Resistance, "4.7E3"},
    {"1 megohm", Resistance, "1E6"},
    {"1 Megaohms", Resistance, "1E6"},
    // A prefix, then the unit as the next word.
    {"4.7 k ohm", Resistance, "4.7E3"},
    {"4.7 kilo ohms", Resistance, "4.7E3"},
    {"4.7k ohm", Resistance, "4.7E3"},
    {"470p F", Capacitance, "470E-12"},
    // After an exponent: a unit, or a prefix as a word of its own; hex digits stay digits.
    {"1e3V", Voltage, "1e3"},
    {"4.7e3 k", Resistance, "4.7e6"},
    {"1E$Af", Capacitance, "1E$AF"},
    {"1E$A F", Capacitance, "1E$A"},
    // Words after the value are discarded.
    {"  2 mA 7 apples", Current, "2E-3"},
    {"4.7k apples", Resistance, "4.7E3"},
};

// Every written form reads the bits of the same digits written with E.
TEST(ReadEntry, WrittenFormsReadTheBitsOfTheSameDigitsWithAnExponent) {
  for (const WrittenForm& c : kWrittenForms) {
    const EntryReading reading = ReadEntry(c.entry, c.asked);
    const NumberReading expected = ReadNumber(c.withExponent);
    ASSERT_EQ(expected.status, NumberReading::Status::Number) << c.withExponent;
    EXPECT_EQ(reading.status, Status::Number) << c.entry;
    EXPECT_EQ(reading.value.ToBits(), expected.value.ToBits()) << c.entry;
  }
}

// The words of an entry after its number: what follows its last digit, split at spaces.
std::vector<std::string_view> WordsAfterTheNumber(std::string_view entry) {
  std::vector<std::string_view> words;
  std::size_t at = entry.find_last_of("0123456789") + 1;
  while (at < entry.size()) {
    const std::size_t end = std::min(entry.find(' ', at), entry.size());
    if (end > at) words.push_back(entry.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

bool Same(std::string_view a, std::string_view b, bool anyCase) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return anyCase ? std::ranges::equal(a, b, {}, lower, lower) : a == b;
}

// A row of one of the units table's tables: the text a written form must show, in any case or
// in its own, and whether it is a unit, which may follow a prefix.
struct UnitsRow {
  std::string_view table;
  std::string_view text;
  bool anyCase;
  bool unit;
};

std::vector<UnitsRow> UnitsRows() {
  std::vector<UnitsRow> rows;
  for (const Prefix& prefix : PrefixSymbols())
    rows.push_back({"prefix symbol", prefix.text, false, false});
  for (const Prefix& prefix : SpelledPrefixes())
    rows.push_back({"spelled-out prefix", prefix.text, true, false});
  for (const Unit& unit : UnitSymbols())
    rows.push_back({"unit symbol", unit.text, false, true});
  for (const Unit& unit : UnitNames())
    rows.push_back({"unit name", unit.text, true, true});
  return rows;
}

// Whether the word is the row's text; for a unit also after a prefix, as in "kohm".
bool WordShows(std::string_view word, const UnitsRow& row, const std::vector<UnitsRow>& rows) {
  if (Same(word, row.text, row.anyCase)) return true;
  if (!row.unit) return false;
  return std::ranges::any_of(rows, [&](const UnitsRow& prefix) {
    return !prefix.unit && word.size() > prefix.text.size() &&
           Same(word.substr(0, prefix.text.size()), prefix.text, prefix.anyCase) &&
           Same(word.substr(prefix.text.size()), row.text, row.anyCase);
  });
}

// A row added to the units table needs a written form above that reads it: alone after a
// number, or for a unit after a prefix.
TEST(ReadEntry, EveryRowOfTheUnitsTableHasAWrittenForm) {
  const std::vector<UnitsRow> rows = UnitsRows();
  for (const UnitsRow& row : rows) {
    const bool shown = std::ranges::any_of(kWrittenForms, [&](const WrittenForm& form) {
      return std::ranges::any_of(WordsAfterTheNumber(form.entry),
                                 [&](std::string_view word) { return WordShows(word, row, rows); });
    });
    EXPECT_TRUE(shown) << "no written form reads the " << row.table << " "
                       << testing::PrintToString(std::string(row.text))
                       << ": give it a case in kWrittenForms";
  }
}

TEST(ReadEntry, RefusesAPrefixGivenTwiceOrAfterAnExponentAndWordsThatAreNoValue) {
  const std::string cases[] = {
      "4.7x",  "4.7kk", "4.7k k", "4.7 k m", "4.7 k kilo", "4.7kmohm", "4k7k",   "4k7 k",
      "2R2 k", "4k7mA", "4.7e3k", "1e3f",    "1E$Am",      "4.7kilo",  "4k7.5",  "k",
      "R",     "-R",    "kohm",   "2mx",     "1.2.3k",     "1e",       "4.7k.5",
  };
  for (const std::string& entry : cases)
    EXPECT_EQ(ReadEntry(entry, Resistance).status, Status::NotANumber) << entry;
}

TEST(ReadEntry, ThePrefixAndTheExponentTogetherStayWithinTheEntryRange) {
  struct Case {
    std::string entry;
    Status status;
  };
  const Case cases[] = {
      {"1e4990 G", Status::OutOfRange},  {"1e-4990 p", Status::OutOfRange},
      {"1e-4998 f", Status::OutOfRange}, {"1e4932 k", Status::OutOfRange},
      {"1e5000 f", Status::OutOfRange},  {"1e4986 T", Status::OutOfRange},
      {"1e-4983 f", Status::Number},     {"1e4929 k", Status::Number},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadEntry(c.entry, Capacitance).status, c.status) << c.entry;
}

// A unit of each quantity at the prompt of each: only the quantity asked for is read.
TEST(ReadEntry, AUnitOfAnotherQuantityIsRefusedAndNamed) {
  const Quantity quantities[] = {Current, Voltage, Resistance, Power, Inductance, Capacitance};
  const std::string units[] = {"2 mA", "2 mV", "2 kohm", "2kW", "2 uH", "2pF"};
  for (const Quantity asked : quantities) {
    for (std::size_t i = 0; i < std::size(units); ++i) {
      const EntryReading reading = ReadEntry(units[i], asked);
      if (quantities[i] == asked) {
        EXPECT_EQ(reading.status, Status::Number) << units[i];
        continue;
      }
      EXPECT_EQ(reading.status, Status::OtherQuantity) << units[i] << " at " << UnitName(asked);
      EXPECT_EQ(reading.unitQuantity, quantities[i]) << units[i];
      EXPECT_EQ(reading.typed, units[i]);
    }
  }
}

TEST(ReadEntry, TypedIsTheNumberWithTheWordsOfItsPrefixAndUnitOrUpToTheOneRefused) {
  struct Case {
    std::string entry;
    std::string typed;
  };
  const Case cases[] = {{"  2 mV  more", "2 mV"},
                        {"4.7 k V", "4.7 k V"},
                        {"12   volts", "12   volts"},
                        {"2kV\r\n", "2kV"},
                        {"  \r\n", ""},
                        // A second prefix is refused with the words up to it.
                        {"4.7k k", "4.7k k"},
                        {"4.7 k kilo ohms", "4.7 k kilo"}};
  for (const Case& c : cases)
    EXPECT_EQ(ReadEntry(c.entry, Current).typed, c.typed) << c.entry;
}

// Every word that is a number without a prefix or unit reads as the number reader reads it,
// the status included.
TEST(ReadEntry, PlainNumberWordsReadAsTheNumberReaderReadsThem) {
  const std::string words[] = {
      "12",       "+.5",
      "5.",       ".",
      "2.5E-3",   "1E$A",
      "1e-$a",    "-0",
      "1e-4998",  "1e4998",
      "1.2e4932", "1e4999",
      "1e-5000",  "0e5000",
      "12,5",     "5E",
      "1e+",      "E5",
      "$10",      "1.2.3",
      "-",        "1e$G",
      "0x10",     "-1e-4940",
      "1e$1E",    "1" + std::string(63, '0'),
  };
  for (const std::string& word : words) {
    const NumberReading number = ReadNumber(word);
    const EntryReading entry = ReadEntry(word, Voltage);
    EXPECT_EQ(static_cast<int>(entry.status), static_cast<int>(number.status)) << word;
    EXPECT_EQ(entry.value.ToBits(), number.value.ToBits()) << word;
  }
  EXPECT_EQ(ReadEntry("  12 apples", Voltage).value, 12);
  EXPECT_EQ(ReadEntry("", Voltage).status, Status::NotANumber);
}

// Each entry of the table reads the bits of its digits written with E, or is refused with the
// page's message; the reading the message is made from is refused the same way.
TEST(ReadEntry, WordsThatMayCarryAScaleOrAUnitAreReadOrRefusedNeverDropped) {
  for (const EntryCase& c : EntryCases()) {
    SCOPED_TRACE(c.entry);
    const EntryReading reading = ReadEntry(c.entry, c.quantity, c.kind);
    if (c.withExponent.empty()) {
      EXPECT_NE(reading.status, Status::Number);
      EXPECT_EQ(ReadingComplaint(reading, {c.quantity, c.kind}, Teller::Page), c.message);
      continue;
    }
    const NumberReading expected = ReadNumber(c.withExponent);
    ASSERT_EQ(expected.status, NumberReading::Status::Number);
    EXPECT_EQ(reading.status, Status::Number);
    EXPECT_EQ(reading.value.ToBits(), expected.value.ToBits());
  }
}

// Tabs separate words as spaces do, on the command line's values too.
TEST(ReadEntry, ATabSeparatesWords) {
  EXPECT_EQ(ReadEntry("12\tV", Voltage).value, 12);
  EXPECT_EQ(ReadEntry("\t4.7\tk\tohm\t", Resistance).value.ToBits(),
            ReadNumber("4.7E3").value.ToBits());
  EXPECT_EQ(ReadEntry("12\tV", Current).status, Status::OtherQuantity);
}

}  // namespace
}  // namespace ixen
