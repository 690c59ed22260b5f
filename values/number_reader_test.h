#pragma once

#include <string_view>

#include "values/number_reader.h"

namespace ixen {

// One whole word read as a number, nothing after it, for the tests, the fuzzer and the bench;
// the program reads its words through the entry reader, which scans and scales them itself.
inline NumberReading ReadNumber(std::string_view word) {
  const ScannedNumber number = ScanNumber(word);
  if (number.length == 0 || number.length != word.size()) return {};
  return ValueOf(number);
}

}  // namespace ixen
