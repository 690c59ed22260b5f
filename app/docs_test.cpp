#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/doc_sections_test.h"
#include "app/docs_text_test.h"
#include "app/menu_tree.h"
#include "app/program_fixture.h"
#include "command_line/usage.h"
#include "commands/commands.h"
#include "framework/tilde_text.h"

// The manual page, IXEN.DOC, the README and --help checked against the program as it runs: its menu
// titles, entries and keys as built, which entries are calculators, and the messages it
// writes in light red. Each menu's entries are looked for in that menu's own part of each
// file, and whatever a file lists that the program does not have fails too.
namespace ixen {
namespace {

// One run of the program, as the tests run it.
class Session final : public ProgramTest {
 public:
  void TestBody() override {}

  // Runs until the script is used up; false when the run ended on the quit command.
  bool Run(const std::vector<KeyCode>& keys, std::string_view text = "") {
    Keys({});
    for (const KeyCode key : keys)
      machine_.PushKey(key);
    machine_.PushText(text);
    try {
      app_->Run();
      return false;
    } catch (const InputClosed&) {
      return true;
    }
  }
  using ProgramTest::TitleLine;

  // The runs of light red cells in the output area, trimmed.
  std::vector<std::string> LightRedTexts() const {
    std::vector<std::string> texts;
    for (int row = 9; row <= 24; ++row) {
      std::string run;
      for (int column = 5; column <= 76; ++column) {
        const Cell cell = column <= 75 ? At(column, row) : Cell{};
        if ((cell.attr & 0x0F) == kLightRed) {
          run.push_back(static_cast<char>(cell.ch));
        } else if (!Trim(run).empty()) {
          texts.push_back(Trim(run));
          run.clear();
        }
      }
    }
    return texts;
  }
};

struct Entry {
  std::string menu;   // the title, as shown
  std::string text;   // as shown
  char hotLetter;     // upper case
  std::string key;    // its key's name, or ""
  std::size_t place;  // in its box, 0 first
  char altLetter;     // the title's hot letter
  bool calculator;    // its page asks for a number, so the status keys do nothing
};

std::vector<KeyCode> Choose(const Entry& entry) {
  std::vector<KeyCode> keys = {AltKey(entry.altLetter)};
  keys.insert(keys.end(), entry.place, kKeyDown);
  keys.push_back(kKeyEnter);
  return keys;
}

// What the files must say, read from the program.
struct Program {
  std::vector<std::string> titles;
  std::vector<Entry> entries;
  std::vector<std::string> statusItems;
  std::set<std::string> messages;

  std::vector<Entry> Calculators() const {
    std::vector<Entry> found;
    for (const Entry& entry : entries) {
      if (entry.calculator) found.push_back(entry);
    }
    return found;
  }
  const Entry& Find(std::string_view menu, std::string_view text) const {
    for (const Entry& entry : entries) {
      if (entry.menu == menu && entry.text == text) return entry;
    }
    throw std::runtime_error("no entry " + std::string(text) + " in " + std::string(menu));
  }
};

bool IsCalculator(const Entry& entry) {
  std::string infoTitle;
  {
    Session info;
    info.Run({kKeyF2});
    infoTitle = info.TitleLine();
  }
  Session session;
  std::vector<KeyCode> keys = Choose(entry);
  keys.push_back(kKeyF2);
  return session.Run(keys) && session.TitleLine() != infoTitle;
}

// Entries given wrong numbers, so that every message of the entry and of the results shows;
// a message is what is light red then and not with the numbers 1 and 1.
struct Provocation {
  const char* menu;
  const char* entry;
  const char* typed;
};
constexpr Provocation kProvocations[] = {
    {"Ohms Law", "Find Voltage", "x\r2 mV\r1e5000\r1e4000\r1e4000\r"},
    {"Ohms Law", "Find Current", "1\r0\r"},
    {"Ohms Law", "Find Current", "0\r0\r"},
    {"Resonance", "Calculate Resonance", "-1e-6\r1e-9\r"},
    {"Resonance", "Calculate Resonance", "10 UH\r10u\r1n\r"},
    {"AC conversions", "P-P volts to rms & peak", "2 Vrms\r2\r"},
};

Program ReadProgram() {
  Program program;
  const Menu bar = BuildMenuTree();
  for (const MenuItem& title : bar.items) {
    program.titles.push_back(VisibleText(title.text));
    for (std::size_t i = 0; i < title.submenu->items.size(); ++i) {
      const MenuItem& item = title.submenu->items[i];
      Entry entry{.menu = VisibleText(title.text),
                  .text = VisibleText(item.text),
                  .hotLetter = Upper(HotLetter(item.text)),
                  .key = std::string(KeyName(item.key)),
                  .place = i,
                  .altLetter = HotLetter(title.text),
                  .calculator = false};
      entry.calculator = IsCalculator(entry);
      program.entries.push_back(entry);
    }
  }
  for (const StatusItem& item : BuildStatusDef().items)
    program.statusItems.push_back(VisibleText(StatusText(item)));
  for (const Provocation& p : kProvocations) {
    const Entry& entry = program.Find(p.menu, p.entry);
    Session plain;
    plain.Run(Choose(entry), "1\r1\r");
    const std::vector<std::string> always = plain.LightRedTexts();
    Session session;
    session.Run(Choose(entry), p.typed);
    for (const std::string& text : session.LightRedTexts()) {
      if (std::find(always.begin(), always.end(), text) == always.end())
        program.messages.insert(text);
    }
  }
  return program;
}

const Program& TheProgram() {
  static const Program program = ReadProgram();
  return program;
}

// "ten calculators (three for ..., three for ..., three ... and one ...)": the count, and
// the counts in brackets, which add up to it.
constexpr std::array<std::string_view, 13> kNumberWords = {
    "no",    "one",   "two",  "three", "four",   "five",  "six",
    "seven", "eight", "nine", "ten",   "eleven", "twelve"};

std::string NumberWord(std::size_t n) {
  return n < kNumberWords.size() ? std::string(kNumberWords[n]) : std::to_string(n);
}

void ExpectCount(const std::string& text, std::size_t count, const char* where) {
  std::string words = "\\d+";
  for (const std::string_view word : kNumberWords)
    words += "|" + std::string(word);
  const std::regex phrase("\\b(" + words + ") calculators( \\(([^)]*)\\))?");
  int found = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), phrase);
       it != std::sregex_iterator(); ++it, ++found) {
    const std::smatch& match = *it;
    EXPECT_EQ(match[1].str(), NumberWord(count))
        << where << " says \"" << match[0] << "\"; the program has " << count << " calculators";
    if (!match[2].matched) continue;
    const std::string inside = match[3];
    std::size_t sum = 0;
    for (std::size_t n = 1; n < kNumberWords.size(); ++n) {
      const std::regex word("\\b" + std::string(kNumberWords[n]) + "\\b");
      sum += n *
             static_cast<std::size_t>(std::distance(
                 std::sregex_iterator(inside.begin(), inside.end(), word), std::sregex_iterator()));
    }
    EXPECT_EQ(sum, count) << where << " counts them as \"" << inside << "\"";
  }
  EXPECT_GT(found, 0) << where << " does not say how many calculators there are";
}

// A menu as a file lists it: its entries, each with the key and hot letter it gives, if any.
struct Listed {
  std::string text;
  std::string key = "";
  char hotLetter = 0;
};
using Listing = std::vector<std::pair<std::string, std::vector<Listed>>>;

void ExpectMenus(const Listing& listing, const char* where) {
  const Program& program = TheProgram();
  std::vector<std::string> titles;
  for (const auto& [title, entries] : listing)
    titles.push_back(title);
  EXPECT_EQ(titles, program.titles) << where << " lists other menus";
  for (const auto& [title, listed] : listing) {
    std::vector<std::string> texts;
    std::vector<std::string> expected;
    for (const Listed& entry : listed)
      texts.push_back(entry.text);
    for (const Entry& entry : program.entries) {
      if (entry.menu == title) expected.push_back(entry.text);
    }
    EXPECT_EQ(texts, expected) << where << ", menu " << title;
    for (const Listed& entry : listed) {
      if (std::find(expected.begin(), expected.end(), entry.text) == expected.end()) continue;
      const Entry& actual = program.Find(title, entry.text);
      EXPECT_TRUE(SameKey(entry.key, actual.key))
          << where << ": " << title << ", " << entry.text << " has the key \"" << actual.key
          << "\", not \"" << entry.key << "\"";
      if (entry.hotLetter != 0) {
        EXPECT_EQ(entry.hotLetter, actual.hotLetter) << where << ": " << entry.text;
      }
    }
  }
}

// IXEN.DOC's list of the menus: a title, then its entries, "Ixen Info (F2), Ard Vrel (F3)".
Listing GuideMenus(const Lines& section) {
  Listing listing;
  std::string entries;
  auto flush = [&] {
    if (listing.empty()) return;
    for (const std::string& part : Split(entries, ", ")) {
      std::smatch match;
      std::regex_match(part, match, std::regex(R"((.*?)( \((\w+)\))?)"));
      listing.back().second.push_back({.text = match[1], .key = match[3]});
    }
    entries.clear();
  };
  auto line = std::find_if(section.begin(), section.end(), [](const std::string& l) {
    return l.starts_with("The menus, by title");
  });
  EXPECT_NE(line, section.end()) << "IXEN.DOC has no list of the menus";
  for (++line; line != section.end() && (listing.empty() || !line->empty()); ++line) {
    if (line->empty()) continue;
    if (line->size() > 4 && (*line)[4] != ' ') {
      flush();
      const auto gap = line->find("  ", 4);
      listing.push_back({line->substr(4, gap - 4), {}});
      entries = Trim(line->substr(gap));
    } else {
      entries += " " + Trim(*line);
    }
  }
  flush();
  return listing;
}

// The manual's MENUS: ".TP", ".B title", then for each entry an optional ".RB [ X ]" with its
// hot letter, its bold text and an optional "(F2)" with its key.
Listing ManMenus(const Lines& section) {
  Listing listing;
  char hotLetter = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const std::string& line = section[i];
    if (line == ".TP" && i + 1 < section.size()) {
      listing.push_back({RoffBold(section[++i]), {}});
    } else if (listing.empty()) {
      continue;
    } else if (line.starts_with(".RB [ ")) {
      hotLetter = line[6];
    } else if (IsBold(line)) {
      listing.back().second.push_back({.text = RoffBold(line), .hotLetter = hotLetter});
      hotLetter = 0;
      std::smatch key;
      if (i + 1 < section.size() &&
          std::regex_search(section[i + 1], key, std::regex(R"(^\((F\d+|Esc)\))"))) {
        listing.back().second.back().key = key[1];
      }
    }
  }
  return listing;
}

// The calculators a file lists, in order, as "menu: entry"; the menu is "" where the file
// names none.
std::vector<std::string> CalculatorNames(bool withMenus) {
  std::vector<std::string> names;
  for (const Entry& entry : TheProgram().Calculators())
    names.push_back((withMenus ? entry.menu + ": " : "") + entry.text);
  return names;
}

// The reader tells calculators from pages and finds the messages.
TEST(Docs, TheProgramIsReadAsItRuns) {
  const Program& program = TheProgram();
  EXPECT_TRUE(program.Find("Ohms Law", "Find Voltage").calculator);
  EXPECT_TRUE(program.Find("Resonance", "Calculate Resonance").calculator);
  EXPECT_FALSE(program.Find("Ohms Law", "Ohms Law Help").calculator);
  EXPECT_FALSE(program.Find("Controls", "Quit/Exit").calculator);
  EXPECT_FALSE(program.Find("Controls", "Clear Screen").calculator);
  EXPECT_EQ(program.messages.size(), 9u)
      << "five entry messages and four faults expected, found: "
      << Joined({program.messages.begin(), program.messages.end()}, " | ");
}

TEST(Docs, TheGuideListsEachMenuWithItsEntriesAndKeys) {
  ExpectMenus(GuideMenus(GuideSection("KEYS AND MOUSE")), "IXEN.DOC");
}

TEST(Docs, TheManualListsEachMenuWithItsEntriesHotLettersAndKeys) {
  ExpectMenus(ManMenus(ManSection("MENUS")), "ixen.1 MENUS");
}

TEST(Docs, TheGuideShowsTheMenuBarAndTheStatusLineAsDrawn) {
  const std::string text = Squeezed(GuideSection("THE SCREEN"));
  const Program& program = TheProgram();
  const std::string bar = "the menu bar: " + Joined(program.titles, ", ") + " Rows 2";
  const std::string status = "the status line: " + Joined(program.statusItems, ", ") + " A page";
  EXPECT_NE(text.find(bar), std::string::npos) << "IXEN.DOC section 3 should read: " << bar;
  EXPECT_NE(text.find(status), std::string::npos) << "IXEN.DOC section 3 should read: " << status;
}

TEST(Docs, TheManualShowsTheMenuBarAndTheStatusLineAsDrawn) {
  const Lines& section = ManSection("SCREEN");
  const Program& program = TheProgram();
  for (const auto& [item, expected, countWord] :
       {std::tuple{".B Menu bar", program.titles, " menu titles"},
        std::tuple{".B Status line", program.statusItems, ""}}) {
    auto line = std::find(section.begin(), section.end(), item);
    ASSERT_NE(line, section.end()) << "ixen.1 SCREEN has no " << item;
    std::vector<std::string> listed;
    for (++line; line != section.end() && *line != ".TP" && *line != ".PP"; ++line) {
      if (IsBold(*line)) listed.push_back(RoffBold(*line));
    }
    EXPECT_EQ(listed, expected) << "ixen.1 SCREEN, " << item;
  }
  const std::string sixTitles = NumberWord(program.titles.size()) + " menu titles";
  EXPECT_NE(Squeezed(section).find(sixTitles), std::string::npos)
      << "ixen.1 SCREEN should say \"" << sixTitles << "\"";
}

// IXEN.DOC section 5: "Ohms Law menu", then its calculators indented by four.
TEST(Docs, TheGuideDescribesEachCalculatorUnderItsOwnMenu) {
  std::vector<std::string> listed;
  std::string menu;
  for (const std::string& line : GuideSection("THE CALCULATORS")) {
    std::smatch match;
    if (std::regex_match(line, match, std::regex(R"((\S.*) menu( \(.*\))?)"))) {
      menu = match[1];
    } else if (!menu.empty() && line.starts_with("    ") && line[4] != ' ') {
      listed.push_back(menu + ": " + Trim(line.substr(0, line.find("  ", 4))));
    } else if (!line.empty() && line[0] != ' ') {
      menu.clear();  // the text after the lists
    }
  }
  EXPECT_EQ(listed, CalculatorNames(true));
}

// The manual's CALCULATORS: ".TP", ".B entry", with "\fR(menu)" where two menus share the text.
TEST(Docs, TheManualDescribesEachCalculatorNamingItsMenuWhereTwoShareATitle) {
  std::vector<std::string> texts;
  std::vector<std::string> menus;
  for (const ManItem& item : ManItems(ManSection("CALCULATORS"))) {
    texts.push_back(RoffBold(item.tag));
    std::smatch match;
    menus.push_back(
        std::regex_search(item.tag, match, std::regex(R"(\\fR\((.*)\))")) ? match[1].str() : "");
  }
  EXPECT_EQ(texts, CalculatorNames(false));
  const std::vector<Entry> calculators = TheProgram().Calculators();
  for (std::size_t i = 0; i < calculators.size() && i < menus.size(); ++i) {
    const auto shared = std::count_if(calculators.begin(), calculators.end(), [&](const Entry& e) {
      return e.text == calculators[i].text;
    });
    if (shared > 1 || !menus[i].empty()) {
      EXPECT_EQ(menus[i], calculators[i].menu)
          << "ixen.1 CALCULATORS, " << calculators[i].text << ": name the menu, \\fR(menu)";
    }
  }
}

TEST(Docs, TheReadmeTableHasOneRowPerCalculator) {
  std::vector<std::string> rows;
  for (const std::vector<std::string>& row : ReadmeTableRows()) {
    if (row.size() == 3 && row[0] != "Menu") rows.push_back(row[0] + ": " + row[1]);
  }
  EXPECT_EQ(rows, CalculatorNames(true));
}

TEST(Docs, EachFileSaysHowManyCalculatorsThereAre) {
  const std::size_t count = TheProgram().Calculators().size();
  ExpectCount(Squeezed(GuideSection("WHAT IXEN DOES")), count, "IXEN.DOC");
  ExpectCount(Squeezed(ManSection("DESCRIPTION")), count, "ixen.1");
  ExpectCount(Squeezed(ReadLines(IXEN_README)), count, "README.md");
}

// The messages: IXEN.DOC section 8's texts indented by four, up to the start-up messages; the
// manual's DIAGNOSTICS items.
TEST(Docs, EachFileListsTheMessagesTheProgramWritesAndNoOthers) {
  std::set<std::string> guide;
  for (const std::string& line : GuideSection("MESSAGES")) {
    if (line.starts_with("When Ixen cannot start")) break;
    if (line.starts_with("    ") && line[4] != ' ') guide.insert(Trim(line));
  }
  std::set<std::string> manual;
  const Lines& section = ManSection("DIAGNOSTICS");
  for (std::size_t i = 0; i + 1 < section.size(); ++i) {
    if (section[i] == ".TP") manual.insert(RoffBold(section[i + 1]));
  }
  EXPECT_EQ(guide, TheProgram().messages) << "IXEN.DOC section 8";
  EXPECT_EQ(manual, TheProgram().messages) << "ixen.1 DIAGNOSTICS";
}

// The README quotes the answers to an entry as the program words them.
TEST(Docs, TheReadmeQuotesOnlyAnswersThatTheProgramGives) {
  int quoted = 0;
  const std::string text = Squeezed(ReadLines(IXEN_README));
  for (const std::smatch& m : Matches(text, R"re("([^"]*Please type it again\.)")re")) {
    ++quoted;
    EXPECT_TRUE(TheProgram().messages.contains(m[1])) << "README.md quotes \"" << m[1] << "\"";
  }
  EXPECT_GT(quoted, 0) << "README.md quotes no answer to an entry";
}

// --help shows the answers to an entry that cannot be read, each on a line of its own.
TEST(Docs, TheHelpShowsEachAnswerToAnEntryThatCannotBeRead) {
  int answers = 0;
  for (const std::string& message : TheProgram().messages) {
    if (!message.ends_with("Please type it again.")) continue;
    ++answers;
    EXPECT_NE(UsageText().find("\n  " + message + "\n"), std::string::npos)
        << "--help should show: " << message;
  }
  EXPECT_EQ(answers, 5);
}

}  // namespace
}  // namespace ixen
