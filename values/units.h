#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ixen {

// What an entry measures. Each prompt asks for one quantity; an entry whose unit names another
// one is refused.
enum class Quantity : std::uint8_t { Current, Voltage, Resistance, Power, Inductance, Capacitance };

// The quantity as messages name it: "a current", "an inductance".
std::string_view QuantityNoun(Quantity quantity);
// Its unit as messages name it: "amps", "henries".
std::string_view UnitName(Quantity quantity);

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
