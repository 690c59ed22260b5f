/*
 * Turns a checked result into its number text, prefix letter and unit, or into the fault's words
 * alone when there is no value to show.
 */
#include "calculators/engineering_result.h"

#include "console/fixed_format.h"

namespace ixen {

EngineeringResult FormatEngineeringResult(const Checked& result, int width, int decimals,
                                          Quantity quantity) {
  if (result.fault != Fault::None) return {std::string(FaultText(result.fault)), "", ""};
  const auto engineering = FormatEngineering(result.value, width, decimals);
  // Without an engineering form the number falls back to fixed-point, so the unit goes without a
  // prefix.
  if (!engineering) {
    return {FormatFixed(result.value, width, decimals), "",
            " " + std::string(UnitName(quantity)) + "."};
  }
  return {engineering->text, PrefixLetter(engineering->prefix),
          " " + PrefixedUnitName(engineering->prefix, quantity) + "."};
}

}  // namespace ixen
