// libFuzzer target for the number reader and the entry reader: what the number reader reads is
// near the correctly rounded value, and what the formatter writes reads back; an entry reads
// a plain number word as the number reader does, and a number word followed by a prefix as
// the same word with the prefix's exponent.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "values/entry_messages.h"
#include "values/entry_reader.h"
#include "values/fixed_format.h"
#include "values/number_reader_test.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

struct Prefix {
  std::string_view text;
  std::string_view exponent;
};

// Attached symbols, and spelled-out words after a space; µ in the console's code page and in
// UTF-8.
constexpr Prefix kPrefixes[] = {
    {"T", "12"},      {"G", "9"},        {"M", "6"},     {"k", "3"},         {"K", "3"},
    {"m", "-3"},      {"u", "-6"},       {"\xE6", "-6"}, {"\xC2\xB5", "-6"}, {"\xCE\xBC", "-6"},
    {"n", "-9"},      {"p", "-12"},      {"f", "-15"},   {" tera", "12"},    {" kilo", "3"},
    {" micro", "-6"}, {" femto", "-15"}, {" pF", "-12"},
};

// A value read from decimal text lies within a small relative distance of the correctly
// rounded one; only the digit-by-digit gathering and the scaling round on the way.
void CheckNearReference(const std::string& word, ixen::Extended value) {
  using ixen::operator""_ext;
  if (word.find('$') != std::string::npos) return;
  const ixen::Extended reference = ixen::Extended::FromDecimal(word.c_str()).Magnitude();
  if (reference < ixen::kExtendedMinNormal * 18446744073709551616_ext) return;
  Check((value.Magnitude() - reference).Magnitude() <= reference * 1e-15_ext);
}

bool SameReading(const ixen::EntryReading& entry, const ixen::NumberReading& number) {
  return static_cast<int>(entry.status) == static_cast<int>(number.status) &&
         entry.value.ToBits() == number.value.ToBits();
}

// Every word the number reader reads, the entry reader reads the same; without an exponent,
// the word followed by a prefix reads as the word with the prefix's exponent.
void CheckEntries(const std::string& word, const ixen::NumberReading& number) {
  using ixen::Quantity;
  Check(SameReading(ixen::ReadEntry(word, Quantity::Capacitance), number));
  if (ixen::ScanNumber(word).hasExponent) return;
  for (const Prefix& prefix : kPrefixes) {
    const std::string entry = word + std::string(prefix.text);
    const std::string withExponent = word + "E" + std::string(prefix.exponent);
    Check(
        SameReading(ixen::ReadEntry(entry, Quantity::Capacitance), ixen::ReadNumber(withExponent)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Any text is read as an entry without harm, and a value read is finite.
  const ixen::EntryReading entry = ixen::ReadEntry(text, ixen::Quantity::Resistance);
  if (entry.status == ixen::EntryReading::Status::Number)
    Check(!entry.value.IsNaN() && !entry.value.IsInfinite());
  // An entry refused is answered with a message; a word refused as no unit is one typed.
  if (entry.status != ixen::EntryReading::Status::Number)
    Check(!ixen::ReadingComplaint(entry, {ixen::Quantity::Resistance}, ixen::Teller::Page).empty());
  if (entry.status == ixen::EntryReading::Status::NotAUnit)
    Check(!entry.refused.empty() && text.find(entry.refused) != std::string::npos);
  const std::string& word = text;
  const ixen::NumberReading reading = ixen::ReadNumber(word);
  if (reading.status == ixen::NumberReading::Status::NotANumber) return 0;
  CheckEntries(word, reading);
  if (reading.status != ixen::NumberReading::Status::Number) return 0;
  Check(!reading.value.IsNaN() && !reading.value.IsInfinite());
  CheckNearReference(word, reading.value);
  // What the formatter writes for a value reads back as a number again.
  std::string written = ixen::FormatFixed(reading.value, 0, 6);
  if (written.front() == ' ') written.erase(0, 1);
  Check(ixen::ReadNumber(written).status != ixen::NumberReading::Status::NotANumber);
  return 0;
}
