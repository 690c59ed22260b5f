/*
 * Turns the words of one calculation into result text or a message. Run finds the calculator by
 * name, GatherValues joins the remaining words into values, and each value is read for the
 * quantity its input asks for. Only when all have been read is the calculation computed and
 * AppendResults called, so a wrong count or an unreadable value leaves the results untouched.
 */
#include "command_line/calculation_text.h"

#include "command_line/visible_text.h"
#include "commands/commands.h"
#include "values/checked_math.h"
#include "values/entry_messages.h"
#include "values/entry_reader.h"
#include "values/result_text.h"

namespace ixen {
namespace {

// A word that names a prefix or a unit belongs to the value before it; a code such as R47 or
// k47 reads as a number by itself and is a value of its own.
bool BelongsToTheValueBefore(std::string_view word) {
  // Just the status matters here, so the quantity passed need not be the one the calculation asks
  // for.
  return StartsLikeAPrefixOrUnit(word) &&
         ReadEntry(word, Quantity::Current).status == EntryReading::Status::NotANumber;
}

// Appends the pieces as one text, every run of spaces made one and none at either end.
class CollapsedText {
 public:
  // Keeps a reference to the text and appends to it. Whether a piece has started is tracked per
  // object, so text already there does not bring in a leading space.
  explicit CollapsedText(std::string& out) : out_(out) {}
  void Add(std::string_view text) {
    for (const char c : text) {
      if (c == ' ') {
        // A space is only remembered, and written once another character follows. Leading spaces
        // are dropped because nothing has started, and trailing ones are never written.
        space_ = started_;
        continue;
      }
      if (space_) out_ += ' ';
      out_ += c;
      space_ = false;
      started_ = true;
    }
  }

 private:
  std::string& out_;
  bool started_ = false;
  bool space_ = false;
};

// "a voltage in volts and a resistance in ohms"
std::string WhatItAsksFor(const Calculation& calculation) {
  std::string text;
  const auto inputs = calculation.Inputs();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // The last of several inputs follows "and", the earlier ones a comma: "A, B and C".
    if (i > 0) text += i + 1 == inputs.size() ? " and " : ", ";
    text += QuantityNoun(inputs[i].quantity);
    text += " in ";
    text += UnitName(inputs[i].quantity);
  }
  return text;
}

std::string CountMessage(const CommandRow& row, std::size_t given) {
  const std::size_t wanted = row.calculator->calculation.Inputs().size();
  return std::string(row.name) + " asks for " + std::to_string(wanted) +
         (wanted == 1 ? " value, " : " values, ") + WhatItAsksFor(row.calculator->calculation) +
         "; " + (given > kMaxInputs ? "more" : std::to_string(given)) + " given";
}

}  // namespace

CalculationText::Outcome CalculationText::Run(std::span<const std::string_view> words,
                                              std::string& results, std::string& message) {
  const CommandRow* row = CalculatorNamed(words.front());
  if (row == nullptr) {
    message = "unknown calculation " + Quoted(words.front());
    return Outcome::WrongUse;
  }
  const Calculation& calculation = row->calculator->calculation;
  const auto inputs = calculation.Inputs();
  // GatherValues must run first, because it sets the valueCount_ that the comparison and the
  // message use.
  if (!GatherValues(words.subspan(1)) || valueCount_ != inputs.size()) {
    message = CountMessage(*row, valueCount_);
    return Outcome::WrongUse;
  }
  std::array<Extended, kMaxInputs> entries{};
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const EntryReading reading = ReadEntry(values_[i], inputs[i].quantity, inputs[i].kind);
    if (reading.status != EntryReading::Status::Number) {
      const Asked asked{inputs[i].quantity, inputs[i].kind, row->name};
      message = ReadingComplaint(reading, asked, Teller::CommandLine, Escaped);
      return Outcome::Unread;
    }
    entries[i] = reading.value;
  }
  const Results computed = calculation.Compute(std::span(entries.data(), inputs.size()));
  // Appended before the faults are looked for, so a faulty result still gets its line; the message
  // describes the first fault.
  AppendResults(computed, results);
  for (const ResultLine& line : computed.Lines()) {
    if (line.result.fault != Fault::None) {
      message = "the result is " + std::string(FaultText(line.result.fault));
      return Outcome::Fault;
    }
  }
  return Outcome::Numbers;
}

bool CalculationText::GatherValues(std::span<const std::string_view> words) {
  valueCount_ = 0;
  for (const std::string_view word : words) {
    if (valueCount_ > 0 && BelongsToTheValueBefore(word)) {
      // "4.7" followed by "kohm" becomes "4.7 kohm". Words after a value beyond the limit are
      // skipped, as that value has no slot.
      if (valueCount_ <= kMaxInputs) (values_[valueCount_ - 1] += ' ') += word;
      continue;
    }
    // Counting goes on past kMaxInputs without storing, which keeps the index inside the array and
    // lets the caller see that there were too many.
    if (++valueCount_ <= kMaxInputs) values_[valueCount_ - 1] = word;
  }
  return valueCount_ <= kMaxInputs;
}

void CalculationText::AppendResults(const Results& results, std::string& text) {
  if (style_.terse) {
    // One object spans all results, so the space added before each separates the numbers and is
    // dropped before the first.
    CollapsedText line(text);
    for (const ResultLine& result : results.Lines()) {
      line.Add(" ");
      const ResultText written = FormatResult(result, 0, form_);
      line.Add(written.number);
      line.Add(written.letter);
    }
    text += '\n';
    return;
  }
  for (const ResultLine& result : results.Lines()) {
    // A new object for each line drops the indent that the page's label starts with.
    CollapsedText line(text);
    line.Add(result.rule->label);
    const ResultText written = FormatResult(result, 0, form_);
    line.Add(written.number);
    line.Add(written.unit);
    text += '\n';
  }
}

}  // namespace ixen
