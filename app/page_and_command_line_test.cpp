#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_fixture.h"
#include "calculators/calculator_page.h"
#include "command_line/command_line.h"
#include "commands/commands.h"
#include "platform/text_streams_test.h"

namespace ixen {
namespace {

// The text with every run of spaces made one and none at either end.
std::string Squeezed(const std::string& text) {
  std::istringstream words(text);
  std::string squeezed;
  for (std::string word; words >> word;)
    squeezed += (squeezed.empty() ? "" : " ") + word;
  return squeezed;
}

struct Case {
  std::string_view name;
  // Each entry as typed at the page's prompt; on the command line, each word of it is an
  // argument.
  std::vector<std::string> entries;
};

class PageAndCommandLineTest : public ProgramTest {
 protected:
  ~PageAndCommandLineTest() override { SetEngineeringResults(false); }

  // The result lines of the calculator's page, run through the application with the entries
  // typed, each line squeezed and ended.
  std::string PageResults(const CommandRow& row, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries)
      machine_.PushText(entry + "\r");
    Event command = Event::ForCommand(row.code);
    app_->HandleEvent(command);
    std::string results;
    for (int y = 9; y <= 24; ++y) {
      // A line that fills the area's last column goes on on the next row.
      std::string row = Row(y, 5, 75);
      while (row.back() != ' ' && y < 24)
        row += Row(++y, 5, 75);
      const std::string line = Squeezed(row);
      if (line.starts_with("The ") && line.find(" is ") != std::string::npos)
        results += line + "\n";
    }
    return results;
  }
};

std::string CommandLineResults(const Case& c, bool engineering) {
  std::vector<std::string> words = {std::string(c.name)};
  if (engineering) words.insert(words.begin(), "-e");
  for (const std::string& entry : c.entries) {
    std::istringstream split(entry);
    for (std::string word; split >> word;)
      words.push_back(word);
  }
  const std::vector<std::string_view> arguments(words.begin(), words.end());
  TextOutput out;
  TextOutput err;
  CommandLineStreams streams{.out = out, .err = err, .openLines = nullptr};
  RunCommandLine(arguments, streams);
  return out.Text();
}

// Plain results, each kind of fault, a denormal, the scientific form, a last decimal that the
// 18th digit decides, values as written, and results at several prefixes and beyond them.
const std::vector<Case> kCases = {
    {"ohms-voltage", {"2", "3"}},
    {"ohms-voltage", {"1e30", "1e10"}},    // from 10^36 up: the scientific form
    {"ohms-voltage", {"1e-4940", "0.5"}},  // a denormal
    {"ohms-voltage", {"1.0000005", "1"}},  // held just below, 18 digits round it up
    {"ohms-current", {"12", "4700"}},
    {"ohms-current", {"12", "0"}},    // division by zero
    {"ohms-resistance", {"0", "0"}},  // zero by zero
    {"ohms-resistance", {"12", "0.0025"}},
    {"power-wattage", {"1e4000", "1e4000"}},  // beyond the range
    {"power-wattage", {"230", "0.5"}},
    {"power-voltage", {"60", "-0.5"}},
    {"power-current", {"60", "230"}},
    {"ac-pp", {"650.44"}},
    {"ac-rms", {"230"}},
    {"ac-rms", {"-1e-4940"}},
    {"ac-peak", {"325.22"}},
    {"resonance", {"1e-3", "1e-6"}},
    {"resonance", {"-1e-3", "1e-6"}},  // a negative root
    {"resonance", {"0", "1"}},
    // Values as written, each word an argument of its own.
    {"ohms-current", {"12 V", "4.7 kohm"}},
    {"ohms-voltage", {"2 mA", "4k7"}},
    {"power-current", {"60 W", "230 V"}},
    {"ac-peak", {"325.22 V"}},
    {"resonance", {"10 uH", "100nF"}},
    {"ohms-current", {"3.3", "10M"}},
    {"ohms-voltage", {"1e-12", "1e-6"}},  // below femto
    {"power-wattage", {"1e9", "1e6"}},    // beyond tera
    {"ac-pp", {"5 mV"}},
    {"resonance", {"1p", "1p"}},
};

// Every calculator, through its page and through the command line, gives the same result
// texts, in the fixed field and in engineering form (-e).
TEST_F(PageAndCommandLineTest, EveryCalculatorWritesTheSameResultsOnBoth) {
  std::set<std::string_view> calculators;
  for (const bool engineering : {false, true}) {
    SetEngineeringResults(engineering);
    for (const Case& c : kCases) {
      const CommandRow* row = CalculatorNamed(c.name);
      ASSERT_NE(row, nullptr) << c.name;
      SCOPED_TRACE(std::string(engineering ? "-e " : "") + std::string(c.name) + " " +
                   c.entries.front());
      calculators.insert(c.name);
      const std::string page = PageResults(*row, c.entries);
      EXPECT_NE(page, "");
      EXPECT_EQ(CommandLineResults(c, engineering), page);
    }
  }
  for (const CommandRow& row : Commands())
    EXPECT_TRUE(row.calculator == nullptr || calculators.contains(row.name)) << row.name;
}

// The engineering form differs from the fixed field where it should: the test above would
// pass if -e changed nothing.
TEST_F(PageAndCommandLineTest, EngineeringResultsNameTheirPrefix) {
  SetEngineeringResults(true);
  EXPECT_EQ(PageResults(*CalculatorNamed("ohms-current"), {"3.3", "10M"}),
            "The current is 330.000000 nanoamps.\n");
  EXPECT_EQ(PageResults(*CalculatorNamed("resonance"), {"10 uH", "100nF"}),
            "The resonant frequency is 159.15494305 kilohertz.\n");
}

}  // namespace
}  // namespace ixen
