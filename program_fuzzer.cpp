// libFuzzer target for the whole program: RunProgram on a machine in memory whose input is
// raw terminal bytes through the terminal's parser, key codes, mouse events anywhere and
// resizes (to 80x25 or more: the terminal's machine shows a smaller window a notice of its
// own and keeps the screen), in any order. At every read the menu bar and the status line
// show their texts and the output area's margins (columns 1-4 and 76-80 of rows 9-24) are as
// at start-up; at the end the screen is given back blank, with the cursor shown.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "tests/support/memory_machine.h"
#include "vt/input_parser_test.h"

namespace ixen {
namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// What must not change while the program runs.
struct Frame {
  std::string menuBar;
  std::string statusLine;
  std::vector<Cell> margins;

  static Frame Of(const ScreenBuffer& screen) {
    Frame frame{screen.Text(0, 0, 79), screen.Text(screen.Height() - 1, 0, 79), {}};
    for (int y = 8; y < 24; ++y) {
      for (const int x : {0, 1, 2, 3, 75, 76, 77, 78, 79})
        frame.margins.push_back(screen.At(x, y));
    }
    return frame;
  }
  friend bool operator==(const Frame&, const Frame&) = default;
};

// The input, one step at a time: a byte chooses the kind of step and the bytes after it are
// its content. The rest of the machine is the one in memory, 80x25 in colour.
class FuzzMachine : public MemoryMachine {
 public:
  FuzzMachine(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

 protected:
  InputEvent ReadInput() override {
    CheckFrame();
    for (;;) {
      if (const auto event = parser_.Next()) return *event;
      if (at_ >= size_) {
        if (!Waiting(parser_)) throw InputClosed("end of the fuzzer's input");
        Timeout(parser_);
        continue;
      }
      if (const auto event = Step()) return *event;
    }
  }

 private:
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

  std::optional<InputEvent> Step() {
    const std::uint8_t kind = Byte();
    switch (kind % 8) {
      case 6:
        return InputEvent{.kind = InputEvent::Kind::Key,
                          .key = static_cast<KeyCode>(Byte() << 8 | Byte())};
      case 7: {
        const auto action = static_cast<MouseEvent::Action>(Byte() % 3);
        const int x = Byte() % 96;
        return InputEvent{.kind = InputEvent::Kind::Mouse, .mouse = {action, x, Byte() % 32}};
      }
      case 5:
        if (kind & 0x80) {
          const int width = 80 + Byte() % 120;
          Resized(width, 25 + Byte() % 56);
          CheckFrame();
          return std::nullopt;
        }
        [[fallthrough]];
      default: {
        // Terminal bytes, up to 16; then, for some steps, the input goes quiet.
        const std::size_t count = Byte() % 16 + 1;
        std::string bytes;
        while (bytes.size() < count && at_ < size_)
          bytes.push_back(static_cast<char>(Byte()));
        parser_.Feed(bytes);
        if ((kind & 0x40) && Waiting(parser_)) Timeout(parser_);
        return std::nullopt;
      }
    }
  }

  void CheckFrame() {
    const Frame now = Frame::Of(Screen());
    if (!startUp_) startUp_ = now;
    Check(now == *startUp_);
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  InputParser parser_;
  std::optional<Frame> startUp_;
};

}  // namespace
}  // namespace ixen

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ixen;
  FuzzMachine machine(data, size);
  const int exitCode = RunProgram(machine);
  Check(exitCode == 0 || exitCode == 1);
  const ScreenBuffer& screen = machine.Screen();
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x)
      Check(screen.At(x, y) == Cell{' ', 0x07});
  }
  Check(machine.CursorVisible());
  return 0;
}
