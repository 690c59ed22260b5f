#pragma once

#include <regex>
#include <string>
#include <vector>

#include "app/doc_sections_test.h"

// The three docs as running text, for the tests that read what they say of values: the
// manual's requests turned into the words they show, the README without its backticks.
namespace ixen {

// A roff line's words as the page shows them: ".BR 4.7k ," is "4.7k,", ".B "4.7 k"" is
// "4.7 k"; other requests are a break between words.
inline std::string RoffWords(const std::string& line) {
  if (!line.starts_with('.')) return line;
  const std::size_t space = line.find(' ');
  const std::string request = line.substr(0, space);
  if (space == std::string::npos || request.size() > 3 || request == ".TH" || request == ".SH")
    return "";
  std::string words;
  bool quoted = false;
  for (const char c : line.substr(space + 1)) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c != ' ' || quoted) {
      words += c;
    } else if (request == ".B" || request == ".I") {
      words += ' ';
    }
  }
  return words;
}

inline std::string WithoutEscapes(std::string text) {
  for (const auto& [escape, shown] :
       {std::pair{R"(\fR)", ""}, std::pair{R"(\fB)", ""}, std::pair{R"(\fI)", ""},
        std::pair{R"(\fP)", ""}, std::pair{R"(\&)", ""}, std::pair{R"(\(aq)", "'"},
        std::pair{R"(\-)", "-"}, std::pair{R"(\e)", "\\"}}) {
    for (std::size_t at; (at = text.find(escape)) != std::string::npos;)
      text.replace(at, std::string_view(escape).size(), shown);
  }
  return text;
}

// A section of the manual, or all of it, as one text with its runs of spaces squeezed.
inline std::string ManText(const Lines& lines) {
  Lines words;
  for (const std::string& line : lines)
    words.push_back(WithoutEscapes(RoffWords(line)));
  return Squeezed(words);
}

// The whole manual, the whole of IXEN.DOC and the whole README, each as one text.
inline std::string ManualText() {
  return ManText(ReadLines(IXEN_MAN));
}

inline std::string GuideText() {
  return Squeezed(ReadLines(IXEN_DOC));
}

inline std::string ReadmeText() {
  std::string text = Squeezed(ReadLines(IXEN_README));
  std::erase(text, '`');
  return text;
}

// The items of a list as the docs write it: "a, b and c" gives a, b and c.
inline std::vector<std::string> ListItems(const std::string& list) {
  std::vector<std::string> items;
  for (const std::string& part : Split(list, ", ")) {
    for (const std::string& item : Split(part, " and "))
      items.push_back(item);
  }
  return items;
}

// Every match of the pattern in the text, which must outlive the matches.
inline std::vector<std::smatch> Matches(const std::string& text, const std::string& pattern) {
  const std::regex regex(pattern);
  return {std::sregex_iterator(text.begin(), text.end(), regex), std::sregex_iterator()};
}
std::vector<std::smatch> Matches(std::string&& text, const std::string& pattern) = delete;

}  // namespace ixen
