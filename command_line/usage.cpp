/*
 * Puts together the help text and the version line. The help text alternates fixed paragraphs with
 * parts built from the program's own tables of keys, commands, prefixes and units, so a new row
 * there shows up without an edit here. UsageText joins the pieces in a set order, and several
 * fixed pieces end with a heading or half a sentence that the next built part completes. Nothing
 * is kept between calls.
 */
#include "command_line/usage.h"

#include <algorithm>
#include <set>

#include "commands/commands.h"
#include "platform/tilde_marks.h"
#include "screen/version.h"
#include "values/entry_messages.h"
#include "values/fixed_format.h"

namespace ixen {
namespace {

// Ends with the heading of the key table, whose lines must come next. The command line's tests
// recognise the help text by the first line.
constexpr std::string_view kStart =
    "Usage: ixen [-e]\n"
    "       ixen [-t] [-s | -e] CALCULATION VALUE...\n"
    "       ixen [-t] [-s | -e] --batch [FILE]\n"
    "       ixen --help | --version\n"
    "\n"
    "Ixen is a full-screen electronics calculator for the terminal: Ohm's law, the\n"
    "power law, sine-wave voltage conversions and LC resonance, in 80-bit extended\n"
    "precision.\n"
    "Without arguments it needs a terminal of at least 80 columns by 25 rows.\n"
    "\n"
    "Keys:\n";

// The last line introduces the answers built by EntryComplaints, so that part has to follow
// directly.
constexpr std::string_view kMenuKeys =
    "  Alt+I, Alt+C, Alt+O, Alt+P, Alt+A, Alt+R   open a menu\n"
    "  Arrows, Home, End, Enter                   move in the menus and choose\n"
    "While a calculator waits for a number, type it and press Enter; the menus work\n"
    "again when the result is shown.\n"
    "An entry that cannot be read is answered, and asked for again, with:\n";

// Starts with an empty line to set it off from the answers, and ends with the heading of the
// calculation table.
constexpr std::string_view kCalculations =
    "\n"
    "A calculation named with its values runs without a terminal and writes its\n"
    "results as its page does. The calculations, with the units of their values:\n";

// Ends in the middle of a sentence, which PrefixesAndUnits carries on.
constexpr std::string_view kValues =
    "Values are written as at the page's prompts: 4700, 4.7e3, 4.7k, 4k7, 470p, 2R2;\n";

// Finishes the sentence that ends in "as in". The examples are run by a test: it looks for the
// line "Examples:", stops at the next empty line, and takes the text after three or more spaces as
// the exact output, so these spaces and numbers must stay true.
constexpr std::string_view kEnd =
    "'2 mA' or '4.7 kohm'. A word that starts with a letter belongs to the value\n"
    "before it, so units need no quotes; only an RKM code such as R47 (0.47) is a\n"
    "value of its own. Options come before the calculation.\n"
    "\n"
    "Examples:\n"
    "  ixen ohms-current 12 V 4k7       The current is 0.002553 amps.\n"
    "  ixen -t ac-rms 230               325.220000 650.440000\n"
    "  ixen -e ohms-current 3.3 10M     The current is 330.000000 nanoamps.\n"
    "  ixen -b table.txt                one calculation per line of table.txt\n"
    "\n"
    "Options:\n"
    "  -t, --terse         only the numbers, those of one calculation on one line\n"
    "  -s, --scientific    every number with 18 significant digits, as in\n"
    "                      1.20000000000000000E-0007\n"
    "  -e, --engineering   every number from 1 to under 1000 with a prefix of\n"
    "                      femto to tera: 330.000000 nanoamps, terse 330.000000n;\n"
    "                      also for the full-screen calculator's pages\n"
    "  -b, --batch [FILE]  run the lines 'CALCULATION VALUE...' of FILE (also\n"
    "                      --batch=FILE), or of standard input when FILE is\n"
    "                      missing or -; blank lines and lines starting with #\n"
    "                      are skipped; with -t each other line gives one line:\n"
    "                      its numbers, or '? ' and its message\n"
    "      --help          show this text and exit\n"
    "      --version       show the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0       after the quit command; every calculation gave numbers\n"
    "  1       it cannot start (no terminal, or one of an unknown type), or the\n"
    "          terminal went away; a value or a line could not be read, a result\n"
    "          is a fault, or the output could not be written; in a batch, also\n"
    "          a line with an unknown calculation or too many or too few values\n"
    "  2       a wrong option; without -b, an unknown calculation or a wrong\n"
    "          count of values\n"
    "  128+N   ended by signal N\n"
    "\n"
    "See ixen(1) for the calculators, their formulas and the number syntax.\n";

// An entry with what the page asked for when it was typed. The same entry can be right or wrong
// depending on the latter: "2 mV" is refused only because a current is wanted.
struct Example {
  std::string_view entry;
  Asked asked;
};

// An entry that cannot be read, for each answer of the page.
constexpr Example kExamples[] = {
    {"x", {Quantity::Current}},
    {"1e5000", {Quantity::Current}},
    {"2 mV", {Quantity::Current}},
    {"10 UH", {Quantity::Inductance}},
    {"2 Vrms", {Quantity::Voltage, WaveKind::PeakToPeak}},
};

// The page's answers to an entry it cannot read, as the page words them.
std::string EntryComplaints() {
  std::string text;
  for (const Example& example : kExamples) {
    // The entry is really read and the complaint made from that reading, so the help cannot drift
    // from the wording of the page.
    const EntryReading reading =
        ReadEntry(example.entry, example.asked.quantity, example.asked.kind);
    text += "  ";
    text += ReadingComplaint(reading, example.asked, Teller::Page);
    text += '\n';
  }
  return text;
}

// Widths, not positions. A calculation's units start at 2 + 18 = 20 and its title at 38; the
// right-hand key also starts at 12 + 26 = 38, and its meaning 5 further on.
constexpr std::size_t kNameColumn = 18;
constexpr std::size_t kUnitsColumn = 18;
constexpr std::size_t kLeftKeyColumn = 12;
constexpr std::size_t kMeaningColumn = 26;
constexpr std::size_t kRightKeyColumn = 5;

// Spaces up to the column of the text that starts at `start`; one at least.
void PadTo(std::string& text, std::size_t start, std::size_t column) {
  // Counts bytes from `start`, so the text there should be ASCII. "  ohms-voltage" is 14 wide and
  // gets 6 spaces to reach 20; a text already at or past the column gets one, which keeps the
  // words apart but shifts the rest of the line.
  const std::size_t width = text.size() - start;
  text.append(width < column ? column - width : 1, ' ');
}

// The cast is needed where char is signed: a byte from 0x80 up would be negative there and pass as
// less than 0x80.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// "a prefix (T G M k K m u n p f) and a unit (V A W H F ohm) may follow, as in": the units
// table's symbols that can be typed in ASCII, and for a quantity with none its first name.
std::string PrefixesAndUnits() {
  std::string text = "a prefix (";
  for (const Prefix& prefix : PrefixSymbols()) {
    if (IsAscii(prefix.text)) (text += prefix.text) += ' ';
  }
  // Turns the space after the last symbol into the closing bracket. This relies on at least one
  // symbol having been added, as otherwise the opening bracket would be overwritten.
  text.back() = ')';
  text += " and a unit (";
  // The quantities that already have an entry in the text.
  std::set<Quantity> symbolled;
  for (const Unit& unit : UnitSymbols()) {
    if (!IsAscii(unit.text)) continue;
    (text += unit.text) += ' ';
    symbolled.insert(unit.quantity);
  }
  for (const Unit& unit : UnitNames()) {
    // The insertion is also the test: it succeeds only for a quantity not met before, so one with
    // an ASCII symbol gets no name, and one without gets just its first.
    if (symbolled.insert(unit.quantity).second) (text += unit.text) += ' ';
  }
  text.back() = ')';
  return text + " may follow, as in\n";
}

// "  ohms-current      volts ohms        Ohms Law, Find Current"
std::string CalculationTable() {
  std::string text;
  for (const CommandRow& row : Commands()) {
    // Commands without a calculator take no values, and the pointer is used below.
    if (row.calculator == nullptr) continue;
    // Where this line begins in the whole text; PadTo measures from here, not from the start of
    // the table.
    const std::size_t start = text.size();
    text += "  ";
    text += row.name;
    PadTo(text, start, 2 + kNameColumn);
    // The units stand in the order in which the values have to be given.
    for (const Input& input : row.calculator->calculation.Inputs()) {
      text += UnitName(input.quantity);
      text += ' ';
    }
    PadTo(text, start, 2 + kNameColumn + kUnitsColumn);
    text += VisibleText(row.submenu);
    text += ", ";
    text += VisibleText(row.entry);
    text += '\n';
  }
  return text;
}

// The status line's keys with what each does, two a line: "  F1        quit      ...  F2   program
// information".
std::string KeyTable() {
  std::string text;
  const std::span<const StatusItemRow> items = StatusItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool left = i % 2 == 0;
    // For a right-hand item this is the middle of the line, so its column is counted from its own
    // key and not from the margin.
    const std::size_t start = text.size();
    text += left ? "  " : "";
    text += KeyName(items[i].key);
    PadTo(text, start, left ? kLeftKeyColumn : kRightKeyColumn);
    text += KeyMeaning(items[i].key);
    if (left) PadTo(text, start, kLeftKeyColumn + kMeaningColumn);
    // A line ends after its right-hand item, or after a left-hand one that is the last of an odd
    // number.
    if (!left || i + 1 == items.size()) text += '\n';
  }
  return text;
}

}  // namespace

std::string UsageText() {
  // The order is part of the text, as the pieces lead into each other. The views are turned into
  // strings because + does not join a string and a string_view.
  return std::string(kStart) + KeyTable() + std::string(kMenuKeys) + EntryComplaints() +
         std::string(kCalculations) + CalculationTable() + std::string(kValues) +
         PrefixesAndUnits() + std::string(kEnd);
}

std::string VersionText() {
  // The command line's tests expect exactly "Ixen 2.15" and a line end, so a new ProgramVersion
  // needs a change there too.
  return "Ixen " + FormatFixed(ProgramVersion, 4, 2) + "\n";
}

}  // namespace ixen
