#pragma once

#include <string>
#include <string_view>

#include "values/entry_reader.h"
#include "values/extended.h"
#include "values/units.h"

namespace ixen {

// Writes the prompt, reads one entry of the quantity from the console's entry line (reading
// further lines while it holds only spaces), discards the rest of that line and writes one
// line end. An entry that cannot be read is answered on the next row in light red and the
// prompt is written again.
Extended PromptForValue(std::string_view prompt, Quantity quantity);
// The answer to an entry of that quantity that cannot be read: "Not a number: write 4.7k, 4k7
// or 4.7e3. Please type it again.", "Number out of range. Please type it again." or "2 mV is
// in volts, not in amps. Please type it again."
std::string EntryComplaint(const EntryReading& reading, Quantity asked);

// Writes the value at the cursor in fixed-point notation with the given count of decimals,
// right-aligned in a field of 19 characters; no line end.
void WriteFixed(Extended value, int decimals);

}  // namespace ixen
