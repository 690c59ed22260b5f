#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ixen {

// The sixteen colours of the PC text palette. Foregrounds use all sixteen, backgrounds the
// first eight (kBlack to kLightGrey).
inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kBlue = 1;
inline constexpr std::uint8_t kGreen = 2;
inline constexpr std::uint8_t kCyan = 3;
inline constexpr std::uint8_t kRed = 4;
inline constexpr std::uint8_t kMagenta = 5;
inline constexpr std::uint8_t kBrown = 6;
inline constexpr std::uint8_t kLightGrey = 7;
inline constexpr std::uint8_t kDarkGrey = 8;
inline constexpr std::uint8_t kLightBlue = 9;
inline constexpr std::uint8_t kLightGreen = 10;
inline constexpr std::uint8_t kLightCyan = 11;
inline constexpr std::uint8_t kLightRed = 12;
inline constexpr std::uint8_t kLightMagenta = 13;
inline constexpr std::uint8_t kYellow = 14;
inline constexpr std::uint8_t kWhite = 15;

// An attribute byte: background times 16 plus foreground.
constexpr std::uint8_t Attribute(std::uint8_t background, std::uint8_t foreground) {
  return static_cast<std::uint8_t>(background * 16 + foreground);
}

// What the screen shows before anything is drawn, and after the program has left it.
inline constexpr std::uint8_t kPlainAttribute = Attribute(kBlack, kLightGrey);

// A colour's name, "lightgrey"; and an attribute's colours as "fg=red bg=lightgrey", for test
// messages.
std::string_view ColourName(std::uint8_t colour);
std::string AttributeName(std::uint8_t attribute);

}  // namespace ixen
