/*
 * Switches the shared console between fixed windows and clears them. The window set last stays
 * current, so ClearOutput acts on whichever page or box came before it.
 */
#include "screen/page_frame.h"

namespace ixen {

std::int16_t PageColour = kBlack;

void SetTextWindow(Console& console, const TextWindow& window) {
  console.SetWindow(window.left, window.top, window.right, window.bottom);
}

void BeginPage(int colour) {
  Console& console = TheConsole();
  SetTextWindow(console, OutputArea);
  console.ClearWindow();
  console.SetForeground(static_cast<std::uint8_t>(colour));
  // Moves from the first window row to the second, screen row 10.
  console.WriteLine();
}

void OpenPage(int colour) {
  PageColour = static_cast<std::int16_t>(colour);
  BeginPage(PageColour);
}

void ClearLowerScreen() {
  Console& console = TheConsole();
  SetTextWindow(console, LowerScreen);
  console.ClearWindow();
}

void ClearOutput() {
  TheConsole().ClearWindow();
}

}  // namespace ixen
