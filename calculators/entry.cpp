#include "calculators/entry.h"

#include <algorithm>
#include <string>

#include "calculators/number_reader.h"
#include "console/console.h"
#include "console/fixed_format.h"
#include "platform/colours.h"

namespace ixen {
namespace {

constexpr int kFieldWidth = 19;
constexpr std::uint8_t kMessageColour = kLightRed;
constexpr std::uint8_t kEntryColour = kLightGrey;

bool IsSeparator(char c) {
  return c == ' ' || c == '\r' || c == '\n';
}

// The console's current entry line and the read position in it; both last for the whole run,
// from one entry and one page to the next.
class EntryLine {
 public:
  // The next word, reading further lines while none is left; only its first
  // kNumberWordLength characters are returned, the rest of it is consumed.
  std::string NextWord(Console& console) {
    for (;;) {
      while (next_ < line_.size() && IsSeparator(line_[next_]))
        ++next_;
      if (next_ < line_.size()) break;
      line_ = console.ReadLine();
      next_ = 0;
    }
    const std::size_t start = next_;
    while (next_ < line_.size() && !IsSeparator(line_[next_]))
      ++next_;
    return line_.substr(start, std::min(next_ - start, kNumberWordLength));
  }

  void DiscardRest() { next_ = line_.size(); }

 private:
  std::string line_;
  std::size_t next_ = 0;
};

EntryLine& TheEntryLine() {
  static EntryLine line;
  return line;
}

std::string_view Complaint(NumberReading::Status status) {
  return status == NumberReading::Status::OutOfRange ? "Number out of range. Please type it again."
                                                     : "Not a number. Please type it again.";
}

std::string_view LeadingSpaces(std::string_view text) {
  return text.substr(0, std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

Extended PromptForValue(std::string_view prompt) {
  Console& console = TheConsole();
  EntryLine& line = TheEntryLine();
  console.Write(prompt);
  for (;;) {
    const NumberReading reading = ReadNumber(line.NextWord(console));
    line.DiscardRest();
    if (reading.status == NumberReading::Status::Number) {
      console.WriteLine();
      return reading.value;
    }
    console.SetForeground(kMessageColour);
    console.Write(LeadingSpaces(prompt));
    console.WriteLine(Complaint(reading.status));
    console.SetForeground(kEntryColour);
    console.Write(prompt);
  }
}

void WriteFixed(Extended value, int decimals) {
  TheConsole().Write(FormatFixed(value, kFieldWidth, decimals));
}

}  // namespace ixen
