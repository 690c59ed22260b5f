#include "calculators/entry.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "platform/colours.h"
#include "values/entry_messages.h"
#include "values/entry_reader.h"
#include "values/fixed_format.h"

namespace ixen {
namespace {

constexpr std::uint8_t kMessageColour = kLightRed;
constexpr std::uint8_t kEntryColour = kLightGrey;

std::string_view LeadingSpaces(std::string_view text) {
  // For a text without any other character the search gives npos, which min cuts to the text's
  // length.
  return text.substr(0, std::min(text.find_first_not_of(' '), text.size()));
}

// Whether a character is one that values are written with: digits, signs and point, the $ of a
// hexadecimal exponent, letters (µ and Ω, E6h and EAh in the console's code page, among them),
// the punctuation that may follow a unit, and the separators. Any other character, such as the ?
// that a character the console cannot show is typed as, makes the entry no number, never a number
// read without it.
bool IsValueCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
         (byte >= 'A' && byte <= 'Z') || byte == 0xE6 || byte == 0xEA ||
         std::string_view("+-.$,; \r\n").find(c) != std::string_view::npos;
}

bool HoldsOnlyValueCharacters(std::string_view line) {
  return std::all_of(line.begin(), line.end(), IsValueCharacter);
}

}  // namespace

Extended PromptForValue(std::string_view prompt, Quantity quantity, WaveKind kind) {
  Console& console = TheConsole();
  console.Write(prompt);
  for (;;) {
    // Each entry takes a line of its own, the rest of it discarded; a line without a word is
    // passed over.
    const std::string line = console.ReadLine();
    EntryReading reading = ReadEntry(line, quantity, kind);
    if (reading.typed.empty()) continue;
    if (!HoldsOnlyValueCharacters(line)) reading.status = EntryReading::Status::NotANumber;
    if (reading.status == EntryReading::Status::Number) {
      console.WriteLine();
      return reading.value;
    }
    console.SetForeground(kMessageColour);
    console.Write(LeadingSpaces(prompt));
    console.WriteLine(ReadingComplaint(reading, {quantity, kind, {}}, Teller::Page));
    console.SetForeground(kEntryColour);
    console.Write(prompt);
  }
}

void WriteFixed(Extended value, int decimals) {
  TheConsole().Write(FormatFixed(value, kFieldWidth, decimals));
}

}  // namespace ixen
