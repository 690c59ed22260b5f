/*
 * Decides what the arguments ask for and returns it as a CommandLine value, without writing
 * anything itself. No arguments mean that the program runs; otherwise the value carries the help,
 * the version or an error text with its exit code. An unknown argument anywhere takes precedence
 * over the known ones.
 */
#include "app/command_line.h"

#include <algorithm>

#include "console/fixed_format.h"
#include "screen/version.h"

namespace ixen {
namespace {

// kUsage lists this status for a wrong option, so the two must change together.
constexpr int kWrongOption = 2;

constexpr std::string_view kUsage =
    "Usage: ixen [--help | --version]\n"
    "\n"
    "Ixen is a full-screen electronics calculator for the terminal: Ohm's law, the\n"
    "power law, sine-wave voltage conversions and LC resonance, in 80-bit extended\n"
    "precision.\n"
    "It needs a terminal of at least 80 columns by 25 rows.\n"
    "\n"
    "Keys:\n"
    "  F1        quit                      F2   program information\n"
    "  F3        about the author          F4   Ohm's law explained\n"
    "  F5        the power law explained   F6   resonance explained\n"
    "  F10       activate the menu bar     Esc  clear the output area\n"
    "  Alt+I, Alt+C, Alt+O, Alt+P, Alt+A, Alt+R   open a menu\n"
    "  Arrows, Home, End, Enter                   move in the menus and choose\n"
    "While a calculator waits for a number, type it and press Enter; the menus work\n"
    "again when the result is shown.\n"
    "\n"
    "Options:\n"
    "  --help      show this text and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0       after the quit command\n"
    "  1       it cannot start (no terminal, a terminal too small or unknown),\n"
    "          or the terminal went away\n"
    "  2       a wrong option\n"
    "  128+N   ended by signal N\n"
    "\n"
    "See ixen(1) for the calculators, their formulas and the number syntax.\n";

std::string VersionText() {
  return "Ixen " + FormatFixed(ProgramVersion, 4, 2) + "\n";
}

CommandLine WrongOption(std::string_view argument) {
  return {
      .standardError = "ixen: unknown option '" + std::string(argument) + "'\nTry 'ixen --help'.\n",
      .exitCode = kWrongOption};
}

// The match is exact: "-h" and "--help=yes" are unknown.
bool Known(std::string_view argument) {
  return argument == "--help" || argument == "--version";
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return {.runProgram = true};
  // All arguments are checked before one is answered, so "--help extra" reports 'extra' and shows
  // no help.
  const auto unknown = std::ranges::find_if_not(arguments, Known);
  if (unknown != arguments.end()) return WrongOption(*unknown);
  // With both options given the first decides: "--version --help" shows the version. Past the
  // check above, an argument that is not "--help" can only be "--version".
  if (arguments.front() == "--help") return {.standardOutput = std::string(kUsage)};
  return {.standardOutput = VersionText()};
}

}  // namespace ixen
