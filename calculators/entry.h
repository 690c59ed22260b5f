#pragma once

#include <string>
#include <string_view>

#include "values/extended.h"
#include "values/units.h"

namespace ixen {

// Writes the prompt, reads one entry of the quantity (and of the kind, at the AC conversions)
// from the console's entry line (reading further lines while it holds only spaces), discards
// the rest of that line and writes one line end. An entry that cannot be read is answered on
// the next row in light red, as ReadingComplaint words it for the page, and the prompt is
// written again.
Extended PromptForValue(std::string_view prompt, Quantity quantity, WaveKind kind = WaveKind::Any);

// The width of a result's field on the page.
inline constexpr int kFieldWidth = 19;

// Writes the value at the cursor in fixed-point notation with the given count of decimals,
// right-aligned in a field of 19 characters; no line end.
void WriteFixed(Extended value, int decimals);

}  // namespace ixen
