#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace ixen {

// A machine in memory for tests: scripted input, readable cells, tones on a virtual clock.
class MemoryMachine : public Machine {
 public:
  // A change of the speaker at a time on the virtual clock; 0 hertz is silence.
  struct Tone {
    std::uint64_t atMs;
    unsigned hertz;
    friend bool operator==(const Tone&, const Tone&) = default;
  };

  explicit MemoryMachine(int width = 80, int height = 25, VideoMode mode = VideoMode::Colour);

  void PushKey(KeyCode key);
  // An event as a terminal's input parser gives it.
  void PushEvent(const InputEvent& event);
  // Each character as the key that types it; '\r' and '\n' as Enter.
  void PushText(std::string_view text);
  void PushMouse(MouseEvent::Action action, int x, int y);
  // The screen takes this size when the script reaches this step, as a terminal's does
  // while the program waits for input.
  void PushResize(int width, int height);
  std::size_t PendingInput() const { return script_.size(); }

  const std::vector<Tone>& Tones() const { return tones_; }
  std::uint64_t NowMs() const { return nowMs_; }
  int FlushCount() const { return flushes_; }
  bool CursorVisible() const { return cursorVisible_; }

  VideoMode Mode() const override { return mode_; }
  void Flush() override { ++flushes_; }
  void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }
  void ToneOn(unsigned hertz) override { tones_.push_back({nowMs_, hertz}); }
  void ToneOff() override { tones_.push_back({nowMs_, 0}); }
  void Wait(unsigned milliseconds) override { nowMs_ += milliseconds; }

 protected:
  // Throws InputClosed once the script is used up, so a test that waits for more fails.
  InputEvent ReadInput() override;

 private:
  // An input event, or a new screen size when width > 0.
  struct Step {
    InputEvent event = {};
    int width = 0;
    int height = 0;
  };

  VideoMode mode_;
  std::deque<Step> script_;
  std::vector<Tone> tones_;
  std::uint64_t nowMs_ = 0;
  int flushes_ = 0;
  bool cursorVisible_ = true;
};

}  // namespace ixen
