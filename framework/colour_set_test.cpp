/*
 * Checks the three colour sets field by field, and that a menu box draws its shadow from the set
 * it is given. The expected attributes are written out again here instead of being read from
 * ColourSetFor, so a change to a set has to be made in both places. The shadow test needs no
 * application: it draws a box straight into a ScreenBuffer.
 */
#include "framework/colour_set.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/menu_box.h"
#include "platform/names_test.h"

namespace ixen {
namespace {

struct ModeCase {
  const char* name;
  VideoMode mode;
  ColourSet expected;
  // GoogleTest finds this by argument-dependent lookup and prints the mode's name for the
  // parameter.
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

// Keeps "no shadow" distinct from every attribute, so an absent shadow equals only another absent
// one.
std::optional<Attr> ShadowOf(const ColourSet& set) {
  if (!set.shadow) return std::nullopt;
  return Attr{*set.shadow};
}

class ColourSetTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ColourSetTest, EveryFieldIsTheOneOfItsMode) {
  const ColourSet& set = ColourSetFor(GetParam().mode);
  const ColourSet& expected = GetParam().expected;
  EXPECT_EQ(Attr{set.desktop}, Attr{expected.desktop});
  EXPECT_EQ(Attr{set.normal}, Attr{expected.normal});
  EXPECT_EQ(Attr{set.hot}, Attr{expected.hot});
  EXPECT_EQ(Attr{set.selected}, Attr{expected.selected});
  EXPECT_EQ(Attr{set.selectedHot}, Attr{expected.selectedHot});
  EXPECT_EQ(ShadowOf(set), ShadowOf(expected));
}

// Each set field by field: desktop, normal, hot, selected, selected hot letter, shadow.
INSTANTIATE_TEST_SUITE_P(
    ThreeModes, ColourSetTest,
    ::testing::Values(ModeCase{"Colour",
                               VideoMode::Colour,
                               {Attribute(kLightGrey, kBlue), Attribute(kLightGrey, kBlack),
                                Attribute(kLightGrey, kRed), Attribute(kGreen, kBlack),
                                Attribute(kGreen, kRed), Attribute(kBlack, kDarkGrey)}},
                      ModeCase{"BlackWhite",
                               VideoMode::BlackWhite,
                               {Attribute(kLightGrey, kBlack), Attribute(kLightGrey, kBlack),
                                Attribute(kLightGrey, kWhite), Attribute(kBlack, kLightGrey),
                                Attribute(kBlack, kWhite), Attribute(kBlack, kDarkGrey)}},
                      ModeCase{"Monochrome",
                               VideoMode::Monochrome,
                               {Attribute(kLightGrey, kBlack), Attribute(kBlack, kLightGrey),
                                Attribute(kBlack, kWhite), Attribute(kLightGrey, kBlack),
                                Attribute(kLightGrey, kBlack), std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

// The box takes its shadow from the set it is drawn with, and a set without one casts none.
TEST(MenuBoxShadow, IsTheAttributeOfTheSet) {
  Menu menu;
  menu.items.push_back({.text = "~X~"});
  const ColourSet& colour = ColourSetFor(VideoMode::Colour);
  // Cyan on light magenta occurs in none of the sets, so finding it on the screen shows that the
  // box used the set passed in. The second round has no shadow.
  for (const std::optional<std::uint8_t> shadow :
       {std::optional<std::uint8_t>(Attribute(kCyan, kLightMagenta)),
        std::optional<std::uint8_t>()}) {
    // Ten rows is not above 25, so the shadow shifts by two columns.
    ScreenBuffer screen(20, 10);
    // A title column of 1 puts the box's left edge at 0; one short entry gives the minimum width
    // of 10 and a height of 3.
    const MenuBox box(menu, 1, 1, screen.Width());
    // A copy, because the shared set is const and only the shadow is to differ.
    ColourSet set = colour;
    set.shadow = shadow;
    box.Draw(screen, set);
    // The box covers columns 0-9 and rows 1-3; its shadow falls two columns right, one down.
    for (const auto& [x, y] : {std::pair{10, 2}, std::pair{11, 4}, std::pair{2, 4}}) {
      EXPECT_EQ(screen.At(x, y), (Cell{' ', shadow.value_or(kPlainAttribute)})) << x << "," << y;
    }
    // The shadow spans columns 2-11 and rows 2-4, so these two cells are its nearest neighbours on
    // the left and right.
    EXPECT_EQ(Attr{screen.At(1, 4).attr}, Attr{kPlainAttribute});
    EXPECT_EQ(Attr{screen.At(12, 2).attr}, Attr{kPlainAttribute});
  }
}

}  // namespace
}  // namespace ixen
