/*
 * Holds a terminal's screen against a recorded frame. Each frame cell, a character with an
 * attribute, is first turned into the glyph and colours a 16-colour terminal should show, then
 * compared with the cell shown; the scan stops at the first mismatch and describes both sides.
 */
#include "bench/frame_match.h"

#include <cstdio>

#include "vt/cell_style.h"
#include "vt/cp437.h"

namespace ixen {
namespace {

bool Same(const VtCell& shown, const VtCell& expected) {
  if (shown.ch != expected.ch || shown.background != expected.background) return false;
  // Reverse counts even for a space, because it would fill the cell with the foreground colour.
  if (shown.reverse != expected.reverse) return false;
  return shown.ch == U' ' ||
         (shown.foreground == expected.foreground && shown.bold == expected.bold);
}

std::string Describe(const VtCell& cell) {
  char code[16];
  // Pads to four hex digits, so A reads U+0041.
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cell.ch));
  return code +
         (" fg " + std::to_string(cell.foreground) + " bg " + std::to_string(cell.background));
}

}  // namespace

VtCell ExpectedCell(Cell cell) {
  const CellStyle style = StyleFor(cell.attr, ColourDepth::Sixteen);
  return {.ch = Cp437ToUnicode(cell.ch),
          .foreground = style.foreground,
          .background = style.background,
          .bold = style.bold,
          .reverse = style.reverse};
}

std::string FrameDifference(const VtScreen& screen, const Frame& frame) {
  // The frame sets the bounds, so the screen must be at least as large.
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const VtCell expected = ExpectedCell(frame.At(x, y));
      if (!Same(screen.At(x, y), expected)) {
        return "column " + std::to_string(x + 1) + " row " + std::to_string(y + 1) + ": " +
               Describe(screen.At(x, y)) + ", expected " + Describe(expected);
      }
    }
  }
  return {};
}

}  // namespace ixen
