#include "values/engineering_result.h"

#include <array>

#include "values/fixed_format.h"

namespace ixen {
namespace {

constexpr std::size_t kPrefixCount = (kHighestPrefix - kLowestPrefix) / 3 + 1;

// " nanoamps.": the unit text of a result line, for each prefix and quantity, built once from
// the units table, so that a long batch does not build it for each line.
std::string_view UnitText(int prefix, Quantity quantity) {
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
  return texts[static_cast<std::size_t>((prefix - kLowestPrefix) / 3)]
              [static_cast<std::size_t>(quantity)];
}

}  // namespace

EngineeringResult FormatEngineeringResult(const Checked& result, int width, int decimals,
                                          Quantity quantity) {
  if (result.fault != Fault::None) return {std::string(FaultText(result.fault)), "", ""};
  auto engineering = FormatEngineering(result.value, width, decimals);
  if (!engineering) return {FormatFixed(result.value, width, decimals), "", UnitText(0, quantity)};
  return {std::move(engineering->text), PrefixLetter(engineering->prefix),
          UnitText(engineering->prefix, quantity)};
}

}  // namespace ixen
