#include "bench/scenario.h"

#include "app/program.h"
#include "console/console.h"
#include "tests/support/memory_machine.h"

namespace ixen {
namespace {

InputEvent Key(KeyCode key) {
  return {.kind = InputEvent::Kind::Key, .key = key};
}

// Column 5, row 5: desktop, away from every box.
InputEvent Mouse(MouseEvent::Action action) {
  return {.kind = InputEvent::Kind::Mouse, .mouse = {action, 4, 4}};
}

// Keeps what was last flushed, as a terminal shows it, and records it whenever the program
// waits for input.
class RecordingMachine : public MemoryMachine {
 public:
  void Flush() override {
    MemoryMachine::Flush();
    shown_ = FrameOf(Screen(), CursorVisible());
    const Console& console = TheConsole();
    shown_.cursorX = console.WindowLeft() + console.CursorColumn() - 2;
    shown_.cursorY = console.WindowTop() + console.CursorRow() - 2;
  }
  const std::vector<Frame>& Frames() const { return frames_; }

 protected:
  InputEvent ReadInput() override {
    frames_.push_back(shown_);
    return MemoryMachine::ReadInput();
  }

 private:
  Frame shown_;
  std::vector<Frame> frames_;
};

}  // namespace

const std::vector<Step>& SessionSteps() {
  static const std::vector<Step> steps = {
      {"menu box open (Alt+O)", {Key(AltKey('o'))}, "\033o"},
      {"menu box close (click outside)",
       {Mouse(MouseEvent::Action::Press), Mouse(MouseEvent::Action::Release)},
       "\033[<0;5;5M\033[<0;5;5m"},
      {"whole page (F4)", {Key(kKeyF4)}, "\033OS"},
      {"menu box open again (Alt+O)", {Key(AltKey('o'))}, "\033o"},
      {"calculator page (V)", {Key(KeyForChar('v'))}, "v"},
      {"typed digit at a prompt (1)", {Key(KeyForChar('1'))}, "1"},
  };
  return steps;
}

std::vector<Frame> RecordSessionFrames() {
  RecordingMachine machine;
  for (const Step& step : SessionSteps()) {
    for (const InputEvent& event : step.events) {
      if (event.kind == InputEvent::Kind::Key) {
        machine.PushKey(event.key);
      } else {
        machine.PushMouse(event.mouse.action, event.mouse.x, event.mouse.y);
      }
    }
  }
  RunProgram(machine);
  // A frame is recorded at every read; keep the one before each step's first event.
  std::vector<Frame> frames;
  std::size_t read = 0;
  for (const Step& step : SessionSteps()) {
    frames.push_back(machine.Frames().at(read));
    read += step.events.size();
  }
  frames.push_back(machine.Frames().at(read));
  return frames;
}

}  // namespace ixen
