/*
 * Plays a page as a list of steps on one console. A colour step holds for the texts after it,
 * across the borders between parts, until the next colour step.
 */
#include "pages/page_writer.h"

#include "console/console.h"
#include "screen/page_frame.h"
#include "screen/version.h"
#include "values/fixed_format.h"

namespace ixen {
namespace {

void WriteStep(Console& console, const PageStep& step) {
  switch (step.kind) {
    case PageStep::Kind::kColour:
      console.SetForeground(step.colour);
      break;
    case PageStep::Kind::kLine:
      console.WriteLine(step.text);
      break;
    case PageStep::Kind::kText:
      console.Write(step.text);
      break;
    case PageStep::Kind::kVersion:
      // Width 4 with 2 decimals fits a version such as 2.15 exactly, without padding.
      console.Write(FormatFixed(ProgramVersion, 4, 2));
      break;
  }
}

}  // namespace

void WritePage(int colour, std::initializer_list<std::span<const PageStep>> parts) {
  OpenPage(colour);
  Console& console = TheConsole();
  for (const std::span<const PageStep> steps : parts) {
    for (const PageStep& step : steps)
      WriteStep(console, step);
  }
}

}  // namespace ixen
