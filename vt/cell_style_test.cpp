#include "vt/cell_style.h"

#include <gtest/gtest.h>

namespace ixen {
namespace {

TEST(CellStyle, PcColoursBecomeAnsiColours) {
  // black blue green cyan red magenta brown light-grey, then the bright ones.
  const int kExpected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(AnsiColour(colour), kExpected[colour]) << "PC colour " << colour;
  }
}

TEST(CellStyle, AttributeAtEachDepth) {
  const struct {
    std::uint8_t attribute;
    ColourDepth depth;
    CellStyle style;
  } kCases[] = {
      {Attribute(kBlue, kYellow), ColourDepth::Sixteen, {.foreground = 11, .background = 4}},
      {Attribute(kBlue, kYellow),
       ColourDepth::Eight,
       {.foreground = 3, .background = 4, .bold = true}},
      {Attribute(kBlue, kYellow), ColourDepth::None, {.bold = true}},
      {Attribute(kLightGrey, kBlack), ColourDepth::Sixteen, {.foreground = 0, .background = 7}},
      {Attribute(kLightGrey, kBlack), ColourDepth::Eight, {.foreground = 0, .background = 7}},
      {Attribute(kLightGrey, kBlack), ColourDepth::None, {.reverse = true}},
      {Attribute(kLightGrey, kWhite), ColourDepth::None, {.bold = true, .reverse = true}},
      {Attribute(kLightGrey, kRed), ColourDepth::None, {.reverse = true}},
      {kPlainAttribute, ColourDepth::None, {}},
      {Attribute(kBlack, kDarkGrey), ColourDepth::Sixteen, {.foreground = 8, .background = 0}},
      {Attribute(kBlack, kDarkGrey),
       ColourDepth::Eight,
       {.foreground = 0, .background = 0, .bold = true}},
      {Attribute(kBlack, kBrown), ColourDepth::Sixteen, {.foreground = 3, .background = 0}},
      {0xC1, ColourDepth::Sixteen, {.foreground = 4, .background = 1}},  // blink bit ignored
      {0xF0, ColourDepth::None, {.reverse = true}},
  };
  for (const auto& [attribute, depth, style] : kCases) {
    EXPECT_EQ(StyleFor(attribute, depth), style)
        << AttributeName(attribute) << " depth " << static_cast<int>(depth);
  }
}

TEST(CellStyle, DepthAndModeFollowTheTerminalAndTheUser) {
  const struct {
    int colours;
    bool noColour;
    ColourDepth depth;
    VideoMode mode;
  } kCases[] = {
      {256, false, ColourDepth::Sixteen, VideoMode::Colour},
      {16, false, ColourDepth::Sixteen, VideoMode::Colour},
      {8, false, ColourDepth::Eight, VideoMode::Colour},
      {256, true, ColourDepth::None, VideoMode::BlackWhite},
      {-1, false, ColourDepth::None, VideoMode::Monochrome},
      {2, false, ColourDepth::None, VideoMode::Monochrome},
      {7, false, ColourDepth::None, VideoMode::Monochrome},
      {2, true, ColourDepth::None, VideoMode::BlackWhite},
      {-1, true, ColourDepth::None, VideoMode::BlackWhite},
  };
  for (const auto& [colours, noColour, depth, mode] : kCases) {
    EXPECT_EQ(DepthFor(colours, noColour), depth) << colours << " " << noColour;
    EXPECT_EQ(ModeFor(colours, noColour), mode) << colours << " " << noColour;
  }
}

}  // namespace
}  // namespace ixen
