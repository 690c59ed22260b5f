/*
 * Paints the start-up box through the shared console, whose window and colours stay changed
 * afterwards.
 */
#include "screen/title_box.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "screen/version.h"
#include "values/fixed_format.h"

namespace ixen {
namespace {

constexpr std::string_view kBlankLine = "                     ";

}  // namespace

void ShowTitleBox() {
  Console& console = TheConsole();
  SetTextWindow(console, TitleBoxWindow);
  console.ClearWindow();
  console.SetForeground(kBlack);
  console.SetBackground(kGreen);
  // Needs a name because the array holds only a view of it. With a four-character version it is 11
  // + 4 + 6 = 21 columns, as wide as the other lines.
  const std::string versionLine = "      Ixen " + FormatFixed(ProgramVersion, 4, 2) + "      ";
  const std::array<std::string_view, 7> lines = {
      kBlankLine, versionLine,
      kBlankLine, "   by Ardlemy Vrel   ",
      kBlankLine, "      10/16/91       ",
      kBlankLine,
  };
  for (const std::string_view line : lines) {
    console.WriteLine(line);
  }
  console.SetBackground(kBlack);
}

}  // namespace ixen
