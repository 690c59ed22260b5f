#pragma once

#include <cstdint>

#include "platform/key_codes.h"

namespace ixen {

using Command = std::uint16_t;

// Event kinds; a handled event becomes evNothing.
inline constexpr std::uint16_t evNothing = 0x0000;
inline constexpr std::uint16_t evMouseDown = 0x0001;
inline constexpr std::uint16_t evMouseUp = 0x0002;
inline constexpr std::uint16_t evMouseMove = 0x0004;
inline constexpr std::uint16_t evKeyDown = 0x0010;
inline constexpr std::uint16_t evCommand = 0x0100;
inline constexpr std::uint16_t evMouse = evMouseDown | evMouseUp | evMouseMove;

// The framework's own commands.
inline constexpr Command cmQuit = 1;
inline constexpr Command cmMenu = 3;

struct Event {
  std::uint16_t what = evNothing;
  KeyCode keyCode = 0;  // evKeyDown
  Command command = 0;  // evCommand
  int x = 0;            // mouse events: the cell, 0-based
  int y = 0;

  static Event ForCommand(Command command) { return {.what = evCommand, .command = command}; }
  // Marks the event handled.
  void Clear() { what = evNothing; }
};

}  // namespace ixen
