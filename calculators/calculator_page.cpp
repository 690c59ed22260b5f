#include "calculators/calculator_page.h"

#include "calculators/entry.h"
#include "console/console.h"
#include "screen/page_frame.h"
#include "values/checked_math.h"

namespace ixen {
namespace {

constexpr std::uint8_t kNoteColour = kYellow;
constexpr std::uint8_t kEntryColour = kLightGrey;
constexpr std::uint8_t kFaultColour = kLightRed;

void WriteResultLine(const ResultLine& line) {
  Console& console = TheConsole();
  console.Write(line.label);
  if (line.result.fault == Fault::None) {
    WriteFixed(line.result.value, line.decimals);
    console.WriteLine(line.unit);
    return;
  }
  console.SetForeground(kFaultColour);
  console.Write(FaultText(line.result.fault));
  console.SetForeground(kEntryColour);
  console.WriteLine();
}

}  // namespace

void WriteEntryNote(std::string_view note) {
  Console& console = TheConsole();
  console.SetForeground(kNoteColour);
  console.WriteLine(note);
  console.SetForeground(kEntryColour);
  console.WriteLine();
}

void WriteResults(const Results& results) {
  for (const ResultLine& line : results.Lines())
    WriteResultLine(line);
}

void WriteClosing(const Closing& closing) {
  Console& console = TheConsole();
  for (int i = 0; i < closing.emptyLines; ++i) {
    console.WriteLine();
  }
  console.SetForeground(closing.colour);
  console.WriteLine(closing.text);
  console.SetForeground(closing.finalColour);
}

Results PromptAndCompute(const Calculation& calculation) {
  std::array<Extended, kMaxInputs> entries{};
  std::size_t count = 0;
  for (const Input& input : calculation.Inputs())
    entries[count++] = PromptForValue(input.prompt, input.quantity);
  return calculation.Compute(std::span(entries.data(), count));
}

}  // namespace ixen
