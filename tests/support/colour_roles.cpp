// Test-only program: prints the colour set's roles as a terminal of 16 colours shows them, as
// shell assignments (selected='fg=0 bg=2'), so that the end-to-end scripts take the colours
// of the bar, the boxes and the status line from the colour set instead of repeating them.
#include <cstdio>

#include "framework/colour_set.h"
#include "vt/cell_style.h"

namespace {

void Print(const char* role, std::uint8_t attribute) {
  const ixen::CellStyle style = ixen::StyleFor(attribute, ixen::ColourDepth::Sixteen);
  std::printf("%s='fg=%d bg=%d'\n", role, style.foreground, style.background);
}

}  // namespace

int main() {
  const ixen::ColourSet& set = ixen::ColourSetFor(ixen::VideoMode::Colour);
  Print("desktop", set.desktop);
  Print("normal", set.normal);
  Print("hot", set.hot);
  Print("selected", set.selected);
  Print("selected_hot", set.selectedHot);
  Print("shadow", set.shadow.value_or(set.desktop));
  return 0;
}
