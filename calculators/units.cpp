/*
 * Gives messages their words for a quantity, with both lookups reading one table indexed by the
 * enumerator's value.
 */
#include "calculators/units.h"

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
});

const QuantityNames& NamesOf(Quantity quantity) {
  // Resistance has the value 2 and so gets "a resistance" and "ohms"; reordering Quantity means
  // reordering the table.
  return kQuantityNames[static_cast<std::size_t>(quantity)];
}

}  // namespace

std::string_view QuantityNoun(Quantity quantity) {
  return NamesOf(quantity).noun;
}

std::string_view UnitName(Quantity quantity) {
  return NamesOf(quantity).unit;
}

}  // namespace ixen
