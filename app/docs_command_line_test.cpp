#include <gtest/gtest.h>

#include <regex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/doc_sections_test.h"
#include "command_line/usage.h"
#include "commands/commands.h"
#include "framework/tilde_text.h"
#include "values/units.h"

// The command-line sections of the manual page and IXEN.DOC checked against the command table:
// each calculation's name, the menu entry it stands for and its values in prompt order.
namespace ixen {
namespace {

// The command line's calculations as a file lists them: each name, then "Menu, Entry: value,
// value", the values in the order of the page's prompts.
using CalculationList = std::vector<std::pair<std::string, std::string>>;

std::string WithoutRoffDashes(std::string text) {
  for (std::size_t at; (at = text.find("\\-")) != std::string::npos;)
    text.erase(at, 1);
  return text;
}

// A value is named by its quantity ("resistance") or its unit ("RMS volts", "henries").
bool NamesInput(const std::string& value, const Input& input) {
  std::string_view noun = QuantityNoun(input.quantity);
  noun.remove_prefix(noun.find(' ') + 1);
  for (const std::string_view word : {noun, UnitName(input.quantity)}) {
    if (std::regex_search(value, std::regex("\\b" + std::string(word) + "\\b"))) return true;
  }
  return false;
}

// The row's line in a file: its menu and entry, then one value for each of its inputs.
void ExpectListedAs(const CommandRow& row, const std::string& text, const char* where) {
  const std::string entry = VisibleText(row.submenu) + ", " + VisibleText(row.entry);
  const std::size_t colon = text.rfind(": ");
  EXPECT_EQ(text.substr(0, colon), entry) << where << ", " << row.name;
  const std::string values = colon == std::string::npos ? "" : text.substr(colon + 2);
  const std::vector<std::string> parts = Split(values, ", ");
  const std::span<const Input> inputs = row.calculator->calculation.Inputs();
  if (parts.size() != inputs.size()) {
    ADD_FAILURE() << where << ", " << row.name << " takes " << inputs.size()
                  << " values, not: " << values;
    return;
  }
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_TRUE(NamesInput(parts[i], inputs[i]))
        << where << ", " << row.name << ": value " << i + 1 << " is "
        << QuantityNoun(inputs[i].quantity) << " in " << UnitName(inputs[i].quantity) << ", not \""
        << parts[i] << "\"";
  }
}

// Every calculation's name in the program's order, and nothing the program lacks.
void ExpectCalculations(const CalculationList& listed, const char* where) {
  std::vector<std::string> names;
  std::vector<std::string> expected;
  for (const auto& [name, text] : listed)
    names.push_back(name);
  for (const CommandRow& row : Commands()) {
    if (row.calculator != nullptr) expected.push_back(std::string(row.name));
  }
  EXPECT_EQ(names, expected) << where << " lists other calculations";
  for (const auto& [name, text] : listed) {
    if (const CommandRow* row = CalculatorNamed(name)) ExpectListedAs(*row, text, where);
  }
}

// The manual's COMMAND LINE: ".TP", ".B name", then "Menu, Entry: value, value.".
TEST(Docs, TheManualListsEachCalculationWithItsEntryAndValues) {
  CalculationList listed;
  for (const ManItem& item : ManItems(ManSection("COMMAND LINE"))) {
    if (item.body.empty() || !IsBold(item.tag)) continue;
    std::string text = WithoutRoffDashes(item.body.front());
    if (text.ends_with('.')) text.pop_back();
    listed.emplace_back(WithoutRoffDashes(RoffBold(item.tag)), text);
  }
  ExpectCalculations(listed, "ixen.1 COMMAND LINE");
}

// IXEN.DOC section 10: "    name   Menu, Entry: value, value".
TEST(Docs, TheGuideListsEachCalculationWithItsEntryAndValues) {
  CalculationList listed;
  for (const std::string& line : GuideSection("THE COMMAND LINE")) {
    std::smatch match;
    if (std::regex_match(line, match, std::regex(R"(    ([a-z][a-z-]*) {2,}(\S.*))")))
      listed.emplace_back(match[1], match[2]);
  }
  ExpectCalculations(listed, "IXEN.DOC section 10");
}

// The options of --help with a short form, "-t, --terse", in their order.
std::vector<std::string> HelpOptions() {
  std::vector<std::string> options;
  const std::regex option(R"(\n  (-[a-z], --[a-z]+))");
  const std::string usage = UsageText();
  for (std::sregex_iterator at(usage.begin(), usage.end(), option), end; at != end; ++at)
    options.push_back((*at)[1]);
  return options;
}

// Every option of --help is described in the manual's OPTIONS and in IXEN.DOC section 10, and
// the manual's usage line is the program's.
TEST(Docs, TheManualAndTheGuideDescribeEveryOptionOfHelp) {
  const std::vector<std::string> options = HelpOptions();
  EXPECT_GE(options.size(), 4U);
  std::vector<std::string> manual;
  for (const std::string& line : ManSection("OPTIONS")) {
    std::smatch match;
    if (std::regex_match(line, match, std::regex(R"(\.BR (\\-[a-z]) ", " (\\-\\-[a-z]+).*)")))
      manual.push_back(WithoutRoffDashes(match[1].str() + ", " + match[2].str()));
  }
  EXPECT_EQ(manual, options) << "ixen.1 OPTIONS";
  const std::string guide = Squeezed(GuideSection("THE COMMAND LINE"));
  for (const std::string& option : options)
    EXPECT_NE(guide.find(option + " "), std::string::npos) << "IXEN.DOC section 10: " << option;
  std::string usageLine(kUsageLine.substr(0, kUsageLine.size() - 1));
  EXPECT_NE(WithoutRoffDashes(Joined(ManSection("OPTIONS"), "\n")).find(usageLine),
            std::string::npos)
      << "ixen.1 OPTIONS should show: " << usageLine;
}

}  // namespace
}  // namespace ixen
