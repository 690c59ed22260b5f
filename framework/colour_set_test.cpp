#include "framework/colour_set.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/menu_box.h"

namespace ixen {
namespace {

struct ModeCase {
  const char* name;
  VideoMode mode;
  ColourSet expected;
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class ColourSetTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ColourSetTest, EveryFieldIsTheOneOfItsMode) {
  const ColourSet& set = ColourSetFor(GetParam().mode);
  const ColourSet& expected = GetParam().expected;
  EXPECT_EQ(set.desktop, expected.desktop);
  EXPECT_EQ(set.normal, expected.normal);
  EXPECT_EQ(set.hot, expected.hot);
  EXPECT_EQ(set.selected, expected.selected);
  EXPECT_EQ(set.selectedHot, expected.selectedHot);
  EXPECT_EQ(set.shadow, expected.shadow);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeModes, ColourSetTest,
    ::testing::Values(
        ModeCase{"Colour", VideoMode::Colour, {0x71, 0x70, 0x74, 0x20, 0x24, 0x08}},
        ModeCase{"BlackWhite", VideoMode::BlackWhite, {0x70, 0x70, 0x7F, 0x07, 0x0F, 0x08}},
        ModeCase{
            "Monochrome", VideoMode::Monochrome, {0x70, 0x07, 0x0F, 0x70, 0x70, std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

// The box takes its shadow from the set it is drawn with, and a set without one casts none.
TEST(MenuBoxShadow, IsTheAttributeOfTheSet) {
  Menu menu;
  menu.items.push_back({.text = "~X~"});
  for (const std::optional<std::uint8_t> shadow :
       {std::optional<std::uint8_t>(0x5A), std::optional<std::uint8_t>()}) {
    ScreenBuffer screen(20, 10);
    const MenuBox box(menu, 1, 1, screen.Width());
    box.Draw(screen, {0x71, 0x70, 0x74, 0x20, 0x24, shadow});
    // The box covers columns 0-9 and rows 1-3; its shadow falls two columns right, one down.
    for (const auto& [x, y] : {std::pair{10, 2}, std::pair{11, 4}, std::pair{2, 4}}) {
      EXPECT_EQ(screen.At(x, y), (Cell{' ', shadow.value_or(0x07)})) << x << "," << y;
    }
    EXPECT_EQ(screen.At(1, 4).attr, 0x07);
    EXPECT_EQ(screen.At(12, 2).attr, 0x07);
  }
}

}  // namespace
}  // namespace ixen
