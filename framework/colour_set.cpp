/*
 * Maps each video mode to one constant set of attributes. The sets are static, so the returned
 * reference stays valid for the whole run and callers may keep it, as Application does.
 */
#include "framework/colour_set.h"

#include "platform/colours.h"

namespace ixen {

const ColourSet& ColourSetFor(VideoMode mode) {
  static constexpr ColourSet kColour{
      .desktop = Attribute(kLightGrey, kBlue),
      .normal = Attribute(kLightGrey, kBlack),
      .hot = Attribute(kLightGrey, kRed),
      .selected = Attribute(kGreen, kBlack),
      .selectedHot = Attribute(kGreen, kRed),
      .shadow = Attribute(kBlack, kDarkGrey),
  };
  static constexpr ColourSet kBlackWhite{
      .desktop = Attribute(kLightGrey, kBlack),
      .normal = Attribute(kLightGrey, kBlack),
      .hot = Attribute(kLightGrey, kWhite),
      .selected = Attribute(kBlack, kLightGrey),
      .selectedHot = Attribute(kBlack, kWhite),
      .shadow = Attribute(kBlack, kDarkGrey),
  };
  // The bar and boxes are dark on light here and the highlight reverses that. The highlighted hot
  // letter has the same attribute as the text around it.
  static constexpr ColourSet kMonochrome{
      .desktop = Attribute(kLightGrey, kBlack),
      .normal = Attribute(kBlack, kLightGrey),
      .hot = Attribute(kBlack, kWhite),
      .selected = Attribute(kLightGrey, kBlack),
      .selectedHot = Attribute(kLightGrey, kBlack),
      .shadow = std::nullopt,
  };
  switch (mode) {
    case VideoMode::BlackWhite:
      return kBlackWhite;
    case VideoMode::Monochrome:
      return kMonochrome;
    // Leaves the switch for the final return, which also covers a value that is none of the
    // enumerators.
    case VideoMode::Colour:
      break;
  }
  return kColour;
}

}  // namespace ixen
