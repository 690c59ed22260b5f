#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/commands.h"
#include "app/doc_sections_test.h"
#include "app/usage.h"
#include "framework/tilde_text.h"

// The keys of the status line and the Alt letters of the menu titles, as the manual, IXEN.DOC,
// the README and --help list them, checked against the status line and the titles as built.
namespace ixen {
namespace {

// The status items' keys by name, in order, and "Alt+I, Alt+C, ..." for the menu titles.
std::vector<std::string> StatusKeys() {
  std::vector<std::string> keys;
  for (const StatusItem& item : BuildStatusDef().items)
    keys.push_back(std::string(KeyName(item.key)));
  return keys;
}

std::string AltKeys() {
  std::string keys;
  for (const MenuItem& title : BuildMenuTree().items)
    keys += std::string(keys.empty() ? "" : ", ") + "Alt+" + Upper(HotLetter(title.text));
  return keys;
}

const std::regex kKeyName(R"(F\d+|Esc|ESC)");

// The manual's KEYS: a ".TP" item for each key.
std::vector<std::string> ManualKeys() {
  std::vector<std::string> keys;
  const Lines& section = ManSection("KEYS");
  for (std::size_t i = 0; i + 1 < section.size(); ++i) {
    if (section[i] == ".TP" && std::regex_match(RoffBold(section[i + 1]), kKeyName))
      keys.push_back(RoffBold(section[i + 1]));
  }
  return keys;
}

// IXEN.DOC section 4: a key indented by four, then what it does.
std::vector<std::string> GuideKeys() {
  std::vector<std::string> keys;
  for (const std::string& line : GuideSection("KEYS AND MOUSE")) {
    const std::string word = Trim(line.substr(0, line.find("  ", 4)));
    if (line.starts_with("    ") && std::regex_match(word, kKeyName)) keys.push_back(word);
  }
  return keys;
}

// The README's table of keys: "| F1 | Exit |".
std::vector<std::string> ReadmeKeys() {
  std::vector<std::string> keys;
  std::smatch match;
  for (const std::string& line : ReadLines(IXEN_README)) {
    if (std::regex_match(line, match, std::regex(R"(\| (F\d+|Esc) \| .*)")))
      keys.push_back(match[1]);
  }
  return keys;
}

// --help's two keys a line: "  F1        quit                      F2   program information".
std::vector<std::string> HelpKeys() {
  std::vector<std::string> keys;
  std::istringstream text(UsageText());
  const std::regex key(R"(\b(F\d+|Esc)\b)");
  for (std::string line; std::getline(text, line);) {
    if (!line.starts_with("  F")) continue;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), key);
         it != std::sregex_iterator(); ++it)
      keys.push_back(it->str());
  }
  return keys;
}

// The manual, IXEN.DOC, the README and --help each list the status keys and the Alt letters.
TEST(Docs, EachFileListsTheStatusKeysInOrder) {
  const std::vector<std::string> statusKeys = StatusKeys();
  for (const auto& [listed, where] :
       {std::pair{ManualKeys(), "ixen.1 KEYS"}, std::pair{GuideKeys(), "IXEN.DOC section 4"},
        std::pair{ReadmeKeys(), "README.md"}, std::pair{HelpKeys(), "--help"}}) {
    EXPECT_EQ(listed.size(), statusKeys.size()) << where;
    for (std::size_t i = 0; i < listed.size() && i < statusKeys.size(); ++i)
      EXPECT_TRUE(SameKey(listed[i], statusKeys[i]))
          << where << " lists " << listed[i] << " where the status line has " << statusKeys[i];
  }
}

TEST(Docs, EachFileNamesTheAltLetterOfEachMenu) {
  const std::string altKeys = AltKeys();
  std::string manAlt;
  const std::regex alt(R"(Alt\+\w)");
  for (const std::string& line : ManSection("KEYS")) {
    if (!line.starts_with(".BR Alt+")) continue;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), alt);
         it != std::sregex_iterator(); ++it)
      manAlt += (manAlt.empty() ? "" : ", ") + it->str();
  }
  EXPECT_EQ(manAlt, altKeys) << "ixen.1 KEYS";
  EXPECT_NE(Squeezed(GuideSection("KEYS AND MOUSE")).find(altKeys), std::string::npos)
      << "IXEN.DOC section 4 should name " << altKeys;
  EXPECT_NE(Squeezed(ReadLines(IXEN_README)).find("(" + altKeys + ")"), std::string::npos)
      << "README.md should name " << altKeys;
  EXPECT_NE(UsageText().find("  " + altKeys + "   open a menu"), std::string::npos)
      << "--help should name " << altKeys;
}

}  // namespace
}  // namespace ixen
