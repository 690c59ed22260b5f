/*
 * Wraps libvterm: Feed passes bytes to the emulator, which keeps the cells and the cursor, and At,
 * Text and the cursor methods query it afresh on each call. The modes take another path: while it
 * parses, libvterm calls SetMode, which writes into the VtModes that the VtScreen owns.
 */
#include "tests/support/vt_screen.h"

#include <vterm.h>

#include "vt/utf8.h"

namespace ixen {
namespace {

int Colour(const VTermColor& colour, bool isDefault) {
  // RGB colours have no palette index and so give -1 too, the same as a default colour.
  if (isDefault || !VTERM_COLOR_IS_INDEXED(&colour)) return -1;
  return colour.indexed.idx;
}

int SetMode(VTermProp prop, VTermValue* value, void* user) {
  auto& modes = *static_cast<VtModes*>(user);
  if (prop == VTERM_PROP_ALTSCREEN) modes.alternateScreen = value->boolean != 0;
  if (prop == VTERM_PROP_CURSORVISIBLE) modes.cursorVisible = value->boolean != 0;
  // The value tells which kind of mouse reporting is on; any kind but none counts.
  if (prop == VTERM_PROP_MOUSE) modes.mouseReports = value->number != VTERM_PROP_MOUSE_NONE;
  return 1;
}

// Only the modes are followed; the screen keeps the cells itself.
const VTermScreenCallbacks* ModeCallbacks() {
  // Static because libvterm keeps the pointer and does not copy the table.
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks only{};
    only.settermprop = SetMode;
    return only;
  }();
  return &callbacks;
}

}  // namespace

std::string Described(const VtModes& modes) {
  return std::string(modes.alternateScreen ? "alternate" : "main") + " screen, cursor " +
         (modes.cursorVisible ? "shown" : "hidden") + ", mouse reports " +
         (modes.mouseReports ? "on" : "off");
}

void VtScreen::Free::operator()(VTerm* terminal) const {
  vterm_free(terminal);
}

VtScreen::VtScreen(int width, int height)
    : width_(width), height_(height), terminal_(vterm_new(height, width)) {
  vterm_set_utf8(terminal_.get(), 1);
  VTermScreen* screen = vterm_obtain_screen(terminal_.get());
  // Without this libvterm ignores a switch to the alternate screen, and SetMode would not hear of
  // it.
  vterm_screen_enable_altscreen(screen, 1);
  vterm_screen_set_callbacks(screen, ModeCallbacks(), modes_.get());
  // libvterm wants a reset before first use; it comes after the callbacks are set, so that they
  // also receive the modes it sets.
  vterm_screen_reset(screen, 1);
}

void VtScreen::Feed(std::string_view bytes) {
  vterm_input_write(terminal_.get(), bytes.data(), bytes.size());
}

VtCell VtScreen::At(int x, int y) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(vterm_obtain_screen(terminal_.get()), VTermPos{.row = y, .col = x}, &cell);
  // A cell never written holds 0 and reads as a space, which keeps the columns of Text in place.
  // Combining marks after the first code point are dropped.
  return {.ch = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]),
          .foreground = Colour(cell.fg, VTERM_COLOR_IS_DEFAULT_FG(&cell.fg)),
          .background = Colour(cell.bg, VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)),
          .bold = cell.attrs.bold != 0,
          .reverse = cell.attrs.reverse != 0};
}

int VtScreen::CursorX() const {
  VTermPos cursor{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &cursor);
  return cursor.col;
}

int VtScreen::CursorY() const {
  VTermPos cursor{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &cursor);
  return cursor.row;
}

std::string VtScreen::Text(int y) const {
  std::string text;
  for (int x = 0; x < width_; ++x)
    AppendUtf8(text, At(x, y).ch);
  return text;
}

}  // namespace ixen
