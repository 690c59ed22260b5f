#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/key_codes.h"
#include "platform/screen_buffer.h"

namespace ixen {

// A change of the mouse button, or a move, at a cell (0-based column x, row y).
struct MouseEvent {
  enum class Action : std::uint8_t { Press, Release, Move };
  Action action = Action::Press;
  int x = 0;
  int y = 0;
  friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

struct InputEvent {
  enum class Kind : std::uint8_t { Key, Mouse };
  Kind kind = Kind::Key;
  KeyCode key = 0;
  // For a letter with the eighth bit set, which some terminals send for Alt+letter: that Alt
  // key. `key` is then the character itself, or 0 when it has none.
  KeyCode metaKey = 0;
  // ESC came joined to this key, as a terminal sends Alt+key and as a fast typist or a
  // multiplexer (tmux, GNU screen) sends Esc followed by a key: `metaKey` is then the Alt key
  // (0 where Alt with this key has no code) and `key` the key itself.
  bool afterEsc = false;
  MouseEvent mouse{};
};

// Which colour set the screen calls for.
enum class VideoMode : std::uint8_t { Colour, BlackWhite, Monochrome };

// Raised when no further input can ever arrive (terminal gone, test script used up).
class InputClosed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The machine the program runs on: a screen of cells, keyboard, mouse, speaker and clock.
class Machine {
 public:
  static constexpr std::size_t kMouseQueueSize = 16;
  // The smallest screen the program fits on.
  static constexpr int kLeastWidth = 80;
  static constexpr int kLeastHeight = 25;

  Machine(int width, int height) : screen_(width, height) {}
  virtual ~Machine() = default;
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  ScreenBuffer& Screen() { return screen_; }
  const ScreenBuffer& Screen() const { return screen_; }

  virtual VideoMode Mode() const = 0;
  // Puts every change made to Screen() since the last flush on the real screen.
  virtual void Flush() = 0;
  virtual void SetCursorVisible(bool visible) = 0;
  virtual void ToneOn(unsigned hertz) = 0;
  virtual void ToneOff() = 0;
  virtual void Wait(unsigned milliseconds) = 0;

  // The next key press, read as typed text by a line input, where no Alt key means anything:
  // a letter with the eighth bit set is that character (a key without one is skipped), and
  // ESC joined to a key is Esc, then that key. Mouse button changes that arrive meanwhile are
  // kept, up to kMouseQueueSize, for NextEvent; moves are dropped.
  KeyCode NextKey();
  // The next event for the run loop, where a letter with the eighth bit set, or ESC joined to
  // a key, is the Alt key it stands for (ESC joined to a key that has no Alt code is Esc, then
  // that key): kept mouse button changes first, then fresh input.
  InputEvent NextEvent();
  // Reads input and drops it until the screen is at least kLeastWidth x kLeastHeight (true) or
  // the key `stop` comes first (false); the back end shows why it waits meanwhile.
  bool WaitUntilLargeEnough(KeyCode stop);

  // Called when the screen has taken a new size, with the size it had before, so that what
  // depends on the size can be drawn again.
  using ResizeHandler = std::function<void(int oldWidth, int oldHeight)>;
  void SetResizeHandler(ResizeHandler handler) { resizeHandler_ = std::move(handler); }

 protected:
  // Blocks until the next key or mouse event, or until the screen has taken a new size (then an
  // empty key event, key 0); throws InputClosed when input has ended.
  virtual InputEvent ReadInput() = 0;
  // The back end's screen has a new size (it calls this while it waits for input): Screen()
  // takes it, keeping the cells that stay inside, the handler runs and the screen is flushed.
  void Resized(int width, int height);

 private:
  ScreenBuffer screen_;
  std::deque<MouseEvent> mouseQueue_;
  // The key after an Esc that came joined to it, read as Esc first.
  KeyCode keyAfterEsc_ = 0;
  ResizeHandler resizeHandler_;
};

}  // namespace ixen
