#include "values/entry_messages.h"

#include <algorithm>
#include <array>
#include <span>

namespace ixen {
namespace {

using Status = EntryReading::Status;

// Each failed reading's words on the page and on the command line, side by side. A name in
// braces stands for a part of the reading or of what was asked.
struct Wording {
  Status status;
  std::string_view page;
  std::string_view commandLine;
};

constexpr auto kWordings = std::to_array<Wording>({
    {Status::NotANumber, "Not a number: write 4.7k, 4k7 or 4.7e3. Please type it again.",
     "'{typed}' is not a number"},
    {Status::OutOfRange, "Number out of range. Please type it again.", "'{typed}' is out of range"},
    {Status::OtherQuantity, "{typed} is in {unit}, not in {asked unit}. Please type it again.",
     "'{typed}' is in {unit}; {calculation} asks for {asked noun} in {asked unit}"},
    {Status::OtherKind,
     "{typed} is {kind} {asked unit}, not {asked kind} {asked unit}. Please type it again.",
     "'{typed}' is {kind} {asked unit}; {calculation} asks for {asked kind} {asked unit}"},
    {Status::NotAUnit, "'{refused}' is not a unit: write {way}. Please type it again.",
     "'{refused}' is not a unit: write {way}"},
});

struct Part {
  std::string_view name;
  std::string text;
};

// A way to write the value: the number with the exponent joined to it, or with the prefix
// joined and with the prefix and the unit asked for as a word ("10u or 10 uH").
std::string WayToWrite(const EntryReading& reading, Quantity asked, ShowText show) {
  const std::string number = show(reading.number);
  if (!reading.exponent.empty()) return number + std::string(reading.exponent);
  const std::string prefix(reading.prefix);
  return number + prefix + " or " + number + " " + prefix + std::string(UnitSymbol(asked));
}

// The wording with each name in braces replaced by its part.
std::string Filled(std::string_view wording, std::span<const Part> parts) {
  std::string text;
  for (std::size_t open = wording.find('{'); open != std::string_view::npos;
       open = wording.find('{')) {
    const std::size_t close = wording.find('}', open);
    if (close == std::string_view::npos) break;
    text += wording.substr(0, open);
    const std::string_view name = wording.substr(open + 1, close - open - 1);
    const auto part = std::find_if(parts.begin(), parts.end(),
                                   [&](const Part& candidate) { return candidate.name == name; });
    if (part != parts.end()) text += part->text;
    wording.remove_prefix(close + 1);
  }
  return text += wording;
}

}  // namespace

std::string AsTyped(std::string_view text) {
  return std::string(text);
}

std::string ReadingComplaint(const EntryReading& reading, const Asked& asked, Teller teller,
                             ShowText show) {
  const auto wording =
      std::find_if(kWordings.begin(), kWordings.end(),
                   [&](const Wording& candidate) { return candidate.status == reading.status; });
  if (wording == kWordings.end()) return {};
  const std::array<Part, 9> parts = {{
      {"typed", show(reading.typed)},
      {"refused", show(reading.refused)},
      {"way", reading.status == Status::NotAUnit ? WayToWrite(reading, asked.quantity, show) : ""},
      {"unit", std::string(UnitName(reading.unitQuantity))},
      {"kind", std::string(KindName(reading.kind))},
      {"asked unit", std::string(UnitName(asked.quantity))},
      {"asked noun", std::string(QuantityNoun(asked.quantity))},
      {"asked kind", std::string(KindName(asked.kind))},
      {"calculation", std::string(asked.calculation)},
  }};
  return Filled(teller == Teller::Page ? wording->page : wording->commandLine, parts);
}

}  // namespace ixen
