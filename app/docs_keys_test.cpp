#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/doc_sections_test.h"
#include "app/menu_tree.h"
#include "command_line/usage.h"
#include "commands/commands.h"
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

// A key as a file lists it, with what it says the key does.
struct KeyMeant {
  std::string key;
  std::string does;
};

// The manual's KEYS: a ".TP" item for each key, what it does on the next line.
std::vector<KeyMeant> ManualKeyMeanings() {
  std::vector<KeyMeant> keys;
  for (const ManItem& item : ManItems(ManSection("KEYS"))) {
    if (!item.body.empty() && std::regex_match(RoffBold(item.tag), kKeyName))
      keys.push_back({RoffBold(item.tag), item.body.front()});
  }
  return keys;
}

// IXEN.DOC section 4: a key indented by four, then what it does.
std::vector<KeyMeant> GuideKeyMeanings() {
  std::vector<KeyMeant> keys;
  for (const std::string& line : GuideSection("KEYS AND MOUSE")) {
    const std::size_t gap = line.find("  ", 4);
    const std::string word = Trim(line.substr(0, gap));
    if (line.starts_with("    ") && std::regex_match(word, kKeyName))
      keys.push_back({word, gap == std::string::npos ? "" : Trim(line.substr(gap))});
  }
  return keys;
}

// The README's table of keys: "| F1 | Quit |".
std::vector<KeyMeant> ReadmeKeyMeanings() {
  std::vector<KeyMeant> keys;
  for (const std::vector<std::string>& row : ReadmeTableRows()) {
    if (row.size() == 2 && std::regex_match(row[0], std::regex(R"(F\d+|Esc)")))
      keys.push_back({row[0], row[1]});
  }
  return keys;
}

std::vector<std::string> KeysOf(const std::vector<KeyMeant>& meanings) {
  std::vector<std::string> keys;
  for (const KeyMeant& meant : meanings)
    keys.push_back(meant.key);
  return keys;
}

std::vector<std::string> ManualKeys() {
  return KeysOf(ManualKeyMeanings());
}
std::vector<std::string> GuideKeys() {
  return KeysOf(GuideKeyMeanings());
}
std::vector<std::string> ReadmeKeys() {
  return KeysOf(ReadmeKeyMeanings());
}

// What a file says a key does, as the program says it: in small letters, without a leading
// "the" and without what follows a comma or the full stop.
std::string Meaning(std::string text) {
  text = text.substr(0, text.find_first_of(",;."));
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.starts_with("the ") ? text.substr(4) : text;
}

// --help's two keys a line: "  F1        quit                      F2   program information".
std::vector<std::string> HelpKeys() {
  std::vector<std::string> keys;
  std::istringstream text(UsageText());
  const std::regex key(R"(\b(F\d+|Esc|ESC)\b)");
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

// Each status key does, in every file that lists it, what the status line's table says it does.
TEST(Docs, EachFileSaysWhatEachStatusKeyDoes) {
  std::vector<KeyCode> keys;
  for (const StatusItem& item : BuildStatusDef().items)
    keys.push_back(item.key);
  for (const auto& [listed, where] : {std::pair{ManualKeyMeanings(), "ixen.1 KEYS"},
                                      std::pair{GuideKeyMeanings(), "IXEN.DOC section 4"},
                                      std::pair{ReadmeKeyMeanings(), "README.md"}}) {
    for (const KeyMeant& meant : listed) {
      const auto key = std::ranges::find_if(
          keys, [&](KeyCode code) { return SameKey(std::string(KeyName(code)), meant.key); });
      if (key == keys.end()) continue;
      EXPECT_EQ(Meaning(meant.does), Meaning(std::string(KeyMeaning(*key))))
          << where << " says " << meant.key << " does \"" << meant.does << "\"";
    }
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
