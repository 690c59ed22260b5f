#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/units.h"
#include "platform/extended.h"

namespace ixen {

struct EntryReading {
  enum class Status : std::uint8_t { Number, NotANumber, OutOfRange, OtherQuantity };
  Status status = Status::NotANumber;
  Extended value;
  // The quantity of the unit typed, when it is not the one asked for.
  Quantity unitQuantity = Quantity::Current;
  // What was read, as typed: the number's word, with the word of its prefix or unit.
  std::string_view typed;
};

// Reads one entry from its text, the rest of the entry line from its first word on: a number,
// the words after it discarded. Depends on nothing but the text and the quantity asked for.
EntryReading ReadEntry(std::string_view entryText, Quantity asked);

}  // namespace ixen
