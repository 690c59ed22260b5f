// Test-only program: draws known cells on the terminal, lists the input it decodes, sounds a
// tone on T and ends with exit code 0 on F1.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "terminal/terminal_machine.h"

namespace ixen {
namespace {

struct Sample {
  std::uint8_t ch;
  std::uint8_t attr;
};

// Row 0: colours of every kind and glyphs from each part of the character set.
constexpr Sample kSamples[] = {
    {'A', Attribute(kBlue, kYellow)},
    {0xDA, Attribute(kLightGrey, kBlack)},
    {0xC4, Attribute(kLightGrey, kBlack)},
    {0xBF, Attribute(kLightGrey, kBlack)},
    {0xB3, Attribute(kLightGrey, kBlack)},
    {0xC0, Attribute(kLightGrey, kBlack)},
    {0xD9, Attribute(kLightGrey, kBlack)},
    {0xB0, Attribute(kLightGrey, kBlue)},
    {0x01, Attribute(kBlack, kLightRed)},
    {0x00, Attribute(kRed, kWhite)},
    {0x7F, Attribute(kBlack, kDarkGrey)},
    {0x82, Attribute(kBlack, kBrown)},
    {0xE3, kPlainAttribute},
    {0xEA, Attribute(kLightGrey, kWhite)},
    {0xFB, Attribute(kGreen, kLightGreen)},
    {0xFD, Attribute(kCyan, kMagenta)},
};

constexpr int kFirstLogRow = 3;

void Write(ScreenBuffer& screen, int x, int y, std::string_view text) {
  for (const char c : text)
    screen.Put(x++, y, {static_cast<std::uint8_t>(c), kPlainAttribute});
}

std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", value);
  return text;
}

std::string Describe(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Key) return "key " + Hex(event.key);
  constexpr const char* kActions[] = {"press", "release", "move"};
  return std::string("mouse ") + kActions[static_cast<int>(event.mouse.action)] + " " +
         std::to_string(event.mouse.x) + " " + std::to_string(event.mouse.y);
}

std::string ModeName(VideoMode mode) {
  switch (mode) {
    case VideoMode::Colour:
      return "colour";
    case VideoMode::BlackWhite:
      return "black-and-white";
    case VideoMode::Monochrome:
      return "monochrome";
  }
  return "";
}

// Each event on the next row of the log, which starts again at the top when full.
void Log(ScreenBuffer& screen, int number, const InputEvent& event) {
  const int rows = screen.Height() - 1 - kFirstLogRow;
  const int y = kFirstLogRow + (number - 1) % rows;
  Write(screen, 0, y, std::string(40, ' '));
  Write(screen, 0, y, "#" + std::to_string(number) + " " + Describe(event));
}

int Run() {
  const auto machine = TerminalMachine::Open();
  ScreenBuffer& screen = machine->Screen();
  int x = 0;
  for (const Sample& sample : kSamples)
    screen.Put(x++, 0, {sample.ch, sample.attr});
  // The bottom-right corner, which a terminal makes awkward to write without scrolling.
  screen.Put(screen.Width() - 1, screen.Height() - 1, {0xD9, Attribute(kBlue, kWhite)});
  Write(screen, 0, 1,
        "probe " + std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()) + " " +
            ModeName(machine->Mode()));
  machine->SetCursorVisible(false);
  machine->Flush();
  for (int number = 1;; ++number) {
    const InputEvent event = machine->NextEvent();
    if (event.kind == InputEvent::Kind::Key && event.key == kKeyF1) return 0;
    if (event.kind == InputEvent::Kind::Key && KeyChar(event.key) == 't') {
      machine->ToneOn(799);
      machine->Wait(50);
      machine->ToneOff();
    }
    Log(screen, number, event);
    machine->Flush();
  }
}

}  // namespace
}  // namespace ixen

int main() {
  try {
    return ixen::Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "terminal_probe: %s\n", error.what());
    return 1;
  }
}
