#pragma once

#include <cstdint>
#include <string_view>

#include "values/extended.h"
#include "values/units.h"

namespace ixen {

struct EntryReading {
  enum class Status : std::uint8_t { Number, NotANumber, OutOfRange, OtherQuantity };
  Status status = Status::NotANumber;
  Extended value;
  // The quantity of the unit typed, when it is not the one asked for.
  Quantity unitQuantity = Quantity::Current;
  // What was read, as typed: the number's word, with the words of its prefix and unit; empty
  // when the text holds no word.
  std::string_view typed;
};

// Reads one entry from its text, the rest of the entry line from its first word on. An entry is
// a number, then optionally a prefix and a unit, each attached to the number or a word of its
// own: "4.7k", "4.7 kohm", "470pF", "2 mA", "10 micro henries". The number may also be an RKM
// code, its prefix letter (or R for none) in place of the point: "4k7", "2R2", "R47". A prefix
// adds its power of ten to the number's exponent before the one scaling, so "4.7k" gives the
// bits of "4.7E3". A unit of another quantity than `asked` is refused; other words after the
// number are discarded. Only the first kNumberWordLength characters of the number's word
// count. Depends on nothing but the text and the quantity asked for.
EntryReading ReadEntry(std::string_view entryText, Quantity asked);

}  // namespace ixen
