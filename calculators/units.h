#pragma once

#include <cstdint>
#include <string_view>

namespace ixen {

// What an entry measures. Each prompt asks for one quantity; an entry whose unit names another
// one is refused.
enum class Quantity : std::uint8_t { Current, Voltage, Resistance, Power, Inductance, Capacitance };

// The quantity as messages name it: "a current", "an inductance".
std::string_view QuantityNoun(Quantity quantity);
// Its unit as messages name it: "amps", "henries".
std::string_view UnitName(Quantity quantity);

}  // namespace ixen
