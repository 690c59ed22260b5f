#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "values/calculation.h"
#include "values/result_text.h"

namespace ixen {

// How results are written: each line as the page writes it, or only the numbers of one
// calculation on one line; each number as on the page, with all 18 digits, or in engineering
// form (330.000000 nanoamps, terse 330.000000n).
struct ResultStyle {
  bool terse = false;
  bool scientific = false;
  bool engineering = false;
};

// One calculation named on the command line or on a line of a batch, from its words to the
// text of its results. It keeps its buffers from one calculation to the next, so that a long
// batch does not allocate for each line.
class CalculationText {
 public:
  enum class Outcome { Numbers, Fault, Unread, WrongUse };

  explicit CalculationText(ResultStyle style)
      : style_(style),
        form_(style.engineering  ? NumberForm::Engineering
              : style.scientific ? NumberForm::Scientific
                                 : NumberForm::Fixed) {}

  // The words: the calculation's name, then its values; a word that starts as a prefix or unit
  // can belongs to the value before it ("12 V", "4.7 kohm"), unless it reads as a number by
  // itself ("R47"). The results' lines, each with
  // its line end, are appended to `results`. A fault is written as on the page, and described
  // in `message` as well; values that cannot be read (Unread) and a wrong name or count of
  // values (WrongUse) give only the message.
  Outcome Run(std::span<const std::string_view> words, std::string& results, std::string& message);

 private:
  // The values after the name; false when there are more than any calculation takes.
  bool GatherValues(std::span<const std::string_view> words);
  void AppendResults(const Results& results, std::string& text);
  ResultStyle style_;
  NumberForm form_;
  std::array<std::string, kMaxInputs> values_;
  std::size_t valueCount_ = 0;
};

}  // namespace ixen
