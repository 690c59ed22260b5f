#include "values/units.h"

#include <algorithm>
#include <array>

namespace ixen {
namespace {

struct QuantityNames {
  std::string_view noun;
  std::string_view unit;
};

// In the order of Quantity.
constexpr auto kQuantityNames = std::to_array<QuantityNames>({
    {"a current", "amps"},
    {"a voltage", "volts"},
    {"a resistance", "ohms"},
    {"a power", "watts"},
    {"an inductance", "henries"},
    {"a capacitance", "farads"},
    {"a frequency", "hertz"},
});

// µ is byte E6h in the console's code page; the micro sign and the Greek mu in UTF-8.
constexpr auto kPrefixSymbols = std::to_array<Prefix>({
    {"T", 12},
    {"G", 9},
    {"M", 6},
    {"k", 3},
    {"K", 3},
    {"m", -3},
    {"u", -6},
    {"\xE6", -6},
    {"\xC2\xB5", -6},
    {"\xCE\xBC", -6},
    {"n", -9},
    {"p", -12},
    {"f", -15},
});

constexpr auto kSpelledPrefixes = std::to_array<Prefix>({
    {"tera", 12},
    {"giga", 9},
    {"mega", 6},
    {"kilo", 3},
    {"milli", -3},
    {"micro", -6},
    {"nano", -9},
    {"pico", -12},
    {"femto", -15},
});

// Ω is byte EAh in the console's code page; the Greek omega and the ohm sign in UTF-8.
constexpr auto kUnitSymbols = std::to_array<Unit>({
    {"V", Quantity::Voltage},
    {"A", Quantity::Current},
    {"W", Quantity::Power},
    {"H", Quantity::Inductance},
    {"F", Quantity::Capacitance},
    {"\xEA", Quantity::Resistance},
    {"\xCE\xA9", Quantity::Resistance},
    {"\xE2\x84\xA6", Quantity::Resistance},
});

// Read in any case; "ohm" doubles as a symbol.
constexpr auto kUnitNames = std::to_array<Unit>({
    {"ohm", Quantity::Resistance},
    {"ohms", Quantity::Resistance},
    {"volt", Quantity::Voltage},
    {"volts", Quantity::Voltage},
    {"amp", Quantity::Current},
    {"amps", Quantity::Current},
    {"ampere", Quantity::Current},
    {"amperes", Quantity::Current},
    {"watt", Quantity::Power},
    {"watts", Quantity::Power},
    {"henry", Quantity::Inductance},
    {"henrys", Quantity::Inductance},
    {"henries", Quantity::Inductance},
    {"farad", Quantity::Capacitance},
    {"farads", Quantity::Capacitance},
});

// Spelled-out prefixes that merge their last vowel with "ohm".
constexpr auto kMergedOhms = std::to_array<Prefix>({
    {"kilohm", 3},
    {"kilohms", 3},
    {"megohm", 6},
    {"megohms", 6},
});

char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameInAnyCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

template <typename Row, std::size_t n>
const Row* Find(const std::array<Row, n>& rows, std::string_view text, bool anyCase) {
  const auto match = [&](const Row& row) {
    return anyCase ? SameInAnyCase(row.text, text) : row.text == text;
  };
  const auto found = std::ranges::find_if(rows, match);
  return found == rows.end() ? nullptr : &*found;
}

// A unit symbol or name alone; symbols in any case when `symbolInAnyCase`.
std::optional<Quantity> UnitOf(std::string_view text, bool symbolInAnyCase) {
  if (const Unit* unit = Find(kUnitSymbols, text, symbolInAnyCase)) return unit->quantity;
  if (const Unit* unit = Find(kUnitNames, text, true)) return unit->quantity;
  return std::nullopt;
}

// A spelled-out prefix followed by a unit name, or alone when `ownWord`.
std::optional<PrefixAndUnit> SpelledPrefixAndUnit(std::string_view text, bool ownWord) {
  if (const Prefix* merged = Find(kMergedOhms, text, true))
    return PrefixAndUnit{merged->exponent, Quantity::Resistance};
  for (const Prefix& prefix : kSpelledPrefixes) {
    if (text.size() < prefix.text.size() ||
        !SameInAnyCase(text.substr(0, prefix.text.size()), prefix.text)) {
      continue;
    }
    const std::string_view rest = text.substr(prefix.text.size());
    if (rest.empty())
      return ownWord ? std::optional(PrefixAndUnit{prefix.exponent, {}}) : std::nullopt;
    if (const Unit* unit = Find(kUnitNames, rest, true))
      return PrefixAndUnit{prefix.exponent, unit->quantity};
  }
  return std::nullopt;
}

}  // namespace

std::string_view QuantityNoun(Quantity quantity) {
  return kQuantityNames[static_cast<std::size_t>(quantity)].noun;
}

std::string_view UnitName(Quantity quantity) {
  return kQuantityNames[static_cast<std::size_t>(quantity)].unit;
}

std::span<const Prefix> PrefixSymbols() {
  return kPrefixSymbols;
}

std::span<const Prefix> SpelledPrefixes() {
  return kSpelledPrefixes;
}

std::span<const Unit> UnitSymbols() {
  return kUnitSymbols;
}

std::span<const Unit> UnitNames() {
  return kUnitNames;
}

std::optional<PrefixSymbol> PrefixSymbolAt(std::string_view text) {
  for (const Prefix& prefix : kPrefixSymbols) {
    if (text.starts_with(prefix.text)) return PrefixSymbol{prefix.exponent, prefix.text.size()};
  }
  return std::nullopt;
}

std::optional<PrefixAndUnit> ReadPrefixAndUnit(std::string_view text, bool ownWord) {
  if (const auto unit = UnitOf(text, false)) return PrefixAndUnit{{}, unit};
  if (const auto spelled = SpelledPrefixAndUnit(text, ownWord)) return spelled;
  const auto symbol = PrefixSymbolAt(text);
  if (!symbol) return std::nullopt;
  const std::string_view rest = text.substr(symbol->length);
  if (rest.empty()) return PrefixAndUnit{symbol->exponent, {}};
  if (const auto unit = UnitOf(rest, true)) return PrefixAndUnit{symbol->exponent, unit};
  return std::nullopt;
}

}  // namespace ixen
