#include "calculators/entry.h"

#include <algorithm>
#include <string>

#include "calculators/entry_reader.h"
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
  // The rest of the line from its next word on, reading further lines while no word is left.
  std::string_view NextEntry(Console& console) {
    for (;;) {
      while (next_ < line_.size() && IsSeparator(line_[next_]))
        ++next_;
      if (next_ < line_.size()) return std::string_view(line_).substr(next_);
      line_ = console.ReadLine();
      next_ = 0;
    }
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

std::string_view LeadingSpaces(std::string_view text) {
  return text.substr(0, std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

Extended PromptForValue(std::string_view prompt, Quantity quantity) {
  Console& console = TheConsole();
  EntryLine& line = TheEntryLine();
  console.Write(prompt);
  for (;;) {
    const EntryReading reading = ReadEntry(line.NextEntry(console), quantity);
    line.DiscardRest();
    if (reading.status == EntryReading::Status::Number) {
      console.WriteLine();
      return reading.value;
    }
    console.SetForeground(kMessageColour);
    console.Write(LeadingSpaces(prompt));
    console.WriteLine(EntryComplaint(reading, quantity));
    console.SetForeground(kEntryColour);
    console.Write(prompt);
  }
}

std::string EntryComplaint(const EntryReading& reading, Quantity asked) {
  switch (reading.status) {
    case EntryReading::Status::OutOfRange:
      return "Number out of range. Please type it again.";
    case EntryReading::Status::OtherQuantity:
      return std::string(reading.typed) + " is in " + std::string(UnitName(reading.unitQuantity)) +
             ", not in " + std::string(UnitName(asked)) + ". Please type it again.";
    case EntryReading::Status::Number:
    case EntryReading::Status::NotANumber:
      break;
  }
  return "Not a number: write 4.7k, 4k7 or 4.7e3. Please type it again.";
}

void WriteFixed(Extended value, int decimals) {
  TheConsole().Write(FormatFixed(value, kFieldWidth, decimals));
}

}  // namespace ixen
