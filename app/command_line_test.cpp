/*
 * Checks ParseCommandLine from outside, through the four fields it returns. A table pairs argument
 * lists with the expected fields, with the long usage text shortened to a marker by Shown; a
 * second test then reads the real usage text for its content and width.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ixen {
namespace {

constexpr std::string_view kUsageStart = "Usage: ixen [--help | --version]\n";

CommandLine Parse(const std::vector<std::string_view>& arguments) {
  return ParseCommandLine(arguments);
}

// The usage text is checked on its own below; here it only needs to be recognised.
std::string Shown(const std::string& output) {
  // The whole text becomes the marker once its first line matches, newline included. Empty output
  // stays empty, so the table can still tell "printed nothing" from "printed the usage".
  return output.starts_with(kUsageStart) ? "<usage>" : output;
}

struct Case {
  std::vector<std::string_view> arguments;
  bool runProgram;
  std::string standardOutput;
  std::string standardError;
  int exitCode;
};

std::string Unknown(std::string_view argument) {
  return "ixen: unknown option '" + std::string(argument) + "'\nTry 'ixen --help'.\n";
}

TEST(CommandLineTest, DecidesWhatToDoAndWhatToPrint) {
  // Of two known options the first decides, but an unknown word anywhere wins over both: "--help
  // extra" prints no usage and exits with 2. So the parser must look at all the arguments before
  // it settles on an output. Options match exactly, in lower case and without "=yes".
  const std::vector<Case> cases = {
      {{}, true, "", "", 0},
      {{"--version"}, false, "Ixen 2.15\n", "", 0},
      {{"--help"}, false, "<usage>", "", 0},
      {{"--version", "--help"}, false, "Ixen 2.15\n", "", 0},
      {{"--help", "--version"}, false, "<usage>", "", 0},
      {{"-h"}, false, "", Unknown("-h"), 2},
      {{"--HELP"}, false, "", Unknown("--HELP"), 2},
      {{"--help=yes"}, false, "", Unknown("--help=yes"), 2},
      {{"version"}, false, "", Unknown("version"), 2},
      {{""}, false, "", Unknown(""), 2},
      {{"--"}, false, "", Unknown("--"), 2},
      {{"--help", "extra"}, false, "", Unknown("extra"), 2},
      {{"one", "two"}, false, "", Unknown("one"), 2},
  };
  for (const Case& c : cases) {
    std::string where = "arguments:";
    for (const std::string_view argument : c.arguments)
      where += " '" + std::string(argument) + "'";
    const CommandLine result = Parse(c.arguments);
    EXPECT_EQ(result.runProgram, c.runProgram) << where;
    EXPECT_EQ(Shown(result.standardOutput), c.standardOutput) << where;
    EXPECT_EQ(result.standardError, c.standardError) << where;
    EXPECT_EQ(result.exitCode, c.exitCode) << where;
  }
}

TEST(CommandLineTest, UsageTellsTheKeysAndExitStatusesInEightyColumns) {
  const std::string usage = Parse({"--help"}).standardOutput;
  // The spacing is part of each match: F1, F3, F5 and F10 are padded to ten characters, F2, F4, F6
  // and Esc to five. The order of the fragments is not checked.
  const std::vector<std::string_view> fragments = {
      "F1        quit",
      "F2   program information",
      "F3        about the author",
      "F4   Ohm's law explained",
      "F5        the power law explained",
      "F6   resonance explained",
      "F10       activate the menu bar",
      "Esc  clear the output area",
      "Alt+I, Alt+C, Alt+O, Alt+P, Alt+A, Alt+R",
      "  0       after the quit command\n",
      "  1       it cannot start (no terminal, a terminal too small or unknown),\n",
      "  2       a wrong option\n",
      "  128+N   ended by signal N\n",
  };
  for (const std::string_view fragment : fragments) {
    EXPECT_NE(usage.find(fragment), std::string::npos) << fragment;
  }
  // An empty text stops here; the loop below would pass it without checking a line.
  ASSERT_TRUE(usage.ends_with('\n'));
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    // size() counts bytes, so a character outside ASCII would count as more than one column.
    EXPECT_LE(line.size(), 80U) << line;
  }
}

}  // namespace
}  // namespace ixen
