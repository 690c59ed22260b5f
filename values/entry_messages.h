#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "values/entry_reader.h"
#include "values/units.h"

namespace ixen {

// Where a reading that failed is told: on the page, which then asks again, or on the command
// line, after "ixen: ".
enum class Teller : std::uint8_t { Page, CommandLine };

// What an entry was asked to be, and by which calculation (its command-line name).
struct Asked {
  Quantity quantity;
  WaveKind kind = WaveKind::Any;
  std::string_view calculation = {};
};

// A typed text as the teller shows it: the page as it is; the command line with its control
// characters made visible.
using ShowText = std::string (*)(std::string_view text);
std::string AsTyped(std::string_view text);

// The message for a reading that failed, worded for the teller: "'UH' is not a unit: write
// 10u or 10 uH. Please type it again." on the page, "'UH' is not a unit: write 10u or 10 uH"
// on the command line.
std::string ReadingComplaint(const EntryReading& reading, const Asked& asked, Teller teller,
                             ShowText show = AsTyped);

}  // namespace ixen
