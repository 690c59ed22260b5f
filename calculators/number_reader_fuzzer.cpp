// libFuzzer target for the number reader: what it reads is near the correctly rounded value,
// and what the formatter writes reads back.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calculators/number_reader.h"
#include "console/fixed_format.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// A value read from decimal text lies within a small relative distance of the correctly
// rounded one; only the digit-by-digit gathering and the scaling round on the way.
void CheckNearReference(const std::string& word, ixen::Extended value) {
  using ixen::operator""_ext;
  if (word.find('$') != std::string::npos) return;
  const ixen::Extended reference = ixen::Extended::FromDecimal(word.c_str()).Magnitude();
  if (reference < ixen::kExtendedMinNormal * 18446744073709551616_ext) return;
  Check((value.Magnitude() - reference).Magnitude() <= reference * 1e-15_ext);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string word(reinterpret_cast<const char*>(data),
                         std::min(size, ixen::kNumberWordLength));
  const ixen::NumberReading reading = ixen::ReadNumber(word);
  if (reading.status != ixen::NumberReading::Status::Number) return 0;
  Check(!reading.value.IsNaN() && !reading.value.IsInfinite());
  CheckNearReference(word, reading.value);
  // What the formatter writes for a value reads back as a number again.
  std::string text = ixen::FormatFixed(reading.value, 0, 6);
  if (text.front() == ' ') text.erase(0, 1);
  Check(ixen::ReadNumber(text).status != ixen::NumberReading::Status::NotANumber);
  return 0;
}
