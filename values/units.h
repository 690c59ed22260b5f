#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ixen {

// What an entry or a result measures. Each prompt asks for one quantity; an entry whose unit
// names another one is refused. No entry is a frequency: only the resonance gives one.
enum class Quantity : std::uint8_t {
  Current,
  Voltage,
  Resistance,
  Power,
  Inductance,
  Capacitance,
  Frequency
};

// The quantity as messages name it: "a current", "an inductance".
std::string_view QuantityNoun(Quantity quantity);
// Its unit as messages name it: "amps", "henries".
std::string_view UnitName(Quantity quantity);

// The rows of the units table, as the usage and the docs list them.
struct Prefix {
  std::string_view text;
  int exponent;
};
struct Unit {
  std::string_view text;
  Quantity quantity;
};
// The prefix symbols (µ in each of its encodings), the spelled-out prefixes, the unit symbols
// (Ω likewise) and the unit names, each in the table's order.
std::span<const Prefix> PrefixSymbols();
std::span<const Prefix> SpelledPrefixes();
std::span<const Unit> UnitSymbols();
std::span<const Unit> UnitNames();

// A prefix symbol at the start of a text: its power of ten and its length in bytes.
struct PrefixSymbol {
  int exponent;
  std::size_t length;
};
// The prefix symbol that starts the text, if any: T G M k K m u n p f, and µ or μ as the
// console's code page has them (one byte) or in UTF-8.
std::optional<PrefixSymbol> PrefixSymbolAt(std::string_view text);

// A prefix's power of ten and a unit's quantity, each present or not.
struct PrefixAndUnit {
  std::optional<int> prefix;
  std::optional<Quantity> unit;
};

// Reads the whole text as a prefix, a unit, or a prefix joined to a unit: "k", "V", "kohm",
// "470pf"'s "pf", "millivolts", "kilohms". Unit symbols (V A W H F Ω) keep their case except
// right after a prefix symbol; "ohm", unit names and spelled-out prefixes are read in any case.
// A spelled-out prefix alone ("kilo") is read only as a word of its own, `ownWord`.
std::optional<PrefixAndUnit> ReadPrefixAndUnit(std::string_view text, bool ownWord);

}  // namespace ixen
