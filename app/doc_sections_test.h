#pragma once

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The manual page, IXEN.DOC and the README read as the docs tests read them: by section, as
// lines, or as one text with its runs of spaces squeezed; the README's tables by row. IXEN_DOC,
// IXEN_MAN and IXEN_README are their paths, defined for the app layer's tests.
namespace ixen {

inline std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

using Lines = std::vector<std::string>;

inline Lines ReadLines(const char* path) {
  std::ifstream file(path);
  Lines lines;
  for (std::string line; std::getline(file, line);)
    lines.push_back(line);
  return lines;
}

// The lines as one text, runs of spaces squeezed, so that a phrase is found wherever it breaks.
inline std::string Squeezed(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    for (const char c : line + " ") {
      if (c != ' ' || (!text.empty() && text.back() != ' ')) text.push_back(c);
    }
  }
  return Trim(text);
}

inline std::string Joined(const std::vector<std::string>& texts, std::string_view separator) {
  std::string joined;
  for (const std::string& text : texts)
    joined += (joined.empty() ? "" : std::string(separator)) + text;
  return joined;
}

inline std::vector<std::string> Split(const std::string& text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;) {
    parts.push_back(Trim(text.substr(start, at - start)));
    start = at + separator.size();
  }
  parts.push_back(Trim(text.substr(start)));
  return parts;
}

// IXEN.DOC's numbered sections ("5. THE CALCULATORS"), by heading, or a man page's .SH sections.
inline std::map<std::string, Lines> Sections(const Lines& lines, const std::regex& heading) {
  std::map<std::string, Lines> sections;
  Lines* current = nullptr;
  for (const std::string& line : lines) {
    std::smatch match;
    if (std::regex_match(line, match, heading)) {
      current = &sections[match[1]];
    } else if (current != nullptr) {
      current->push_back(line);
    }
  }
  return sections;
}

// A section of IXEN.DOC, by heading ("THE CALCULATORS"), or of the manual page.
inline const Lines& GuideSection(const std::string& heading) {
  static std::map<std::string, Lines> sections =
      Sections(ReadLines(IXEN_DOC), std::regex(R"(\d+\. ([A-Z ]+))"));
  return sections[heading];
}

inline const Lines& ManSection(const std::string& heading) {
  static std::map<std::string, Lines> sections =
      Sections(ReadLines(IXEN_MAN), std::regex(R"(\.SH ([A-Z ]+))"));
  return sections[heading];
}

// A section of the README, by its ### heading ("Exit status").
inline const Lines& ReadmeSection(const std::string& heading) {
  static std::map<std::string, Lines> sections =
      Sections(ReadLines(IXEN_README), std::regex(R"(### (.+))"));
  return sections[heading];
}

// Every row of the README's tables, "| F1 | Quit |", as its cells, the heading rows among them;
// the rules under the headings, "|---|---|", are left out.
inline std::vector<std::vector<std::string>> ReadmeTableRows() {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : ReadLines(IXEN_README)) {
    if (line.starts_with("| ") && line.ends_with(" |"))
      rows.push_back(Split(line.substr(2, line.size() - 4), " | "));
  }
  return rows;
}

// The bold text of a .B line, or the first argument of a .BR line, quotes taken off.
inline std::string RoffBold(const std::string& line) {
  const bool alternating = line.starts_with(".BR ");
  std::string rest = line.substr(alternating ? 4 : 3);
  if (rest.starts_with('"')) return rest.substr(1, rest.find('"', 1) - 1);
  if (alternating) return rest.substr(0, rest.find(' '));
  return Trim(rest.substr(0, rest.find("\\f")));
}

inline bool IsBold(const std::string& line) {
  return line.starts_with(".B ") || line.starts_with(".BR ");
}

// One ".TP" item of a manual section: the line after ".TP", which names the item, then the
// lines up to the next ".TP" or the section's end.
struct ManItem {
  std::string tag;
  Lines body;
};

inline std::vector<ManItem> ManItems(const Lines& section) {
  std::vector<ManItem> items;
  for (std::size_t i = 0; i + 1 < section.size(); ++i) {
    if (section[i] != ".TP") continue;
    ManItem item{.tag = section[i + 1], .body = {}};
    for (std::size_t j = i + 2; j < section.size() && section[j] != ".TP"; ++j)
      item.body.push_back(section[j]);
    items.push_back(std::move(item));
  }
  return items;
}

// Upper case, for comparing hot letters and key names ("F10", "f10") in any case.
inline char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

inline bool SameKey(std::string a, std::string b) {
  for (std::string* s : {&a, &b}) {
    for (char& c : *s)
      c = Upper(c);
  }
  return a == b;
}

}  // namespace ixen
