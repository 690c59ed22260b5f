// libFuzzer target for the result fields: any 80-bit pattern, written by WriteFixed into its
// 19-column field and by FormatFixed into a field of any width, with any count of decimals.
// The field is right-aligned and has the shape of its form (fixed point with exactly that
// many decimals and at most 18 significant digits, the 26-character scientific form from
// 10^36, NAN or INF), the sign shows the sign bit, and the text reads back to a value within
// half a unit of its last decimal (or 18 digits) of the value written.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calculators/entry.h"
#include "console/console.h"
#include "tests/support/memory_machine.h"
#include "values/fixed_format.h"

namespace ixen {
namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool AllOf(const std::string& text, std::size_t from, std::size_t to, const char* set) {
  if (from > to || to > text.size()) return false;
  for (std::size_t i = from; i < to; ++i) {
    if (std::strchr(set, text[i]) == nullptr) return false;
  }
  return true;
}

// Sign, whole digits without leading zeros, and the decimals; after the first 18 significant
// digits only zeros.
void CheckFixedShape(const std::string& text, int decimals) {
  const std::size_t start = text[0] == '-' ? 1 : 0;
  const std::size_t point =
      decimals > 0 ? text.size() - static_cast<std::size_t>(decimals) - 1 : text.size();
  Check(point > start && point <= text.size());
  Check(AllOf(text, start, point, "0123456789"));
  Check(text[start] != '0' || point == start + 1);
  if (decimals > 0) Check(text[point] == '.' && AllOf(text, point + 1, text.size(), "0123456789"));
  std::string digits =
      text.substr(start, point - start) + (decimals > 0 ? text.substr(point + 1) : "");
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.size() > 18) Check(AllOf(digits, 18, digits.size(), "0"));
}

// " d.ddddddddddddddddE+eeee", with "-" in place of the blank for a negative value.
void CheckScientificShape(const std::string& text) {
  Check(text.size() == 26);
  Check(text[0] == ' ' || text[0] == '-');
  Check(AllOf(text, 1, 2, "123456789") && text[2] == '.' && AllOf(text, 3, 20, "0123456789"));
  Check(text[20] == 'E' && AllOf(text, 21, 22, "+-") && AllOf(text, 22, 26, "0123456789"));
}

void CheckReadsBack(const std::string& text, Extended value, int decimals, bool scientific) {
  std::string number = text;
  if (scientific) number.erase(0, number[0] == ' ' ? 1 : 0);
  const Extended back = Extended::FromDecimal(number.c_str());
  Extended allowed = value.Magnitude() * Extended::PowerOfTen(-17);
  if (!scientific) allowed = allowed + Extended::PowerOfTen(-decimals) / 2;
  Check((back - value).Magnitude() <= allowed);
}

void CheckField(const std::string& field, Extended value, int width, int decimals) {
  const std::size_t first = field.find_first_not_of(' ');
  Check(first != std::string::npos);
  std::string text = field.substr(first);
  if (value.IsNaN()) {
    Check(text == "NAN");
  } else if (value.IsInfinite()) {
    Check(text == (value.SignBit() ? "-INF" : "INF"));
  } else if (ToDigitString(value).exponent >= 36) {
    // The form's own blank in the sign's place.
    if (!value.SignBit()) text.insert(0, 1, ' ');
    CheckScientificShape(text);
    CheckReadsBack(text, value, decimals, true);
  } else {
    CheckFixedShape(text, decimals);
    CheckReadsBack(text, value, decimals, false);
  }
  Check((text[0] == '-') == value.SignBit() || value.IsNaN());
  // Right-aligned in the field, or whole when wider.
  Check(field.size() == std::max(static_cast<std::size_t>(width), text.size()));
}

}  // namespace
}  // namespace ixen

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ixen;
  if (size < 12) return 0;
  Extended::Bits bits;
  bits.signExponent = static_cast<std::uint16_t>(data[0] << 8 | data[1]);
  std::memcpy(&bits.significand, data + 2, sizeof bits.significand);
  const Extended value = Extended::FromBits(bits);
  const int width = data[10] % 40;
  const int decimals = data[11] % 19;

  CheckField(FormatFixed(value, width, decimals), value, width, decimals);

  MemoryMachine machine(200, 2);
  Console console(machine);
  BindConsole(&console);
  WriteFixed(value, decimals);
  BindConsole(nullptr);
  const std::string written = machine.Screen().Text(0, 0, console.CursorColumn() - 2);
  CheckField(written, value, 19, decimals);
  return 0;
}
