#pragma once

#include <memory>
#include <string>
#include <string_view>

struct VTerm;

namespace ixen {

// One cell as a terminal shows it: the character and its colours (-1 for the default).
struct VtCell {
  char32_t ch = U' ';
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const VtCell&, const VtCell&) = default;
};

// The modes a program leaves a terminal in, which the shell after it must get back.
struct VtModes {
  bool alternateScreen = false;
  bool cursorVisible = true;
  bool mouseReports = false;
  friend bool operator==(const VtModes&, const VtModes&) = default;
};

// "main screen, cursor shown, mouse reports off" and the like, for a test's message.
std::string Described(const VtModes& modes);

// A terminal of the xterm family in memory, for tests and benchmarks that check what reaches
// a terminal: libvterm, an emulator written elsewhere, judges the bytes, in UTF-8.
class VtScreen {
 public:
  VtScreen(int width, int height);

  // Bytes may split a sequence or a character anywhere; the rest waits for the next call.
  void Feed(std::string_view bytes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  VtCell At(int x, int y) const;
  // Row y's characters as UTF-8.
  std::string Text(int y) const;
  // The cell the cursor stands on, 0-based.
  int CursorX() const;
  int CursorY() const;
  const VtModes& Modes() const { return *modes_; }

 private:
  struct Free {
    void operator()(VTerm* terminal) const;
  };

  int width_;
  int height_;
  std::unique_ptr<VTerm, Free> terminal_;
  // Apart, since the emulator keeps its address.
  std::unique_ptr<VtModes> modes_ = std::make_unique<VtModes>();
};

}  // namespace ixen
