/*
 * Gives colour numbers and attribute bytes readable names; the masks keep each index within its
 * table.
 */
#include "platform/colours.h"

#include <array>

namespace ixen {

std::string_view ColourName(std::uint8_t colour) {
  constexpr std::array<std::string_view, 16> kNames = {
      "black",    "blue",         "green",    "cyan",      "red",        "magenta",
      "brown",    "lightgrey",    "darkgrey", "lightblue", "lightgreen", "lightcyan",
      "lightred", "lightmagenta", "yellow",   "white"};
  return kNames[colour & 0x0F];
}

std::string AttributeName(std::uint8_t attribute) {
  // Bits 0 to 3 are the foreground, 4 to 6 the background: 0xF4 gives "fg=red bg=lightgrey blink".
  std::string name = "fg=" + std::string(ColourName(attribute & 0x0F)) +
                     " bg=" + std::string(ColourName(attribute >> 4 & 0x07));
  if (attribute & 0x80) name += " blink";
  return name;
}

}  // namespace ixen
