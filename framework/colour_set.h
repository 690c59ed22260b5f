#pragma once

#include <cstdint>
#include <optional>

#include "platform/machine.h"

namespace ixen {

// The attributes the framework draws with, chosen once from the video mode.
struct ColourSet {
  std::uint8_t desktop;                // the background pattern
  std::uint8_t normal;                 // bar, boxes, frames, status line
  std::uint8_t hot;                    // hot letters and status key labels
  std::uint8_t selected;               // highlighted title, entry or status item
  std::uint8_t selectedHot;            // hot letter inside the highlight
  std::optional<std::uint8_t> shadow;  // what a box casts; none on a monochrome screen
};

const ColourSet& ColourSetFor(VideoMode mode);

}  // namespace ixen
