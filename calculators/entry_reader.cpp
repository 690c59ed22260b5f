/*
 * Reads an entry by cutting out its first word and parsing that as a number. The typed text in the
 * reading is a view into the caller's text, which must outlive it.
 */
#include "calculators/entry_reader.h"

#include <algorithm>

#include "calculators/number_reader.h"

namespace ixen {
namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == '\r' || c == '\n';
}

// The first word of the text, from its first character that is not a separator.
std::string_view FirstWord(std::string_view text) {
  // Blank text puts both iterators at the end and gives an empty word.
  const auto start = std::find_if_not(text.begin(), text.end(), IsSeparator);
  const auto end = std::find_if(start, text.end(), IsSeparator);
  return {start, end};
}

EntryReading::Status StatusOf(NumberReading::Status status) {
  switch (status) {
    case NumberReading::Status::Number:
      return EntryReading::Status::Number;
    case NumberReading::Status::OutOfRange:
      return EntryReading::Status::OutOfRange;
    case NumberReading::Status::NotANumber:
      break;
  }
  return EntryReading::Status::NotANumber;
}

}  // namespace

EntryReading ReadEntry(std::string_view entryText, Quantity) {
  const std::string_view word = FirstWord(entryText);
  // A 1 followed by 69 zeros is cut to 64 characters and reads as 1e63, while typed keeps all 70.
  const NumberReading number = ReadNumber(word.substr(0, kNumberWordLength));
  return {.status = StatusOf(number.status), .value = number.value, .typed = word};
}

}  // namespace ixen
