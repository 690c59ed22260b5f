#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/docs_text_test.h"
#include "app/program.h"
#include "command_line/command_line.h"
#include "command_line/usage.h"
#include "console/console.h"
#include "platform/text_streams_test.h"
#include "tests/support/memory_machine.h"

// The exit statuses and the longest lines that the README, the manual, IXEN.DOC and --help
// state, checked against the program: each status as the program returns it.
namespace ixen {
namespace {

int CommandLineStatus(std::vector<std::string_view> arguments) {
  TextOutput out;
  TextOutput err;
  CommandLineStreams streams{.out = out, .err = err, .openLines = [](std::string_view) {
                               return std::unique_ptr<LineReader>();
                             }};
  return RunCommandLine(arguments, streams);
}

int ScreenStatus(bool quit) {
  MemoryMachine machine;
  if (quit) machine.PushKey(kKeyF1);
  return RunProgram(machine);
}

// A status a file states, with what it says it is given for.
struct Stated {
  std::string status;
  std::string when;
};

// "0 after ..., 1 when ..., 2 for ..., 128 plus N when ...": each number with its words.
std::vector<Stated> StatusClauses(const std::string& text) {
  std::vector<Stated> stated;
  const std::vector<std::smatch> numbers =
      Matches(text, R"((\d+)(?: plus (?:N|the signal number))? (?:after|when|for) )");
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const auto end = i + 1 < numbers.size() ? numbers[i + 1].position() : text.size();
    stated.push_back(
        {numbers[i][1], text.substr(numbers[i].position(), end - numbers[i].position())});
  }
  return stated;
}

std::vector<Stated> ReadmeStatuses() {
  return StatusClauses(Squeezed(ReadmeSection("Exit status")));
}

// IXEN.DOC: each sentence "The exit status is 0 after ..., 1 when ...".
std::vector<Stated> GuideStatuses() {
  std::vector<Stated> stated;
  const std::string text = GuideText();
  for (const std::smatch& m : Matches(text, R"(The exit status is (.*?)\.(?: |$))")) {
    for (const Stated& clause : StatusClauses(m[1]))
      stated.push_back(clause);
  }
  return stated;
}

// The manual's EXIT STATUS: ".TP", ".B 0", then the words up to the next item.
std::vector<Stated> ManStatuses() {
  std::vector<Stated> stated;
  for (const ManItem& item : ManItems(ManSection("EXIT STATUS")))
    stated.push_back({WithoutEscapes(RoffBold(item.tag)), ManText(item.body)});
  return stated;
}

// Elsewhere: "... and exit with status 2.", each with its sentence, which says what for. A
// sentence ends at a full stop before a capital.
std::vector<Stated> StatusesInSentences(const std::string& text) {
  std::vector<Stated> stated;
  std::size_t start = 0;
  std::size_t next = 0;
  for (const std::smatch& m : Matches(text, R"((?:with|and|exit) status (\d+))")) {
    const auto at = static_cast<std::size_t>(m.position());
    for (std::size_t stop; (stop = text.find(". ", next)) < at; next = stop + 1) {
      if (std::isupper(static_cast<unsigned char>(text[stop + 2]))) start = stop + 2;
    }
    stated.push_back({m[1], text.substr(start, at - start + m.length())});
  }
  return stated;
}

// --help: "Exit status:", then "  0       after ..." with its lines indented below it.
std::vector<Stated> HelpStatuses() {
  std::vector<Stated> stated;
  const std::string help = UsageText();
  const std::string table = help.substr(help.find("Exit status:\n"));
  for (const std::smatch& m : Matches(table, R"(\n  (\S+) +((?:.|\n {10})*))"))
    stated.push_back({m[1], Squeezed({m[2]})});
  return stated;
}

// The status each file must give for what it says: a signal's, a wrong use's, a failure's
// (what cannot start or be read or written fails as the screen does when its terminal goes
// away), and a success's.
std::string StatusFor(const std::string& when) {
  static const std::string wrongUse = std::to_string(CommandLineStatus({"--bogus"}));
  static const std::string failed = std::to_string(CommandLineStatus({"ohms-current", "x", "1"}));
  static const std::string done = std::to_string(CommandLineStatus({"ohms-current", "1", "1"}));
  static const std::string quit = std::to_string(ScreenStatus(true));
  static const std::string goneAway = std::to_string(ScreenStatus(false));
  EXPECT_EQ(failed, goneAway) << "the docs give one status for both";
  EXPECT_EQ(quit, done) << "the docs give one status for both";
  const auto says = [&](const char* words) { return std::regex_search(when, std::regex(words)); };
  if (says("signal")) return "128+N";
  if (says("wrong|unknown option")) return wrongUse;
  if (says("cannot start|could not|cannot be|goes away|went away|fault|closed pipe")) return failed;
  if (says("quit command|gave numbers|--help|--version")) return quit;
  return "none: it says of no case the program has";
}

void ExpectStatuses(const std::vector<Stated>& stated, const char* where) {
  for (const Stated& clause : stated) {
    const std::string status = clause.status == "128" ? "128+N" : clause.status;
    EXPECT_EQ(status, StatusFor(clause.when)) << where << ": " << clause.when;
  }
}

TEST(DocsFacts, EachFileGivesTheExitStatusesThatTheProgramReturns) {
  for (const auto& [stated, where] :
       {std::pair{ReadmeStatuses(), "README.md"}, std::pair{GuideStatuses(), "IXEN.DOC"},
        std::pair{ManStatuses(), "ixen.1 EXIT STATUS"}, std::pair{HelpStatuses(), "--help"}}) {
    EXPECT_GE(stated.size(), 4u) << where << " states fewer exit statuses than there are";
    ExpectStatuses(stated, where);
  }
  const std::string guide = GuideText();
  const std::string manual = ManualText();
  ExpectStatuses(StatusesInSentences(guide), "IXEN.DOC");
  ExpectStatuses(StatusesInSentences(manual), "ixen.1");
}

// "a line longer than 4096 characters is refused", "An entry line holds up to 126 characters".
TEST(DocsFacts, EachFileGivesTheLongestLinesThatTheProgramReads) {
  for (const auto& [text, where] :
       {std::pair{ManualText(), "ixen.1"}, std::pair{GuideText(), "IXEN.DOC"}}) {
    for (const auto& [pattern, longest] :
         {std::pair{R"(longer than (\d+) characters)", LineReader::kLongestLine},
          std::pair{R"(holds up to (\d+) characters)", Console::kMaxLineLength}}) {
      const std::vector<std::smatch> said = Matches(text, pattern);
      EXPECT_FALSE(said.empty()) << where << " does not say \"" << pattern << "\"";
      for (const std::smatch& m : said)
        EXPECT_EQ(m[1].str(), std::to_string(longest)) << where << ": " << m[0];
    }
  }
}

}  // namespace
}  // namespace ixen
