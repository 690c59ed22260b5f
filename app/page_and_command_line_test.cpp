#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/commands.h"
#include "app/program_fixture.h"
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
  // The result rows of the calculator's page, run through the application with the entries
  // typed, each row squeezed and ended.
  std::string PageResults(const CommandRow& row, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries)
      machine_.PushText(entry + "\r");
    Event command = Event::ForCommand(row.code);
    app_->HandleEvent(command);
    std::string results;
    for (int y = 9; y <= 24; ++y) {
      const std::string line = Squeezed(Row(y, 5, 75));
      if (line.starts_with("The ") && line.find(" is ") != std::string::npos)
        results += line + "\n";
    }
    return results;
  }
};

std::string CommandLineResults(const Case& c) {
  std::vector<std::string> words = {std::string(c.name)};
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

// Every calculator, through its page and through the command line, gives the same result
// texts: plain results, each kind of fault, a denormal, the scientific form and a last
// decimal that the 18th digit decides.
TEST_F(PageAndCommandLineTest, EveryCalculatorWritesTheSameResultsOnBoth) {
  const std::vector<Case> cases = {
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
  };
  std::set<std::string_view> calculators;
  for (const Case& c : cases) {
    const CommandRow* row = CalculatorNamed(c.name);
    ASSERT_NE(row, nullptr) << c.name;
    SCOPED_TRACE(std::string(c.name) + " " + c.entries.front());
    calculators.insert(c.name);
    const std::string page = PageResults(*row, c.entries);
    EXPECT_NE(page, "");
    EXPECT_EQ(CommandLineResults(c), page);
  }
  for (const CommandRow& row : Commands())
    EXPECT_TRUE(row.calculator == nullptr || calculators.contains(row.name)) << row.name;
}

}  // namespace
}  // namespace ixen
