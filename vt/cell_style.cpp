#include "vt/cell_style.h"

#include <array>

namespace ixen {

ColourDepth DepthFor(int colours, bool noColour) {
  if (noColour || colours < 8) return ColourDepth::None;
  return colours < 16 ? ColourDepth::Eight : ColourDepth::Sixteen;
}

VideoMode ModeFor(int colours, bool noColour) {
  if (noColour) return VideoMode::BlackWhite;
  return colours < 8 ? VideoMode::Monochrome : VideoMode::Colour;
}

int AnsiColour(int pcColour) {
  // The PC palette orders blue and red the other way round.
  constexpr std::array<int, 8> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[pcColour & 7] + (pcColour >= 8 ? 8 : 0);
}

CellStyle StyleFor(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 0x0F;
  const int background = attribute >> 4 & 0x07;
  const bool bright = foreground >= 8;
  switch (depth) {
    case ColourDepth::Sixteen:
      return {.foreground = AnsiColour(foreground), .background = AnsiColour(background)};
    case ColourDepth::Eight:
      return {.foreground = AnsiColour(foreground & 7),
              .background = AnsiColour(background),
              .bold = bright};
    case ColourDepth::None:
      break;
  }
  return {.bold = bright, .reverse = background == 7};
}

}  // namespace ixen
