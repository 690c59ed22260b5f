#pragma once

#include <array>

namespace ixen {

// The characters of an 8-bit charset's bytes A0h to FFh, as Unicode; 0 for a byte that stands
// for none. Below A0h every such charset read here is ASCII and the 8-bit controls.
using EightBitCharset = std::array<char32_t, 96>;
inline constexpr unsigned char kFirstEightBitCharacter = 0xA0;

}  // namespace ixen
