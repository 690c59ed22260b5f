/*
 * Decodes two encodings of terminal mouse reports into left-button events with 0-based cells. Both
 * decoders check the form first, then the button bits, and leave the last check, that the cell is
 * not negative, to At. Malformed reports and those for other buttons end as nullopt.
 */
#include "vt/mouse_report.h"

#include <array>
#include <cstddef>

namespace ixen {
namespace {

// Report bits besides the left button's: other buttons, wheel and extra buttons.
constexpr int kNotLeftButton = 0xC3;
constexpr int kWheelOrExtra = 0xC0;
constexpr int kMotion = 0x20;
// The button number of a release in the old form.
constexpr int kReleased = 3;

// Exactly three decimal numbers separated by ';'.
std::optional<std::array<int, 3>> ParseThreeNumbers(std::string_view text) {
  std::array<int, 3> numbers{};
  std::size_t field = 0;
  // Six digits at most in a field keep its value within 999999, so the int cannot overflow.
  std::size_t digits = 0;
  for (const char c : text) {
    if (c == ';') {
      // A third ';' is refused here, before field could index past the array.
      if (digits == 0 || ++field == numbers.size()) return std::nullopt;
      digits = 0;
    } else if (c >= '0' && c <= '9' && ++digits <= 6) {
      numbers[field] = numbers[field] * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || field != numbers.size() - 1) return std::nullopt;
  return numbers;
}

std::optional<MouseEvent> At(MouseEvent::Action action, int x, int y) {
  if (x < 0 || y < 0) return std::nullopt;
  return MouseEvent{action, x, y};
}

}  // namespace

std::optional<MouseEvent> SgrMouseEvent(std::string_view sequence) {
  constexpr std::string_view kStart = "\033[<";
  if (!sequence.starts_with(kStart) || sequence.size() <= kStart.size()) return std::nullopt;
  const char last = sequence.back();
  if (last != 'M' && last != 'm') return std::nullopt;
  const auto numbers =
      ParseThreeNumbers(sequence.substr(kStart.size(), sequence.size() - kStart.size() - 1));
  if (!numbers) return std::nullopt;
  const auto [button, x, y] = *numbers;
  if ((button & kNotLeftButton) != 0) return std::nullopt;
  // Motion is tested before the final letter: button 32 is a Move even with 'm', while button 0
  // with 'm' is a Release.
  const MouseEvent::Action action = (button & kMotion) != 0 ? MouseEvent::Action::Move
                                    : last == 'm'           ? MouseEvent::Action::Release
                                                            : MouseEvent::Action::Press;
  return At(action, x - 1, y - 1);
}

std::optional<MouseEvent> LegacyMouseEvent(std::string_view report) {
  if (report.size() != 3) return std::nullopt;
  // Through unsigned char, so that bytes from 80h up stay positive where char is signed: a column
  // byte of A1h gives 161 - 33 = 128.
  const int button = static_cast<unsigned char>(report[0]) - 32;
  const int x = static_cast<unsigned char>(report[1]) - 33;
  const int y = static_cast<unsigned char>(report[2]) - 33;
  if (button < 0 || (button & kWheelOrExtra) != 0) return std::nullopt;
  const bool moving = (button & kMotion) != 0;
  if ((button & 3) == kReleased) {
    // Motion with the release number is movement with no button held.
    return moving ? std::nullopt : At(MouseEvent::Action::Release, x, y);
  }
  if ((button & 3) != 0) return std::nullopt;
  return At(moving ? MouseEvent::Action::Move : MouseEvent::Action::Press, x, y);
}

}  // namespace ixen
