/*
 * Turns a checked result into the three pieces of a result line: number, prefix letter and unit
 * text. Faults are answered first, with their text and nothing else; otherwise the chosen form
 * decides the formatter, and the unit comes from a table that lives as long as the program, so the
 * views handed out stay valid.
 */
#include "values/result_text.h"

#include <array>

#include "values/fixed_format.h"

namespace ixen {

// Built once for every prefix and quantity, so that a long batch builds none for each line.
std::string_view UnitText(int prefix, Quantity quantity) {
  constexpr std::size_t kPrefixCount = (kHighestPrefix - kLowestPrefix) / 3 + 1;
  using Texts = std::array<std::array<std::string, kQuantityCount>, kPrefixCount>;
  static const Texts texts = [] {
    Texts built;
    for (std::size_t p = 0; p < kPrefixCount; ++p) {
      for (std::size_t q = 0; q < kQuantityCount; ++q) {
        const int exponent = kLowestPrefix + 3 * static_cast<int>(p);
        built[p][q] = " " + PrefixedUnitName(exponent, static_cast<Quantity>(q)) + ".";
      }
    }
    return built;
  }();
  // The prefix must be a multiple of 3 within the table's range, as nothing here checks it. From a
  // lowest prefix of -15, -9 gives row (-9 + 15) / 3 = 2.
  return texts[static_cast<std::size_t>((prefix - kLowestPrefix) / 3)]
              [static_cast<std::size_t>(quantity)];
}

ResultText FormatEngineeringResult(const Checked& result, int width, int decimals,
                                   Quantity quantity) {
  if (result.fault != Fault::None) return {std::string(FaultText(result.fault)), "", ""};
  auto engineering = FormatEngineering(result.value, width, decimals);
  // No engineering text means no prefix fits, so the unit is that of 10^0.
  if (!engineering) return {FormatFixed(result.value, width, decimals), "", UnitText(0, quantity)};
  return {std::move(engineering->text), PrefixLetter(engineering->prefix),
          UnitText(engineering->prefix, quantity)};
}

ResultText FormatResult(const ResultLine& line, int width, NumberForm form) {
  const ResultRule& rule = *line.rule;
  // Leaves before the fault check below because the called function makes its own.
  if (form == NumberForm::Engineering)
    return FormatEngineeringResult(line.result, width, rule.decimals, rule.unit);
  if (line.result.fault != Fault::None) return {std::string(FaultText(line.result.fault)), "", ""};
  const std::string_view unit = rule.unitShown ? UnitText(0, rule.unit) : "";
  if (form == NumberForm::Scientific) return {FormatScientific(line.result.value), "", unit};
  return {FormatFixed(line.result.value, width, rule.decimals), "", unit};
}

}  // namespace ixen
