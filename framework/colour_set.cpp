#include "framework/colour_set.h"

namespace ixen {

const ColourSet& ColourSetFor(VideoMode mode) {
  static constexpr ColourSet kColour{0x71, 0x70, 0x74, 0x20, 0x24, 0x08, true};
  static constexpr ColourSet kBlackWhite{0x70, 0x70, 0x7F, 0x07, 0x0F, 0x08, true};
  static constexpr ColourSet kMonochrome{0x70, 0x07, 0x0F, 0x70, 0x70, 0x00, false};
  switch (mode) {
    case VideoMode::BlackWhite:
      return kBlackWhite;
    case VideoMode::Monochrome:
      return kMonochrome;
    case VideoMode::Colour:
      break;
  }
  return kColour;
}

}  // namespace ixen
