/*
 * Turns the words of one calculation into lines of text: the first word picks a calculator row and
 * the rest become its values. Run drives the steps and stops at the first failure: GatherValues
 * joins units to their numbers, ReadEntry reads each value, Compute works out the results and
 * AppendResults writes them. The members values_, valueCount_ and number_ are working space that a
 * later call overwrites.
 */
#include "app/calculation_text.h"

#include "app/commands.h"
#include "app/visible_text.h"
#include "values/checked_math.h"
#include "values/entry_reader.h"
#include "values/fixed_format.h"

namespace ixen {
namespace {

// Whether the word starts with a letter, µ, μ or Ω.
bool StartsWithLetter(std::string_view word) {
  if (word.empty()) return false;
  const char first = word.front();
  if ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')) return true;
  // µ (micro sign), μ (Greek mu), Ω (Greek omega) and the ohm sign, in UTF-8.
  for (const std::string_view symbol : {"\u00B5", "\u03BC", "\u03A9", "\u2126"}) {
    if (word.starts_with(symbol)) return true;
  }
  return false;
}

// A word that names a prefix or a unit belongs to the value before it; a code such as R47 or
// k47 reads as a number by itself and is a value of its own.
bool BelongsToTheValueBefore(std::string_view word) {
  // A word that does not start with a letter stays a value of its own even when it cannot be read,
  // so a slip such as 4..7 is not glued to the value before it.
  return StartsWithLetter(word) &&
         ReadEntry(word, Quantity::Current).status == EntryReading::Status::NotANumber;
}

// Appends the pieces as one text, every run of spaces made one and none at either end.
class CollapsedText {
 public:
  explicit CollapsedText(std::string& out) : out_(out) {}
  void Add(std::string_view text) {
    for (const char c : text) {
      if (c == ' ') {
        // A space is only noted here and written before the next other character, so trailing
        // spaces never come out and leading ones are dropped while started_ is false. Both flags
        // last from one Add to the next: "is  " and then " 6" give "is 6".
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
    // With three inputs the joints are ", " at i = 1 and " and " at i = 2.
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

std::string ReadingMessage(const EntryReading& reading, const CommandRow& row, Quantity asked) {
  const std::string typed = Quoted(reading.typed);
  switch (reading.status) {
    case EntryReading::Status::OutOfRange:
      return typed + " is out of range";
    case EntryReading::Status::OtherQuantity:
      return typed + " is in " + std::string(UnitName(reading.unitQuantity)) + "; " +
             std::string(row.name) + " asks for " + std::string(QuantityNoun(asked)) + " in " +
             std::string(UnitName(asked));
    case EntryReading::Status::Number:
    case EntryReading::Status::NotANumber:
      break;
  }
  return typed + " is not a number";
}

}  // namespace

// The words must not be empty, as front() is read at once. On WrongUse and Unread results is left
// untouched; on Numbers message is.
CalculationText::Outcome CalculationText::Run(std::span<const std::string_view> words,
                                              std::string& results, std::string& message) {
  const CommandRow* row = CalculatorNamed(words.front());
  if (row == nullptr) {
    message = "unknown calculation " + Quoted(words.front());
    return Outcome::WrongUse;
  }
  const Calculation& calculation = row->calculator->calculation;
  const auto inputs = calculation.Inputs();
  // GatherValues has to run first because it sets the count compared beside it. Equal counts also
  // mean that the loop below reads just the values stored by this call.
  if (!GatherValues(words.subspan(1)) || valueCount_ != inputs.size()) {
    message = CountMessage(*row, valueCount_);
    return Outcome::WrongUse;
  }
  std::array<Extended, kMaxInputs> entries{};
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const EntryReading reading = ReadEntry(values_[i], inputs[i].quantity);
    if (reading.status != EntryReading::Status::Number) {
      message = ReadingMessage(reading, *row, inputs[i].quantity);
      return Outcome::Unread;
    }
    entries[i] = reading.value;
  }
  const Results computed = calculation.Compute(std::span(entries.data(), inputs.size()));
  // The lines are written before faults are looked for, so a Fault outcome still delivers them,
  // with the fault's text in place of a number. The message names the first fault.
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
      if (valueCount_ <= kMaxInputs) (values_[valueCount_ - 1] += ' ') += word;
      continue;
    }
    // The count keeps rising past kMaxInputs while the extra text is dropped. That makes the
    // result false and lets CountMessage say "more" instead of a number.
    if (++valueCount_ <= kMaxInputs) values_[valueCount_ - 1] = word;
  }
  return valueCount_ <= kMaxInputs;
}

void CalculationText::AppendResults(const Results& results, std::string& text) {
  if (style_.terse) {
    // One CollapsedText serves the whole line, so the space added before the first number vanishes
    // and later ones separate the numbers.
    CollapsedText line(text);
    for (const ResultLine& result : results.Lines()) {
      line.Add(" ");
      line.Add(NumberText(result));
    }
    text += '\n';
    return;
  }
  for (const ResultLine& result : results.Lines()) {
    CollapsedText line(text);
    line.Add(result.rule->label);
    line.Add(NumberText(result));
    if (result.result.fault == Fault::None && result.rule->unitShown) {
      line.Add(" ");
      line.Add(UnitName(result.rule->unit));
      line.Add(".");
    }
    text += '\n';
  }
}

// The view may point into number_, so it holds only until the next call; AppendResults copies it
// at once through Add.
std::string_view CalculationText::NumberText(const ResultLine& line) {
  if (line.result.fault != Fault::None) return FaultText(line.result.fault);
  number_ = style_.scientific ? FormatScientific(line.result.value)
                              : FormatFixed(line.result.value, 0, line.rule->decimals);
  return number_;
}

}  // namespace ixen
