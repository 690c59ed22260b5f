#include "values/units.h"

#include <algorithm>
#include <array>

#include "values/number_reader.h"

namespace ixen {
namespace {

struct QuantityNames {
  std::string_view noun;
  std::string_view unit;
  std::string_view symbol;
};

// In the order of Quantity.
constexpr auto kQuantityNames = std::to_array<QuantityNames>({
    {"a current", "amps", "A"},
    {"a voltage", "volts", "V"},
    {"a resistance", "ohms", "ohm"},
    {"a power", "watts", "W"},
    {"an inductance", "henries", "H"},
    {"a capacitance", "farads", "F"},
    {"a frequency", "hertz", "Hz"},
});

// In the order of WaveKind.
constexpr auto kKindNames = std::to_array<std::string_view>({
    "any",
    "rms",
    "peak",
    "peak-to-peak",
    "DC",
    "AC",
});
static_assert(kQuantityNames.size() == kQuantityCount);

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

// Read in any case.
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

// Ω is byte EAh in the console's code page; the Greek omega and the ohm sign in UTF-8. A symbol
// is found by the start of a word and the first row wins, so a symbol that starts with
// another comes before it.
constexpr auto kUnitSymbols = std::to_array<Unit>({
    {"V", Quantity::Voltage},
    {"A", Quantity::Current},
    {"W", Quantity::Power},
    {"Hz", Quantity::Frequency},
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
    {"hertz", Quantity::Frequency},
});

struct PrefixedUnit {
  std::string_view text;
  int exponent;
  std::optional<Quantity> quantity;
};

// Words read whole, in any case, also joined to the number: spelled-out prefixes that merge
// their last vowel with "ohm", mega as circuit simulators write it, and microfarads as older
// capacitors are marked.
constexpr auto kWholeWords = std::to_array<PrefixedUnit>({
    {"kilohm", 3, Quantity::Resistance},
    {"kilohms", 3, Quantity::Resistance},
    {"megohm", 6, Quantity::Resistance},
    {"megohms", 6, Quantity::Resistance},
    {"meg", 6, std::nullopt},
    {"mfd", -6, Quantity::Capacitance},
});

struct Kind {
  std::string_view text;
  WaveKind kind;
};

// After V or A, or as a word of their own; in any case.
constexpr auto kKindEndings = std::to_array<Kind>({
    {"rms", WaveKind::Rms},
    {"pk", WaveKind::Peak},
    {"peak", WaveKind::Peak},
    {"pp", WaveKind::PeakToPeak},
    {"p-p", WaveKind::PeakToPeak},
    {"peak-to-peak", WaveKind::PeakToPeak},
    {"dc", WaveKind::Dc},
    {"ac", WaveKind::Ac},
});

// The letter of an RKM code that stands for ohms ("47R"): no unit, but a word made with it
// may mean one.
constexpr char kRkmOhms = 'R';

// What may end a unit: one of these after it.
constexpr std::string_view kTrailingMarks = ".,;";

char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char OtherCase(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return LowerCase(c);
}
bool IsAscii(char c) {
  return static_cast<unsigned char>(c) < 0x80;
}
bool IsLetter(char c) {
  return LowerCase(c) >= 'a' && LowerCase(c) <= 'z';
}

bool SameInAnyCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerCase(a[i]) != LowerCase(b[i])) return false;
  }
  return true;
}
bool StartsInAnyCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && SameInAnyCase(text.substr(0, start.size()), start);
}

template <typename Row, std::size_t n>
const Row* Find(const std::array<Row, n>& rows, std::string_view text, bool anyCase) {
  const auto match = [&](const Row& row) {
    return anyCase ? SameInAnyCase(row.text, text) : row.text == text;
  };
  const auto found = std::find_if(rows.begin(), rows.end(), match);
  return found == rows.end() ? nullptr : &*found;
}

// The first row with that power of ten that is written in ASCII.
template <std::size_t n>
const Prefix* FindExponent(const std::array<Prefix, n>& rows, int exponent) {
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const Prefix& row) {
    return row.exponent == exponent && IsAscii(row.text.front());
  });
  return found == rows.end() ? nullptr : &*found;
}

// The row whose text starts the given text, in its own case or in any.
template <typename Row, std::size_t n>
const Row* FindAtStart(const std::array<Row, n>& rows, std::string_view text, bool anyCase) {
  const auto match = [&](const Row& row) {
    return anyCase ? StartsInAnyCase(text, row.text) : text.starts_with(row.text);
  };
  const auto found = std::find_if(rows.begin(), rows.end(), match);
  return found == rows.end() ? nullptr : &*found;
}

bool CarriesAKind(Quantity quantity) {
  return quantity == Quantity::Voltage || quantity == Quantity::Current;
}

struct UnitAndKind {
  Quantity quantity;
  WaveKind kind = WaveKind::Any;
};

// A unit name, or a unit symbol with a plural s or, for volts and amps, a kind ending. The
// symbol keeps its case unless `afterPrefix`, or alone where its other case is no prefix.
std::optional<UnitAndKind> UnitOf(std::string_view text, bool afterPrefix) {
  if (const Unit* name = Find(kUnitNames, text, true)) return UnitAndKind{name->quantity};
  const Unit* symbol = FindAtStart(kUnitSymbols, text, false);
  const bool ownCase = symbol != nullptr;
  if (!ownCase && (afterPrefix || !PrefixSymbolAt(text)))
    symbol = FindAtStart(kUnitSymbols, text, true);
  if (symbol == nullptr) return std::nullopt;
  const std::string_view rest = text.substr(symbol->text.size());
  if (rest.empty() || (rest == "s" && (ownCase || afterPrefix)))
    return UnitAndKind{symbol->quantity};
  const Kind* kind = Find(kKindEndings, rest, true);
  if (kind == nullptr || !CarriesAKind(symbol->quantity)) return std::nullopt;
  return UnitAndKind{symbol->quantity, kind->kind};
}

// A word read whole, or a spelled-out prefix followed by a unit name, or alone when
// `ownWord`.
std::optional<PrefixAndUnit> SpelledPrefixAndUnit(std::string_view text, bool ownWord) {
  if (const PrefixedUnit* whole = Find(kWholeWords, text, true))
    return PrefixAndUnit{whole->exponent, whole->quantity};
  for (const Prefix& prefix : kSpelledPrefixes) {
    if (!StartsInAnyCase(text, prefix.text)) continue;
    const std::string_view rest = text.substr(prefix.text.size());
    if (rest.empty() && ownWord) return PrefixAndUnit{prefix.exponent, {}};
    if (const Unit* unit = Find(kUnitNames, rest, true))
      return PrefixAndUnit{prefix.exponent, unit->quantity};
  }
  return std::nullopt;
}

std::optional<PrefixAndUnit> ReadUnmarked(std::string_view text, bool ownWord) {
  if (const auto unit = UnitOf(text, false)) return PrefixAndUnit{{}, unit->quantity, unit->kind};
  if (const auto spelled = SpelledPrefixAndUnit(text, ownWord)) return spelled;
  if (const Kind* kind = Find(kKindEndings, text, true); kind != nullptr && ownWord)
    return PrefixAndUnit{{}, {}, kind->kind};
  const auto symbol = PrefixSymbolAt(text);
  if (!symbol) return std::nullopt;
  const std::string_view rest = text.substr(symbol->length);
  if (rest.empty()) return PrefixAndUnit{symbol->exponent, {}};
  if (const auto unit = UnitOf(rest, true))
    return PrefixAndUnit{symbol->exponent, unit->quantity, unit->kind};
  return std::nullopt;
}

// A prefix letter in either case, alone at the start of a word.
std::optional<int> PrefixLetterAt(std::string_view word) {
  if (const auto symbol = PrefixSymbolAt(word)) return symbol->exponent;
  if (word.empty() || !IsLetter(word.front())) return std::nullopt;
  const char other = OtherCase(word.front());
  if (const auto symbol = PrefixSymbolAt({&other, 1})) return symbol->exponent;
  return std::nullopt;
}

// A prefix letter in any case, then a unit symbol in any case, "ohm", the RKM code's R or a
// character beyond ASCII.
bool PrefixJoinedToAUnit(std::string_view word) {
  if (!IsAscii(word.front()) || !PrefixLetterAt(word)) return false;
  const std::string_view rest = word.substr(1);
  return !rest.empty() && (!IsAscii(rest.front()) || FindAtStart(kUnitSymbols, rest, true) ||
                           StartsInAnyCase(rest, "ohm") || rest.front() == kRkmOhms);
}

// A unit symbol in its own case, then a letter; or the RKM code's R alone or so followed.
bool SymbolWithLetters(std::string_view word) {
  const Unit* symbol = FindAtStart(kUnitSymbols, word, false);
  const std::size_t length = symbol != nullptr ? symbol->text.size() : 1;
  if (symbol == nullptr && word.front() != kRkmOhms) return false;
  return (symbol == nullptr && word.size() == 1) ||
         (word.size() > length && IsLetter(word[length]));
}

// A prefix or unit name, or a word read whole, followed by more.
bool NameWithMore(std::string_view word) {
  const auto longer = [&](std::string_view name) {
    return word.size() > name.size() && StartsInAnyCase(word, name);
  };
  const auto anyLonger = [&](const auto& rows) {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return longer(row.text); });
  };
  return anyLonger(kSpelledPrefixes) || anyLonger(kUnitNames) || anyLonger(kWholeWords);
}

}  // namespace

std::string_view QuantityNoun(Quantity quantity) {
  return kQuantityNames[static_cast<std::size_t>(quantity)].noun;
}

std::string_view UnitName(Quantity quantity) {
  return kQuantityNames[static_cast<std::size_t>(quantity)].unit;
}

std::string_view UnitSymbol(Quantity quantity) {
  return kQuantityNames[static_cast<std::size_t>(quantity)].symbol;
}

std::string_view KindName(WaveKind kind) {
  return kKindNames[static_cast<std::size_t>(kind)];
}

bool KindAnswers(WaveKind given, WaveKind asked) {
  return asked == WaveKind::Any || given == WaveKind::Any || given == WaveKind::Ac ||
         given == asked;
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

std::string_view PrefixLetter(int exponent) {
  const Prefix* prefix = FindExponent(kPrefixSymbols, exponent);
  return prefix == nullptr ? "" : prefix->text;
}

std::string PrefixedUnitName(int exponent, Quantity quantity) {
  const std::string_view unit = UnitName(quantity);
  // A word read whole, in its plural: "kilohms" for 10^3 and ohms.
  const auto whole =
      std::find_if(kWholeWords.begin(), kWholeWords.end(), [&](const PrefixedUnit& word) {
        return word.exponent == exponent && word.quantity == quantity &&
               word.text.ends_with(unit.substr(1));
      });
  if (whole != kWholeWords.end()) return std::string(whole->text);
  const Prefix* prefix = FindExponent(kSpelledPrefixes, exponent);
  return (prefix == nullptr ? std::string() : std::string(prefix->text)) + std::string(unit);
}

std::optional<PrefixSymbol> PrefixSymbolAt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (const Prefix& prefix : kPrefixSymbols) {
    // The first byte alone rules out most rows.
    if (prefix.text.front() == text.front() && text.starts_with(prefix.text))
      return PrefixSymbol{prefix.exponent, prefix.text.size()};
  }
  return std::nullopt;
}

std::optional<PrefixAndUnit> ReadPrefixAndUnit(std::string_view text, bool ownWord) {
  const bool marked = text.size() > 1 && kTrailingMarks.find(text.back()) != std::string_view::npos;
  return ReadUnmarked(marked ? text.substr(0, text.size() - 1) : text, ownWord);
}

bool LooksLikeAUnit(std::string_view word) {
  if (word.empty()) return false;
  return ExponentLength(word) > 0 || !IsAscii(word.front()) || PrefixJoinedToAUnit(word) ||
         SymbolWithLetters(word) || NameWithMore(word);
}

std::string_view PrefixMeant(std::string_view word) {
  for (const Prefix& prefix : kSpelledPrefixes) {
    if (StartsInAnyCase(word, prefix.text)) return PrefixLetter(prefix.exponent);
  }
  for (const PrefixedUnit& whole : kWholeWords) {
    if (StartsInAnyCase(word, whole.text)) return PrefixLetter(whole.exponent);
  }
  if (FindAtStart(kUnitSymbols, word, false) != nullptr) return {};
  const auto exponent = PrefixLetterAt(word);
  return exponent ? PrefixLetter(*exponent) : std::string_view{};
}

bool StartsLikeAPrefixOrUnit(std::string_view word) {
  return !word.empty() && (IsLetter(word.front()) || !IsAscii(word.front()));
}

}  // namespace ixen
