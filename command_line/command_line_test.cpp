/*
 * Runs the command line wholly in memory and compares the exact text of both outputs and the exit
 * status with what is expected. RunIxen sets up fresh streams for each run, so no run sees what an
 * earlier one wrote, and ExpectOutcomes puts a table of cases through it. The batch tests feed the
 * same lines by several routes and expect identical answers, while others make opening, reading or
 * writing fail on purpose. Some tests take their expectations from the program itself: a printed
 * result is read back as a value, and the examples in the help text are run and compared with what
 * they show.
 */
#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_streams_test.h"
#include "values/entry_cases_test.h"

namespace ixen {
namespace {

// Only the first line of the help text. Output that starts with it is folded to "<usage>", so the
// tables need no copy of the whole text.
constexpr std::string_view kUsageStart = "Usage: ixen [-e]\n";
// Follows the message in each status 2 case of the tables. A batch line with the same mistake gets
// its message without these two lines.
const std::string kWrongUse =
    "Usage: ixen [-t] [-s|-e] CALCULATION VALUE...  or  ixen [-t] [-s|-e] -b [FILE]\n"
    "Try 'ixen --help'.\n";

// What one run leaves behind. The texts are owned copies, so an Outcome stays valid after the
// streams of its run are gone.
struct Outcome {
  std::string out;
  std::string err;
  int status;
};

// Runs the command line with standard input and the files in memory, standard input in
// pieces of 7 bytes and failing with `inputError` at its end if that is not 0; standard
// output takes `room` bytes, then fails with `error`.
Outcome RunIxen(const std::vector<std::string_view>& arguments, const std::string& input = "",
                const std::map<std::string, std::string>& files = {},
                std::size_t room = std::string::npos, int error = ENOSPC, int inputError = 0) {
  // Only standard output gets the limit, so the message about its failure can still be read from
  // the error text.
  TextOutput out(room, error);
  TextOutput err;
  // The streams hold references to both outputs, and the function captures the parameters by
  // reference, so the struct must not be kept beyond this call.
  CommandLineStreams streams{
      .out = out,
      .err = err,
      .openLines = [&](std::string_view path) -> std::unique_ptr<LineReader> {
        // Pieces of 7 bytes make lines straddle reads: "ohms-voltage 2 3" with its line end is 17
        // bytes and arrives in at least three. Only standard input can be given a read error.
        if (path == "-") return std::make_unique<TextLines>(input, 7, inputError);
        const auto file = files.find(std::string(path));
        if (file != files.end()) return std::make_unique<TextLines>(file->second);
        // errno has to be set together with the nullptr, as openLines promises; the "cannot open"
        // message takes its reason from it.
        errno = ENOENT;
        return nullptr;
      },
  };
  // The run must end before the texts are taken. A braced list is evaluated from left to right, so
  // calling it in the return below, after out.Text(), would return an empty output.
  const int status = RunCommandLine(arguments, streams);
  return {out.Text(), err.Text(), status};
}

// Names the failing run in a test's trace. The quotes keep an empty argument visible and tell the
// one argument '12 V' from the two arguments '12' 'V'.
std::string Described(const std::vector<std::string_view>& arguments) {
  std::string where = "arguments:";
  for (const std::string_view argument : arguments)
    where += " '" + std::string(argument) + "'";
  return where;
}

// One run and what it must give; `out` is "<usage>" where the help text is expected.
struct Case {
  std::vector<std::string_view> arguments;
  std::string out;
  std::string err;
  int status;
};

// Runs each case with empty standard input and no files. The checks are EXPECTs, so one wrong case
// does not hide those after it.
void ExpectOutcomes(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(Described(c.arguments));
    const Outcome outcome = RunIxen(c.arguments);
    // Only standard output is folded. The usage lines of a wrong use go to the error output and
    // are compared in full.
    EXPECT_EQ(outcome.out.starts_with(kUsageStart) ? "<usage>" : outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.status, c.status);
    // No escape byte may reach either output, whatever the arguments held. The argument
    // "--\x1b[31m" has to come back as the plain characters \033[31m, or quoting it would change
    // the terminal's colours.
    EXPECT_EQ((outcome.out + outcome.err).find('\x1b'), std::string::npos);
  }
}

// Of --help and --version the first one given wins, and -t before them changes nothing. Short
// options can be joined, so "-es" is -e with -s and is refused as a conflict, while "-tx" is
// quoted whole because x is unknown. After "--" no options are left, which gives the same message
// as no calculation at all.
TEST(CommandLineTest, AnswersHelpAndVersionAndRefusesWhatItDoesNotKnow) {
  // Too few values are answered with their count, "1 given", but too many only with "more given".
  // An empty argument is a calculation name like another and is refused as unknown.
  ExpectOutcomes({
      {{"--version"}, "Ixen 2.15\n", "", 0},
      {{"--help"}, "<usage>", "", 0},
      {{"--version", "--help"}, "Ixen 2.15\n", "", 0},
      {{"-t", "--help", "--version"}, "<usage>", "", 0},
      {{"-h"}, "", "ixen: unknown option '-h'\n" + kWrongUse, 2},
      {{"--HELP"}, "", "ixen: unknown option '--HELP'\n" + kWrongUse, 2},
      {{"--help=yes"}, "", "ixen: unknown option '--help=yes'\n" + kWrongUse, 2},
      {{"-tx", "ac-rms", "1"}, "", "ixen: unknown option '-tx'\n" + kWrongUse, 2},
      {{"--\x1b[31m"}, "", "ixen: unknown option '--\\033[31m'\n" + kWrongUse, 2},
      {{"--help", "extra"}, "", "ixen: unexpected argument 'extra'\n" + kWrongUse, 2},
      {{"--batch", "file", "extra"}, "", "ixen: unexpected argument 'extra'\n" + kWrongUse, 2},
      {{"-t"}, "", "ixen: no calculation given\n" + kWrongUse, 2},
      {{"-e", "-t"}, "", "ixen: no calculation given\n" + kWrongUse, 2},
      {{"-es", "ac-rms", "1"}, "", "ixen: -s and -e cannot be used together\n" + kWrongUse, 2},
      {{"--scientific", "-b", "--engineering"},
       "",
       "ixen: -s and -e cannot be used together\n" + kWrongUse,
       2},
      {{"--"}, "", "ixen: no calculation given\n" + kWrongUse, 2},
      {{"version"}, "", "ixen: unknown calculation 'version'\n" + kWrongUse, 2},
      {{""}, "", "ixen: unknown calculation ''\n" + kWrongUse, 2},
      {{"ohms-current", "12"},
       "",
       "ixen: ohms-current asks for 2 values, a voltage in volts and a resistance in ohms; 1 "
       "given\n" +
           kWrongUse,
       2},
      {{"ac-rms", "1", "2", "3"},
       "",
       "ixen: ac-rms asks for 1 value, a voltage in volts; more given\n" + kWrongUse,
       2},
  });
}

// Results have six decimals, except the resonant frequency, which has eight. The numbers can be
// checked by hand: 12 / 4700 = 0.00255319 shows as 0.002553, and 230 volts rms gives a peak of 230
// * 1.414 = 325.22, so the rounded factor 1.414 is expected here and not the full square root of
// 2.
TEST(CommandLineTest, WritesTheResultLinesAsThePageDoes) {
  // After the calculation's name, "-12" is a value and not an option. The micro sign and the ohm
  // sign each exist as two Unicode characters, and both must be read alike. R47 is 0.47, so 12 /
  // 0.47 = 25.531915, and k47 is 470, so 12 / 470 = 0.025532, although "V" stands before it. A
  // value as tiny as -1e-4940 shows as zero but keeps its minus sign.
  ExpectOutcomes({
      {{"ohms-current", "12", "4700"}, "The current is 0.002553 amps.\n", "", 0},
      {{"ohms-current", "-12", "4"}, "The current is -3.000000 amps.\n", "", 0},
      {{"--", "ohms-voltage", "-2", "3"}, "The voltage is -6.000000 volts.\n", "", 0},
      {{"ac-rms", "230"},
       "The peak value of the sinewave is 325.220000\nThe peak to peak voltage is 650.440000\n",
       "",
       0},
      {{"resonance", "1e-3", "1e-6"}, "The resonant frequency is 5032.92120915\n", "", 0},
      // A word that starts with a letter belongs to the value before it.
      {{"ohms-current", "12", "volts", "4", "ohms"}, "The current is 3.000000 amps.\n", "", 0},
      {{"ohms-current", "12", "V", "4.7", "kohm"}, "The current is 0.002553 amps.\n", "", 0},
      {{"ohms-voltage", "2", "\u00B5A", "3", "\u03A9"}, "The voltage is 0.000006 volts.\n", "", 0},
      {{"ohms-voltage", "2", "\u03BCA", "3", "\u2126"}, "The voltage is 0.000006 volts.\n", "", 0},
      {{"ohms-current", "12 V", "4k7"}, "The current is 0.002553 amps.\n", "", 0},
      // A code that starts with a letter but is a number by itself is a value of its own.
      {{"ohms-current", "12", "R47"}, "The current is 25.531915 amps.\n", "", 0},
      {{"ohms-current", "12", "V", "k47", "ohm"}, "The current is 0.025532 amps.\n", "", 0},
      {{"-t", "ac-rms", "230"}, "325.220000 650.440000\n", "", 0},
      {{"--terse", "ohms-voltage", "2", "3"}, "6.000000\n", "", 0},
      {{"-s", "ohms-current", "12", "100e6"},
       "The current is 1.20000000000000000E-0007 amps.\n",
       "",
       0},
      {{"-ts", "ohms-resistance", "2", "3"}, "6.66666666666666667E-0001\n", "", 0},
      {{"--scientific", "-t", "ac-pp", "-1e-4940"},
       "-0.00000000000000000E+0000 -0.00000000000000000E+0000\n",
       "",
       0},
  });
}

// -e: each number from 1 to under 1000 with its prefix's name, or its letter when terse; zero,
// values beyond the prefixes and faults as without it.
TEST(CommandLineTest, WritesEngineeringResultsWithTheirPrefixNameOrLetter) {
  // The prefix is chosen so that the number falls from 1 to under 1000: 3.3 / 10M is 3.3e-7, shown
  // as 330 nano, and 4.7 / 1m is 4700, shown as 4.7 kilo. 1e9 * 1e6 = 1e15 would still be 1000
  // with tera, so it is written without a prefix. Each number keeps its usual count of decimals,
  // eight for the resonant frequency. 1e4000 squared is beyond even the 80-bit format, hence "out
  // of range".
  ExpectOutcomes({
      {{"-e", "ohms-current", "3.3", "10M"}, "The current is 330.000000 nanoamps.\n", "", 0},
      {{"--engineering", "ohms-resistance", "4.7", "1m"},
       "The resistance is 4.700000 kilohms.\n",
       "",
       0},
      {{"-e", "power-wattage", "5", "2.5m"}, "The wattage is 12.500000 milliwatts.\n", "", 0},
      {{"-e", "ac-pp", "5", "mV"},
       "The peak value of the sinewave is 2.500000 millivolts.\n"
       "The RMS value of the sinewave is 1.76776695 millivolts.\n",
       "",
       0},
      {{"-e", "resonance", "1u", "4.7n"},
       "The resonant frequency is 2.32151344 megahertz.\n",
       "",
       0},
      {{"-te", "ohms-current", "12", "4k7"}, "2.553191m\n", "", 0},
      {{"-t", "-e", "resonance", "10u", "100n"}, "159.15494305k\n", "", 0},
      {{"-et", "ac-rms", "-1e-4940"}, "-0.000000 -0.000000\n", "", 0},
      {{"-e", "ohms-voltage", "0", "5"}, "The voltage is 0.000000 volts.\n", "", 0},
      {{"-e", "power-wattage", "1e9", "1e6"},
       "The wattage is 1000000000000000.000000 watts.\n",
       "",
       0},
      {{"-e", "ohms-current", "12", "0"},
       "The current is infinite (division by zero)\n",
       "ixen: the result is infinite (division by zero)\n",
       1},
      {{"-te", "power-wattage", "1e4000", "1e4000"},
       "out of range\n",
       "ixen: the result is out of range\n",
       1},
  });
}

// The terse engineering form of one calculation is a value for the next.
TEST(CommandLineTest, TerseEngineeringResultsReadBackAsValues) {
  // 12 / 4700 = 0.00255319..., which in this form is 2.553191 with the letter m.
  const std::string current = RunIxen({"-te", "ohms-current", "12", "4k7"}).out;
  ASSERT_EQ(current, "2.553191m\n");
  // Leaves out the line end, as a shell does when it captures output. The view points into
  // `current`, which must stay unchanged while it is used.
  const std::string_view value(current.data(), current.size() - 1);
  // Not 12, because the printed value was already rounded: 0.002553191 * 4700 = 11.9999977, which
  // rounds to 11.999998.
  EXPECT_EQ(RunIxen({"-te", "ohms-voltage", value, "4k7"}).out, "11.999998\n");
  // The last line gives 1 / 1e15 = 1e-15, which is exactly 1 femto and so still gets a prefix.
  const Outcome batch =
      RunIxen({"-te", "-b"}, "ohms-current 12 4k7\nresonance 10u 100n\nohms-current 1 1e15\n");
  EXPECT_EQ(batch.out, "2.553191m\n159.15494305k\n1.000000f\n");
  EXPECT_EQ(batch.status, 0);
}

// A fault is a result: its text stands where the number would, and the error output names it as
// well. A value that cannot be read leaves standard output empty. Both end with status 1, not 2,
// and without the usage lines.
TEST(CommandLineTest, WritesFaultsInTheNumbersPlaceAndValuesItCannotReadOnlyAsMessages) {
  // A value and its unit given as two words are quoted as one entry, '2 mV'. The two bytes C2 9B
  // are a control character in UTF-8 and are shown byte by byte in octal, \302\233. That literal
  // is split because "\x9b2" would be read as one longer hexadecimal escape.
  ExpectOutcomes({
      {{"ohms-current", "12", "0"},
       "The current is infinite (division by zero)\n",
       "ixen: the result is infinite (division by zero)\n",
       1},
      {{"-t", "ohms-resistance", "0", "0"},
       "undefined (zero divided by zero)\n",
       "ixen: the result is undefined (zero divided by zero)\n",
       1},
      {{"resonance", "-1", "1"},
       "The resonant frequency is not real (L times C is negative)\n",
       "ixen: the result is not real (L times C is negative)\n",
       1},
      {{"power-wattage", "1e4000", "1e4000"},
       "The wattage is out of range\n",
       "ixen: the result is out of range\n",
       1},
      {{"ohms-current", "4.7x", "1"}, "", "ixen: '4.7x' is not a number\n", 1},
      {{"ohms-voltage", "2", "mV", "1k"},
       "",
       "ixen: '2 mV' is in volts; ohms-voltage asks for a current in amps\n",
       1},
      {{"resonance", "10", "uH", "100", "pA"},
       "",
       "ixen: '100 pA' is in amps; resonance asks for a capacitance in farads\n",
       1},
      {{"ohms-current", "1", "1e5000"}, "", "ixen: '1e5000' is out of range\n", 1},
      {{"ohms-current", "1", "\x1b]0;owned\x07"},
       "",
       "ixen: '\\033]0;owned\\007' is not a number\n",
       1},
      {{"ohms-current",
        "\xc2\x9b"
        "2J",
        "1"},
       "",
       "ixen: '\\302\\2332J' is not a number\n",
       1},
  });
}

// Three ways of naming the same lines must agree: no file, "-" for standard input, and a file
// name.
TEST(CommandLineTest, BatchRunsEveryLineAndGoesOnAfterOneItCannotRead) {
  const std::string input =
      "# resistor currents\n"
      "ohms-current 12 4700\n"
      "\n"
      "   \t\n"
      "  # indented comment\n"
      "ohms-current 12 4.7x\n"
      "bogus 1 2\n"
      "ohms-current 12\n"
      "ohms-current 12 0\n" +
      std::string(5000, '1') +
      "\n"
      "ohms-voltage\t2  3\r\n"
      "ac-pp 2";
  const std::string out =
      "The current is 0.002553 amps.\n"
      "The current is infinite (division by zero)\n"
      "The voltage is 6.000000 volts.\n"
      "The peak value of the sinewave is 1.000000\n"
      "The RMS value of the sinewave is 0.70710678\n";
  // The line of 5000 characters is over the limit of 4096 and is reported once as a whole; its
  // rest must not be taken for another line, or the numbering and the results after it would be
  // wrong.
  const std::string err =
      "ixen: line 6: '4.7x' is not a number\n"
      "ixen: line 7: unknown calculation 'bogus'\n"
      "ixen: line 8: ohms-current asks for 2 values, a voltage in volts and a resistance in "
      "ohms; 1 given\n"
      "ixen: line 9: the result is infinite (division by zero)\n"
      "ixen: line 10: longer than 4096 characters\n";
  const std::map<std::string, std::string> files = {{"table.txt", input}};
  // The first list is written out as a vector so that the loop can deduce the element type; the
  // other braces then convert to it.
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"--batch"}, {"-b", "-"}, {"-b", "table.txt"}}) {
    SCOPED_TRACE(Described(arguments));
    const Outcome outcome = RunIxen(arguments, input, files);
    EXPECT_EQ(outcome.out, out);
    EXPECT_EQ(outcome.err, err);
    EXPECT_EQ(outcome.status, 1);
  }
  // Without a bad line the batch ends with 0, so the 1 above comes from the failed lines.
  const Outcome terse = RunIxen({"-t", "-b"}, "ac-pp 2\nohms-voltage 2 3\n");
  EXPECT_EQ(terse.out, "1.000000 0.70710678\n6.000000\n");
  EXPECT_EQ(terse.status, 0);
}

// With --terse each line that names a calculation gives one line, so that a script can set the
// answers beside the questions: the numbers, or "? " and the message for a line that gives
// none. A byte-order mark, CR LF line ends and a comment too long to keep change nothing.
TEST(CommandLineTest, TerseBatchGivesOneLineForEachCalculationLine) {
  const std::string input =
      "\xEF\xBB\xBFohms-current 12 4k7\r\n"
      "ohms-current x 1\r\n"
      "# comment\r\n"
      "\r\n"
      "ac-pp 2\r\n"
      "bogus 1\n"
      "ohms-current 12\n"
      "ohms-current 12 0\n"
      "#" +
      std::string(5000, '#') + "\n" + std::string(5000, '1') +
      "\n"
      "ohms-current 4.7k k 1\n"
      "\xEF\xBB\xBF"
      "ac-pp 2\n"
      "ac-rms 1e5000";
  // One entry for each line that has to be answered, in order. The same wording is expected in
  // both outputs, so it is written once here.
  const std::vector<std::string> answers = {
      "0.002553",
      "'x' is not a number",
      "1.000000 0.70710678",
      "unknown calculation 'bogus'",
      "ohms-current asks for 2 values, a voltage in volts and a resistance in ohms; 1 given",
      "the result is infinite (division by zero)",
      "longer than 4096 characters",
      "'4.7k k' is not a number",
      "unknown calculation '\\uFEFFac-pp'",
      "'1e5000' is out of range",
  };
  const std::vector<int> lineNumbers = {1, 2, 5, 6, 7, 8, 10, 11, 12, 13};
  std::string out;
  std::string err;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // Only the first and third answers are numbers; a change to the list above has to keep these
    // two positions right. A fault counts as no number in a terse batch and gets "? ", whereas a
    // single terse calculation writes the fault's text bare.
    const bool numbers = i == 0 || i == 2;
    out += (numbers ? "" : "? ") + answers[i] + "\n";
    if (!numbers) err += "ixen: line " + std::to_string(lineNumbers[i]) + ": " + answers[i] + "\n";
  }
  const std::map<std::string, std::string> files = {{"table.txt", input}};
  // Also covers the spellings of the file's name: after joined letters, after an equals sign, and
  // "-" after the long option.
  for (const std::vector<std::string_view>& arguments : {std::vector<std::string_view>{"-t", "-b"},
                                                         {"-tb", "table.txt"},
                                                         {"--terse", "--batch=table.txt"},
                                                         {"-t", "--batch", "-"}}) {
    SCOPED_TRACE(Described(arguments));
    const Outcome outcome = RunIxen(arguments, input, files);
    EXPECT_EQ(outcome.out, out);
    EXPECT_EQ(outcome.err, err);
    EXPECT_EQ(outcome.status, 1);
  }
  // An empty name after the equals sign is still a name to open, and does not fall back to
  // standard input.
  EXPECT_EQ(RunIxen({"--batch="}).err,
            "ixen: cannot open '': " + std::string(std::strerror(ENOENT)) + "\n");
}

// A message shows every character of what was given: controls as octal, and the characters
// that show as nothing or as a plain space by their code.
TEST(CommandLineTest, MessagesShowInvisibleCharactersByTheirCode) {
  // Each pair is a value and how the message quotes it. A control is shown by its byte in octal,
  // 7F as \177; an invisible character by four hexadecimal digits, or by eight above U+FFFF. An
  // ordinary letter such as U+00E9 stays as it is. E2 80 is the start of a character that never
  // ends, so its bytes appear singly as \342\200.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1\x7f", "'1\\177'"},         {"1\u200B", "'1\\u200B'"},
      {"\uFEFF12", "'\\uFEFF12'"},   {"12\u202Ek", "'12\\u202Ek'"},
      {"12\u00A0k", "'12\\u00A0k'"}, {"1\U000E0001", "'1\\U000E0001'"},
      {"1\u00E9", "'1\u00E9'"},      {"1\xE2\x80", "'1\\342\\200'"},
  };
  for (const auto& [value, quoted] : cases) {
    SCOPED_TRACE(value);
    const Outcome outcome = RunIxen({"ohms-current", value, "1"});
    EXPECT_EQ(outcome.err, "ixen: " + std::string(quoted) + " is not a number\n");
  }
}

TEST(CommandLineTest, BatchReportsAFileItCannotOpenOrRead) {
  // No files are passed, so any name but "-" fails with ENOENT.
  const Outcome missing = RunIxen({"-b", "none.txt"});
  EXPECT_EQ(missing.err,
            "ixen: cannot open 'none.txt': " + std::string(std::strerror(ENOENT)) + "\n");
  EXPECT_EQ(missing.status, 1);
  // The read error comes in the middle of the second line. Its piece "ohms-volt" must not be run,
  // or there would also be a message about an unknown calculation; the result of the complete
  // first line stays.
  const Outcome unreadable =
      RunIxen({"-b"}, "ohms-voltage 2 3\nohms-volt", {}, std::string::npos, ENOSPC, EIO);
  EXPECT_EQ(unreadable.out, "The voltage is 6.000000 volts.\n");
  EXPECT_EQ(unreadable.err,
            "ixen: cannot read standard input: " + std::string(std::strerror(EIO)) + "\n");
  EXPECT_EQ(unreadable.status, 1);
}

// A full disk or a closed pipe is reported once, with a status that is not 0, whenever it
// happens.
TEST(CommandLineTest, ReportsAnOutputThatCannotBeWritten) {
  // The whole of the expected error text, so a second report of the same failure would break the
  // comparison.
  const std::string full =
      "ixen: cannot write the output: " + std::string(std::strerror(ENOSPC)) + "\n";
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"--version"}, {"--help"}, {"ohms-voltage", "2", "3"}}) {
    SCOPED_TRACE(Described(arguments));
    // With room for 0 bytes the first write already fails. The text is short enough to wait in a
    // buffer until the end, so this also checks that the last write's result reaches the exit
    // status.
    const Outcome outcome = RunIxen(arguments, "", {}, 0);
    EXPECT_EQ(outcome.err, full);
    EXPECT_EQ(outcome.status, 1);
  }
}

// The same line again and again, up to `limit` bytes, counting the bytes it hands out.
class RepeatedLines final : public LineReader {
 public:
  // `given` belongs to the test and must outlive the reader. It has to start no higher than
  // `limit`, because the difference of the two is unsigned.
  RepeatedLines(std::size_t limit, std::size_t& given) : limit_(limit), given_(given) {}

 private:
  static constexpr std::string_view kLine = "ohms-voltage 2 3\n";
  // The running total is also the position in the text, so a line goes on correctly across calls:
  // after 20 bytes the next one is kLine[20 % 17], the fourth character. At the limit it returns
  // 0.
  long ReadSome(char* data, std::size_t size) override {
    const std::size_t count = std::min(size, limit_ - given_);
    for (std::size_t i = 0; i < count; ++i)
      data[i] = kLine[(given_ + i) % kLine.size()];
    given_ += count;
    return static_cast<long>(count);
  }

  std::size_t limit_;
  std::size_t& given_;
};

// A batch whose output is a closed pipe stops at the first failed write, as `yes ... | ixen -b |
// head -1` needs: it reads no more than the lines in hand, not the 20 MB the writer offers.
TEST(CommandLineTest, BatchStopsReadingWhenItsOutputFails) {
  // Both output forms are tried, as their lines differ in length: "6.000000" with its line end
  // takes 9 bytes, the page's sentence 31.
  for (const bool terse : {false, true}) {
    SCOPED_TRACE(terse ? "terse" : "lines as on the page");
    // Room for 1000 bytes lets some results through first: 32 whole sentences or 111 terse lines,
    // after which writing fails.
    TextOutput out(1000, EPIPE);
    TextOutput err;
    std::size_t given = 0;
    CommandLineStreams streams{
        .out = out,
        .err = err,
        .openLines = [&](std::string_view) -> std::unique_ptr<LineReader> {
          return std::make_unique<RepeatedLines>(20'000'000, given);
        },
    };
    const std::vector<std::string_view> arguments = {terse ? "-tb" : "-b"};
    EXPECT_EQ(RunCommandLine(arguments, streams), 1);
    EXPECT_EQ(err.Text(),
              "ixen: cannot write the output: " + std::string(std::strerror(EPIPE)) + "\n");
    // The bound is loose on purpose: it leaves room for what buffers read ahead, yet is far below
    // the 20,000,000 bytes that a batch running to the end would take.
    EXPECT_LT(given, 1'000'000U);
  }
}

TEST(CommandLineTest, UsageListsTheCalculationsTheValuesAndTheExitStatusesInEightyColumns) {
  const std::string usage = RunIxen({"--help"}).out;
  // The runs of spaces and the line ends inside the fragments matter: they pin the columns of the
  // tables as well as the words.
  const std::vector<std::string_view> fragments = {
      "F1        quit",
      "F10       activate the menu bar",
      "  ohms-voltage      amps ohms         Ohms Law, Find Voltage\n",
      "  ac-pp             volts             AC conversions, P-P volts to rms & peak\n",
      "  resonance         henries farads    Resonance, Calculate Resonance\n",
      "4.7k, 4k7",
      "-t, --terse",
      "-s, --scientific",
      "-b, --batch [FILE]",
      "  0       after the quit command; every calculation gave numbers\n",
      "  2       a wrong option; without -b, an unknown calculation or a wrong\n",
      "  128+N   ended by signal N\n",
  };
  for (const std::string_view fragment : fragments)
    EXPECT_NE(usage.find(fragment), std::string::npos) << fragment;
  ASSERT_TRUE(usage.ends_with('\n'));
  std::istringstream lines(usage);
  // The length is counted in bytes without the line end, so a character outside ASCII would count
  // as more than one column.
  for (std::string line; std::getline(lines, line);)
    EXPECT_LE(line.size(), 80U) << line;
}

// "  ixen ohms-current 12 V 4k7       The current is 0.002553 amps.": what each example of a
// single calculation shows is what it writes.
TEST(CommandLineTest, UsageExamplesShowWhatTheyWrite) {
  // Reads past everything up to the heading. If the heading were changed, this would use up the
  // whole text, and the count at the end would fail.
  std::istringstream lines(RunIxen({"--help"}).out);
  std::string line;
  while (std::getline(lines, line) && line != "Examples:") {
  }
  int examples = 0;
  while (std::getline(lines, line) && !line.empty()) {
    // Three spaces part the command from what it shows. The indent is only two spaces, so the
    // search cannot stop there.
    const std::size_t gap = line.find("   ");
    std::istringstream command(line.substr(0, gap));
    std::vector<std::string> words;
    for (std::string word; command >> word;)
      words.push_back(word);
    ASSERT_EQ(words.front(), "ixen") << line;
    // Beside a batch the help describes the file and shows no output, so there is nothing to
    // compare.
    if (words[1] == "-b") continue;
    // Leaves out the program's name. The views point into `words`, which is not changed until the
    // run is over.
    const std::vector<std::string_view> arguments(words.begin() + 1, words.end());
    EXPECT_EQ(RunIxen(arguments).out, line.substr(line.find_first_not_of(' ', gap)) + "\n");
    ++examples;
  }
  // Guards against a loop that compared nothing; an example added to or taken from the help text
  // changes this number.
  EXPECT_EQ(examples, 3);
}

// The arguments of a calculation that asks for the quantity and kind, the entry's words in
// the place of that value and 1 in the other's.
std::vector<std::string> ArgumentsFor(const EntryCase& c, const std::string& entry) {
  // A calculation with one open place for a value of this quantity and kind; `before` and `after`
  // fill its other place, if it has one.
  struct Place {
    Quantity quantity;
    WaveKind kind;
    std::vector<std::string> before;
    std::string calculation;
    std::vector<std::string> after;
  };
  using enum Quantity;
  // The side of the "1" follows the order in which the calculation asks: ohms-voltage takes the
  // current first and the resistance second. Voltage stands here four times, told apart by its
  // kind alone, so both fields must match.
  const Place places[] = {
      {Current, WaveKind::Any, {}, "ohms-voltage", {"1"}},
      {Resistance, WaveKind::Any, {"1"}, "ohms-voltage", {}},
      {Voltage, WaveKind::Any, {}, "ohms-current", {"1"}},
      {Power, WaveKind::Any, {}, "power-voltage", {"1"}},
      {Inductance, WaveKind::Any, {}, "resonance", {"1"}},
      {Capacitance, WaveKind::Any, {"1"}, "resonance", {}},
      {Voltage, WaveKind::PeakToPeak, {}, "ac-pp", {}},
      {Voltage, WaveKind::Rms, {}, "ac-rms", {}},
      {Voltage, WaveKind::Peak, {}, "ac-peak", {}},
  };
  for (const Place& place : places) {
    if (place.quantity != c.quantity || place.kind != c.kind) continue;
    // With -s all 18 digits are compared; with six decimals two different tiny values would both
    // show as 0.000000 and pass as equal.
    std::vector<std::string> arguments = {"-s", place.calculation};
    arguments.insert(arguments.end(), place.before.begin(), place.before.end());
    // Splits at white space, as a shell does with an entry typed without quotes.
    std::istringstream words(entry);
    for (std::string word; words >> word;)
      arguments.push_back(word);
    arguments.insert(arguments.end(), place.after.begin(), place.after.end());
    return arguments;
  }
  // A quantity and kind without a row above give no arguments at all, so a new one among the entry
  // cases needs its own row.
  return {};
}

// The views are valid only while the caller's strings live. A temporary list is enough, because
// the Outcome holds its own text.
Outcome RunWith(const std::vector<std::string>& arguments) {
  return RunIxen(std::vector<std::string_view>(arguments.begin(), arguments.end()));
}

// The reader's table of entries, each typed as the shell passes it: a value gives the results
// of its digits written with E; a refusal is an error with status 1 that quotes the entry, or
// names the word that is no unit as the page does.
TEST(CommandLineTest, ReadsTheEntriesOfThePageAsThePageReadsThem) {
  for (const EntryCase& c : EntryCases()) {
    SCOPED_TRACE(c.entry);
    const Outcome outcome = RunWith(ArgumentsFor(c, c.entry));
    // A case with a withExponent text can be read. The expected output comes from a second run
    // with that text, so no results are listed here.
    if (!c.withExponent.empty()) {
      const Outcome expected = RunWith(ArgumentsFor(c, c.withExponent));
      EXPECT_EQ(outcome.out, expected.out);
      EXPECT_EQ(outcome.err, "");
      EXPECT_EQ(outcome.status, 0);
      continue;
    }
    // The page ends its answers with this request, which has no place on a command line. The
    // messages compared below must end with it, because it is cut off by its length.
    const std::string again = ". Please type it again.";
    const std::string complaint = c.message.substr(0, c.message.size() - again.size());
    // A message about a word that is no unit is compared in full; for the other refusals only the
    // quoted entry at the start is checked.
    if (complaint.find(" is not a unit: ") != std::string::npos) {
      EXPECT_EQ(outcome.err, "ixen: " + complaint + "\n");
    } else {
      EXPECT_TRUE(outcome.err.starts_with("ixen: '" + c.entry + "' ")) << outcome.err;
    }
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.status, 1);
  }
}

TEST(CommandLineTest, NamesTheKindAndTheQuantityAsked) {
  // 61 zeros and a 1: an entry of this length has the value 1 and must still be quoted whole in
  // the message.
  const std::string digits62 = std::string(61, '0') + "1";
  const std::string farads = digits62 + kMicroSign + "F";
  // A tab inside one argument parts number and unit just as a space does. In the last case the
  // byte E6 becomes \346 and is followed by the digit 7, which gives 4\3467 in the suggested
  // spelling too.
  ExpectOutcomes({
      {{"ac-pp", "2", "mVrms"},
       "",
       "ixen: '2 mVrms' is rms volts; ac-pp asks for peak-to-peak volts\n",
       1},
      {{"-s", "ohms-voltage", "1", farads},
       "",
       "ixen: '" + farads + "' is in farads; ohms-voltage asks for a resistance in ohms\n",
       1},
      {{"-t", "ohms-current", "12\tV", "4k7"}, "0.002553\n", "", 0},
      // What was typed is shown with its control characters and stray bytes made visible.
      {{"resonance", "10", "UH\x1b[2J", "1n"},
       "",
       "ixen: 'UH\\033[2J' is not a unit: write 10u or 10 uH\n",
       1},
      {{"resonance",
        "4\xE6"
        "7",
        "UH", "1n"},
       "",
       "ixen: 'UH' is not a unit: write 4\\3467 or 4\\3467 H\n",
       1},
  });
}

// The first line fails and sets the status, but the second still has to give its result.
TEST(CommandLineTest, ABatchLineWithAWordThatIsNoUnitFailsNamingIt) {
  const Outcome outcome = RunIxen({"-b"}, "resonance 10 UH 1n\nohms-current 12\tV 4k7\n");
  EXPECT_EQ(outcome.err, "ixen: line 1: 'UH' is not a unit: write 10u or 10 uH\n");
  EXPECT_NE(outcome.out.find("The current is 0.002553 amps."), std::string::npos);
  EXPECT_EQ(outcome.status, 1);
}

}  // namespace
}  // namespace ixen
