#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/docs_text_test.h"
#include "command_line/usage.h"
#include "values/units.h"

// The prefixes and units that the manual and IXEN.DOC list, checked against the one units
// table the entry reader takes them from: a row added there, or a list gone wrong, fails.
namespace ixen {
namespace {

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The items of the list in the text between `from` and the next `to`.
std::vector<std::string> Items(const std::string& text, const std::string& from,
                               const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(to, start + from.size());
  return ListItems(text.substr(start + from.size(), end - start - from.size()));
}

// "M 6" for each prefix symbol that can be typed in ASCII; with `named`, "M mega 6".
std::set<std::string> PrefixRows(bool named) {
  std::map<int, std::string> names;
  for (const Prefix& prefix : SpelledPrefixes())
    names[prefix.exponent] = prefix.text;
  std::set<std::string> rows;
  for (const Prefix& prefix : PrefixSymbols()) {
    if (!IsAscii(prefix.text)) continue;
    rows.insert(std::string(prefix.text) + (named ? " " + names[prefix.exponent] : "") + " " +
                std::to_string(prefix.exponent));
  }
  return rows;
}

std::vector<std::string> SpelledOut() {
  std::vector<std::string> spelled;
  for (const Prefix& prefix : SpelledPrefixes())
    spelled.emplace_back(prefix.text);
  return spelled;
}

// IXEN.DOC section 7's table: "    T   tera    10 to the 12         m   milli   10 to the -3".
TEST(DocsUnits, TheGuideListsEachPrefixWithItsNameAndPowerOfTen) {
  std::set<std::string> rows;
  for (const std::string& line : GuideSection("TYPING A NUMBER")) {
    for (const std::smatch& m : Matches(line, R"((\S+) +(\w+) +10 to the (-?\d+))"))
      rows.insert(m[1].str() + " " + m[2].str() + " " + m[3].str());
  }
  EXPECT_EQ(rows, PrefixRows(true)) << "IXEN.DOC section 7, the prefixes";
  const std::string text = Squeezed(GuideSection("TYPING A NUMBER"));
  EXPECT_EQ(Items(text, "spelled out: ", "."), SpelledOut()) << "IXEN.DOC section 7";
}

// The manual's NUMBER ENTRY: "The prefixes are T (10 to the 12), G (9), ..., k and K (3), ...".
TEST(DocsUnits, TheManualListsEachPrefixWithItsPowerOfTen) {
  const std::string text = ManText(ManSection("NUMBER ENTRY"));
  const std::size_t start = text.find("The prefixes are ");
  const std::string list = text.substr(start, text.find(" Case matters") - start);
  std::set<std::string> rows;
  for (const std::smatch& m : Matches(list, R"((\w+(?: and \w+)?) \((?:10 to the )?(-?\d+))")) {
    for (const std::string& symbol : Split(m[1], " and "))
      rows.insert(symbol + " " + m[2].str());
  }
  EXPECT_EQ(rows, PrefixRows(false)) << "ixen.1 NUMBER ENTRY, the prefixes";
  EXPECT_EQ(Items(text, "spelled out: ", "."), SpelledOut()) << "ixen.1 NUMBER ENTRY";
}

// Each quantity's unit words that can be typed in ASCII: its symbols, then its names.
std::map<std::string, std::set<std::string>> UnitWords(bool symbols, bool names) {
  std::map<std::string, std::set<std::string>> words;
  if (symbols) {
    for (const Unit& unit : UnitSymbols()) {
      if (IsAscii(unit.text)) words[std::string(UnitName(unit.quantity))].emplace(unit.text);
    }
  }
  if (names) {
    for (const Unit& unit : UnitNames())
      words[std::string(UnitName(unit.quantity))].emplace(unit.text);
  }
  return words;
}

// IXEN.DOC section 7: "Units:", then "    amps      A, amp, amps, ampere, amperes".
TEST(DocsUnits, TheGuideListsEachUnitWithItsSymbolsAndNames) {
  std::map<std::string, std::set<std::string>> listed;
  const Lines& section = GuideSection("TYPING A NUMBER");
  auto line = std::ranges::find(section, std::string("Units:"));
  ASSERT_NE(line, section.end()) << "IXEN.DOC section 7 has no list of units";
  for (++line; line != section.end() && (listed.empty() || !line->empty()); ++line) {
    std::smatch m;
    if (!std::regex_match(*line, m, std::regex(R"(    (\w+) +(.*))"))) continue;
    for (const std::string& word : Split(m[2], ", ")) {
      if (word.find(' ') == std::string::npos) listed[m[1]].insert(word);
    }
  }
  EXPECT_EQ(listed, UnitWords(true, true)) << "IXEN.DOC section 7, the units";
}

// The manual's NUMBER ENTRY: "The units are the symbols V, A, ...; the names volt(s), ...".
TEST(DocsUnits, TheManualListsEachUnitSymbolAndName) {
  const std::string text = ManText(ManSection("NUMBER ENTRY"));
  std::set<std::string> symbols;
  for (const std::string& item : Items(text, "The units are the symbols ", ";")) {
    if (item.find(' ') == std::string::npos) symbols.insert(item);
  }
  std::set<std::string> names;
  for (std::string item : Items(text, "; the names ", " in any case")) {
    if (item.ends_with("(s)")) {
      item.resize(item.size() - 3);
      names.insert(item + "s");
    }
    names.insert(item);
  }
  std::set<std::string> wantSymbols;
  for (const auto& [unit, words] : UnitWords(true, false))
    wantSymbols.insert(words.begin(), words.end());
  std::set<std::string> wantNames;
  for (const auto& [unit, words] : UnitWords(false, true))
    wantNames.insert(words.begin(), words.end());
  EXPECT_EQ(symbols, wantSymbols) << "ixen.1 NUMBER ENTRY, the unit symbols";
  EXPECT_EQ(names, wantNames) << "ixen.1 NUMBER ENTRY, the unit names";
}

}  // namespace
}  // namespace ixen
