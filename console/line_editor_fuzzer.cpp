// libFuzzer target for the console's line editor: lines typed with arbitrary keys into a
// window anywhere on the screen. Each line read is the one its editing keys make, at most
// 126 characters, echoed where it was typed and nowhere else; nothing outside the window
// changes and the cursor stays inside it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/console.h"
#include "tests/support/memory_machine.h"

namespace ixen {
namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The line the keys make, by the editing rules: characters are kept (126 at most), Backspace
// and Ctrl+S remove one, Esc and Ctrl+A all, Ctrl+D brings back one held character and
// Ctrl+F all of them; what the previous line held after its end is still held.
class LineModel {
 public:
  void Key(KeyCode key) {
    const std::uint8_t ch = KeyChar(key);
    if (ch >= 32) {
      if (length_ == Console::kMaxLineLength) return;
      if (length_ < held_.size()) {
        held_[length_] = static_cast<char>(ch);
      } else {
        held_.push_back(static_cast<char>(ch));
      }
      ++length_;
    } else if (ch == 0x08 || ch == 0x13) {
      if (length_ > 0) --length_;
    } else if (ch == 0x1B || ch == 0x01) {
      length_ = 0;
    } else if (ch == 0x04) {
      length_ = std::min(length_ + 1, held_.size());
    } else if (ch == 0x06) {
      length_ = std::max(length_, held_.size());
    }
  }
  std::string Enter() {
    held_.resize(length_);
    length_ = 0;
    return held_;
  }

 private:
  std::string held_;
  std::size_t length_ = 0;
};

// Reads the input: a window, then lines of keys. A byte is the key that types it (CR is
// Enter), FFh is followed by a key code of two bytes, FEh by a mouse press at a cell,
// which the editor leaves for the run loop.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return Empty() ? 0 : data_[at_++]; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

constexpr Cell kOutside{'x', 0x1E};

struct Window {
  int left, top, right, bottom;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool Contains(int x, int y) const {
    return x >= left - 1 && x <= right - 1 && y >= top - 1 && y <= bottom - 1;
  }
};

Window ReadWindow(Input& input) {
  const int left = input.Byte() % 80 + 1;
  const int top = input.Byte() % 25 + 1;
  const int right = left + input.Byte() % (81 - left);
  const int bottom = top + input.Byte() % (26 - top);
  return {left, top, right, bottom};
}

void CheckOutsideUnchanged(const ScreenBuffer& screen, const Window& window) {
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      if (!window.Contains(x, y)) Check(screen.At(x, y) == kOutside);
    }
  }
}

// With no scroll on the way, the window shows the prompt, the line and blanks, row by row,
// and the cursor is at the start of the row after the line.
void CheckEcho(const Console& console, const ScreenBuffer& screen, const Window& window,
               std::size_t prompt, const std::string& line) {
  const std::size_t width = static_cast<std::size_t>(window.Width());
  const std::size_t rows = static_cast<std::size_t>(window.Height());
  if ((prompt + Console::kMaxLineLength) / width + 1 >= rows) return;
  const std::size_t cells = width * rows;
  for (std::size_t i = 0; i < cells; ++i) {
    const int x = window.left - 1 + static_cast<int>(i % width);
    const int y = window.top - 1 + static_cast<int>(i / width);
    char expected = ' ';
    if (i < prompt) {
      expected = '>';
    } else if (i < prompt + line.size()) {
      expected = line[i - prompt];
    }
    Check(screen.At(x, y).ch == static_cast<std::uint8_t>(expected));
  }
  Check(console.CursorColumn() == 1);
  Check(console.CursorRow() == static_cast<int>((prompt + line.size()) / width) + 2);
}

}  // namespace
}  // namespace ixen

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ixen;
  Input input(data, size);
  MemoryMachine machine;
  Console console(machine);
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 80; ++x)
      machine.Screen().Put(x, y, kOutside);
  }
  const Window window = ReadWindow(input);
  Check(console.SetWindow(window.left, window.top, window.right, window.bottom));
  LineModel model;
  while (!input.Empty()) {
    const std::size_t prompt = input.Byte() % 40;
    std::vector<KeyCode> keys;
    for (std::uint8_t byte = input.Byte(); byte != '\r' && !input.Empty(); byte = input.Byte()) {
      if (byte == 0xFF) {
        // Any key but one whose character is CR, which is Enter.
        KeyCode key = static_cast<KeyCode>(input.Byte() << 8 | input.Byte());
        if (KeyChar(key) == '\r') key = 0;
        keys.push_back(key);
        machine.PushKey(key);
      } else if (byte == 0xFE) {
        machine.PushMouse(MouseEvent::Action::Press, input.Byte() % 80, input.Byte() % 25);
      } else {
        keys.push_back(KeyForChar(byte));
        machine.PushKey(keys.back());
      }
    }
    machine.PushKey(kKeyEnter);
    console.ClearWindow();
    console.Write(std::string(prompt, '>'));
    const std::string line = console.ReadLine();
    for (const KeyCode key : keys)
      model.Key(key);
    const std::string expected = model.Enter();
    Check(line == expected + "\r\n");
    Check(console.CursorColumn() >= 1 && console.CursorColumn() <= window.Width());
    Check(console.CursorRow() >= 1 && console.CursorRow() <= window.Height());
    CheckOutsideUnchanged(machine.Screen(), window);
    CheckEcho(console, machine.Screen(), window, prompt, expected);
  }
  return 0;
}
