/*
 * Runs one calculator page from its description, top to bottom, because the steps write at the
 * console's cursor and rely on the colour left by the step before. RunCalculator writes the head,
 * collects the entries, computes all results at once, writes them between the description's fixed
 * lines, calls the cue and closes the page. The one setting kept between pages is the number form,
 * which SetEngineeringResults changes and WriteResultLine reads.
 */
#include "calculators/calculator_page.h"

#include "calculators/entry.h"
#include "console/console.h"
#include "screen/page_frame.h"
#include "values/checked_math.h"
#include "values/result_text.h"

namespace ixen {
namespace {

constexpr std::uint8_t kNoteColour = kYellow;
constexpr std::uint8_t kEntryColour = kLightGrey;
constexpr std::uint8_t kFaultColour = kLightRed;

NumberForm pageNumbers = NumberForm::Fixed;

void WriteHead(const Calculator& calculator) {
  Console& console = TheConsole();
  OpenPage(calculator.colour);
  console.WriteLine(calculator.title);
  console.SetForeground(calculator.underlineColour);
  console.WriteLine(calculator.underline);
  for (int i = 0; i < calculator.emptyLinesAfterUnderline; ++i)
    console.WriteLine();
  console.SetForeground(kNoteColour);
  console.WriteLine(calculator.note);
  // PromptForValue sets no colour before its first prompt, so the entry colour has to be in place
  // here.
  console.SetForeground(kEntryColour);
  console.WriteLine();
}

// The label, then the result in the 19-column field and the unit's name if the page shows it,
// or in engineering form with its unit.
void WriteResultLine(const ResultLine& line) {
  Console& console = TheConsole();
  const ResultRule& rule = *line.rule;
  console.Write(rule.label);
  if (line.result.fault != Fault::None) {
    console.SetForeground(kFaultColour);
    console.Write(FaultText(line.result.fault));
    // The lines that follow set no colour of their own, so the red must end here.
    console.SetForeground(kEntryColour);
    console.WriteLine();
  } else if (pageNumbers == NumberForm::Engineering) {
    const ResultText text = FormatResult(line, kFieldWidth, pageNumbers);
    console.Write(text.number);
    console.WriteLine(text.unit);
  } else {
    WriteFixed(line.result.value, rule.decimals);
    // WriteFixed ends no line, so a hidden unit still needs this call, with empty text.
    console.WriteLine(rule.unitShown ? UnitText(0, rule.unit) : "");
  }
}

Results PromptAndCompute(const Calculation& calculation) {
  std::array<Extended, kMaxInputs> entries{};
  std::size_t count = 0;
  for (const Input& input : calculation.Inputs())
    entries[count++] = PromptForValue(input.prompt, input.quantity, input.kind);
  // Only the filled part is passed on: two inputs give a span of two, whatever kMaxInputs is.
  return calculation.Compute(std::span(entries.data(), count));
}

void WriteClosing(const Closing& closing) {
  Console& console = TheConsole();
  for (int i = 0; i < closing.emptyLines; ++i)
    console.WriteLine();
  console.SetForeground(closing.colour);
  console.WriteLine(closing.text);
  console.SetForeground(closing.finalColour);
}

}  // namespace

void RunCalculator(const Calculator& calculator) {
  Console& console = TheConsole();
  WriteHead(calculator);
  const Results results = PromptAndCompute(calculator.calculation);
  for (const std::string_view line : calculator.beforeResults)
    console.WriteLine(line);
  for (const ResultLine& line : results.Lines())
    WriteResultLine(line);
  for (const std::string_view line : calculator.afterResults)
    console.WriteLine(line);
  // The pointer is called directly, so a description must supply a cue.
  calculator.cue();
  WriteClosing(calculator.closing);
}

void SetEngineeringResults(bool engineering) {
  pageNumbers = engineering ? NumberForm::Engineering : NumberForm::Fixed;
}

}  // namespace ixen
