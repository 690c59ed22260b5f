#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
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
inline constexpr std::size_t kQuantityCount = static_cast<std::size_t>(Quantity::Frequency) + 1;

// The quantity as messages name it: "a current", "an inductance".
std::string_view QuantityNoun(Quantity quantity);
// Its unit as messages name it: "amps", "henries".
std::string_view UnitName(Quantity quantity);
// Its unit as a message shows how to write it, in ASCII: "A", "ohm".
std::string_view UnitSymbol(Quantity quantity);

// Which value of an alternating voltage or current an entry gives, as a unit's ending says it
// ("Vrms", "mApp") or a word of its own ("rms"). For a reading, Any when none is said; for a
// prompt, when any will do.
enum class WaveKind : std::uint8_t { Any, Rms, Peak, PeakToPeak, Dc, Ac };

// The kind as messages name it: "rms", "peak-to-peak".
std::string_view KindName(WaveKind kind);
// Whether an entry of kind `given` may answer a prompt asking for `asked`: an AC value answers
// any, DC none of the three AC kinds.
bool KindAnswers(WaveKind given, WaveKind asked);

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

// The ASCII symbol of the prefix of a power of ten from 10^-15 to 10^12 that is a multiple of
// 3 ("n", "u", "k"); "" for 10^0.
std::string_view PrefixLetter(int exponent);
// The unit's name with the name of that prefix, as the reader reads it: "nanoamps", "kilohms",
// "megohms"; the unit's name alone for 10^0.
std::string PrefixedUnitName(int exponent, Quantity quantity);

// A prefix symbol at the start of a text: its power of ten and its length in bytes.
struct PrefixSymbol {
  int exponent;
  std::size_t length;
};
// The prefix symbol that starts the text, if any: T G M k K m u n p f, and µ or μ as the
// console's code page has them (one byte) or in UTF-8.
std::optional<PrefixSymbol> PrefixSymbolAt(std::string_view text);

// A prefix's power of ten, a unit's quantity and its kind, each present or not.
struct PrefixAndUnit {
  std::optional<int> prefix;
  std::optional<Quantity> unit;
  WaveKind kind = WaveKind::Any;
};

// Reads the whole text as a prefix, a unit, or a prefix joined to a unit: "k", "V", "kohm",
// "470pf"'s "pf", "millivolts", "kilohms", "meg", "mfd", "mVrms". Unit symbols (V A W H F Ω)
// keep their case except right after a prefix, or alone where the other case is no prefix
// ("5 v", but "1 f" is femto); "ohm", unit names and spelled-out prefixes are read in any
// case. A unit may end in a plural s and one '.', ',' or ';' ("kΩs", "kohm,"). A spelled-out
// prefix alone ("kilo") or a kind alone ("rms") is read only as a word of its own, `ownWord`.
std::optional<PrefixAndUnit> ReadPrefixAndUnit(std::string_view text, bool ownWord);

// Whether a word that is no prefix or unit still looks like one, so that dropping it could
// change the value: a prefix joined to a unit in any case ("UH", "mango"), a unit symbol in
// its own case followed by letters ("Volume"), a prefix or unit name followed by more
// ("kilo-ohm", "voltage"), a character beyond ASCII (a look-alike such as Cyrillic М), or an
// exponent written apart ("e3").
bool LooksLikeAUnit(std::string_view word);
// The prefix symbol that a word which looks like a unit seems to mean: "u" for "UH", "k" for
// "kilo-ohm"; empty when it seems to mean none.
std::string_view PrefixMeant(std::string_view word);
// Whether the word starts as a prefix or unit can: with an ASCII letter, a symbol of the
// tables, or another character beyond ASCII, which may be a look-alike of one.
bool StartsLikeAPrefixOrUnit(std::string_view word);

}  // namespace ixen
