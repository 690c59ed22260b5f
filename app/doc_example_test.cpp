#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_fixture.h"

// The worked example of IXEN.DOC, run through the program: the keys its "Keys:" line names,
// then the output area compared with the picture drawn in the file, row by row.
namespace ixen {
namespace {

constexpr std::string_view kKeysLine = "    Keys: ";
constexpr std::string_view kPictureMargin = "    |";

struct Example {
  std::vector<std::string> keyWords;
  std::vector<std::string> picture;  // the output area's rows, trailing spaces cut
};

Example ReadExample() {
  std::ifstream file(IXEN_DOC);
  Example example;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(kKeysLine)) {
      std::istringstream words(line.substr(kKeysLine.size()));
      for (std::string word; words >> word;)
        example.keyWords.push_back(word);
    } else if (line.starts_with(kPictureMargin)) {
      example.picture.push_back(Trimmed(line.substr(kPictureMargin.size())));
    }
  }
  return example;
}

// "Alt+R" and "Enter" are those keys; any other word is typed character by character.
void PushWords(MemoryMachine& machine, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (word.size() == 5 && word.starts_with("Alt+")) {
      machine.PushKey(AltKey(word[4]));
    } else if (word == "Enter") {
      machine.PushKey(kKeyEnter);
    } else {
      machine.PushText(word);
    }
  }
}

using DocExampleTest = ProgramTest;

TEST_F(DocExampleTest, TheWorkedExampleShowsWhatTheProgramShows) {
  const Example example = ReadExample();
  ASSERT_FALSE(example.keyWords.empty())
      << "no line starting '" << kKeysLine << "' in " << IXEN_DOC;
  ASSERT_EQ(example.picture.size(), 16u)
      << "the picture should hold the 16 rows of the output area";
  PushWords(machine_, example.keyWords);
  RunUntilInputEnds();
  for (int row = 9; row <= 24; ++row) {
    EXPECT_EQ(Trimmed(Row(row, 5, 75)), example.picture[row - 9]) << "screen row " << row;
  }
}

}  // namespace
}  // namespace ixen
