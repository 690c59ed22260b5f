#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "values/extended.h"
#include "values/units.h"

namespace ixen {

// What separates the words of an entry, on the page and on the command line alike.
constexpr bool IsWordSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The words of a text, split at the separators, one after the other.
class Words {
 public:
  explicit Words(std::string_view text) : text_(text) {}

  // The next word, or an empty one at the end.
  std::string_view Next();

 private:
  std::string_view text_;
  std::size_t next_ = 0;
};

struct EntryReading {
  enum class Status : std::uint8_t {
    Number,
    NotANumber,
    OutOfRange,
    OtherQuantity,
    OtherKind,
    NotAUnit
  };
  Status status = Status::NotANumber;
  Extended value;
  // The quantity and the kind typed, when they are not the ones asked for.
  Quantity unitQuantity = Quantity::Current;
  WaveKind kind = WaveKind::Any;
  // What was read, as typed: the number's word, with the words of its prefix and unit; empty
  // when the text holds no word.
  std::string_view typed;
  // For NotAUnit: the word that looks like a unit but is none, and the parts of a way to write
  // the value instead: the number as typed, and the prefix symbol it seems to be given or the
  // exponent the word starts with.
  std::string_view refused;
  std::string_view number;
  std::string_view prefix;
  std::string_view exponent;
};

// Reads one entry from its text, the rest of the entry line from its first word on. An entry is
// a number, then optionally a prefix and a unit, each attached to the number or a word of its
// own: "4.7k", "4.7 kohm", "470pF", "2 mA", "10 micro henries". The number may also be an RKM
// code, its prefix letter (or R for none) in place of the point: "4k7", "2R2", "R47". A prefix
// adds its power of ten to the number's exponent before the one scaling, so "4.7k" gives the
// bits of "4.7E3"; the whole word counts, however long. A unit of another quantity than
// `asked`, or a kind (rms, peak...) that does not answer `askedKind`, is refused, and so is a
// word that looks like a unit but is none; other words after the number are discarded.
// Depends on nothing but the text and what is asked for.
EntryReading ReadEntry(std::string_view entryText, Quantity asked,
                       WaveKind askedKind = WaveKind::Any);

}  // namespace ixen
