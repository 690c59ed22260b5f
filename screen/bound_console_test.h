#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/console.h"
#include "platform/names_test.h"
#include "tests/support/memory_machine.h"

namespace ixen {

// An 80 by 25 machine whose console is bound as TheConsole() while this object lives.
struct BoundConsole {
  BoundConsole() { BindConsole(&console); }
  ~BoundConsole() { BindConsole(nullptr); }
  BoundConsole(const BoundConsole&) = delete;
  BoundConsole& operator=(const BoundConsole&) = delete;

  // Fills the whole screen with `cell` so that every later write shows.
  void Fill(Cell cell) {
    for (int y = 0; y < 25; ++y) {
      for (int x = 0; x < 80; ++x) {
        machine.Screen().Put(x, y, cell);
      }
    }
  }
  // The cell at a 1-based screen column and row.
  Cell At(int column, int row) const { return machine.Screen().At(column - 1, row - 1); }

  // Where the screen first differs from `expected` (given 1-based column and row), or "".
  std::string FirstDifference(const std::function<Cell(int, int)>& expected) const {
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const Cell want = expected(column, row);
        const Cell got = At(column, row);
        if (got != want) {
          return "column " + std::to_string(column) + " row " + std::to_string(row) + ": " +
                 testing::PrintToString(got) + " instead of " + testing::PrintToString(want);
        }
      }
    }
    return "";
  }

  MemoryMachine machine;
  Console console{machine};
};

}  // namespace ixen
