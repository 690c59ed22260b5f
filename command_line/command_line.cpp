#include "command_line/command_line.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "command_line/calculation_text.h"
#include "command_line/usage.h"
#include "command_line/visible_text.h"
#include "values/entry_reader.h"

namespace ixen {
namespace {

constexpr int kNumbers = 0;
constexpr int kFailed = 1;
constexpr int kWrongUse = 2;

// How a terse batch marks a line that gives no numbers.
constexpr char kFailureMarker[] = "? ";

enum class Answer { None, Help, Version };

struct Options {
  ResultStyle style;
  Answer answer = Answer::None;
  bool batch = false;
  std::string_view batchPath = "-";
  // The calculation's name and its values.
  std::vector<std::string_view> words;
};

// The short option of a long one ("--terse" is "t"), or "" for one not known.
std::string_view LettersOf(std::string_view option) {
  if (option == "--terse") return "t";
  if (option == "--scientific") return "s";
  if (option == "--engineering") return "e";
  if (option == "--batch") return "b";
  return {};
}

// Short options, alone or together ("-ts"); false for one not known.
bool TakeLetters(std::string_view letters, Options& options) {
  for (const char c : letters) {
    if (c == 't') {
      options.style.terse = true;
    } else if (c == 's') {
      options.style.scientific = true;
    } else if (c == 'e') {
      options.style.engineering = true;
    } else if (c == 'b') {
      options.batch = true;
    } else {
      return false;
    }
  }
  return !letters.empty();
}

// Options come first; the first other argument names the calculation, and all after it are
// its values, so that "-12" is a value. The batch's file is the argument after -b, unless that
// is an option, or follows "--batch=". Returns the message of a wrong option, or "".
std::string ParseOptions(std::span<const std::string_view> arguments, Options& options) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!options.words.empty() || argument == "-" || !argument.starts_with('-')) {
      options.words.push_back(argument);
    } else if (argument == "--") {
      options.words.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
      break;
    } else if (argument.starts_with("--batch=")) {
      options.batch = true;
      options.batchPath = argument.substr(argument.find('=') + 1);
    } else if (argument == "--help" || argument == "--version") {
      if (options.answer == Answer::None)
        options.answer = argument == "--help" ? Answer::Help : Answer::Version;
    } else {
      const std::string_view letters =
          argument.starts_with("--") ? LettersOf(argument) : argument.substr(1);
      if (!TakeLetters(letters, options)) return "unknown option " + Quoted(argument);
      const bool fileFollows = i + 1 < arguments.size() &&
                               (arguments[i + 1] == "-" || !arguments[i + 1].starts_with('-'));
      if (letters.ends_with('b') && fileFollows) options.batchPath = arguments[++i];
    }
  }
  if (options.style.scientific && options.style.engineering)
    return "-s and -e cannot be used together";
  return {};
}

class CommandLineRun {
 public:
  CommandLineRun(const Options& options, CommandLineStreams& streams)
      : options_(options), streams_(streams), calculation_(options.style) {}

  int Run() {
    if (options_.answer != Answer::None) {
      if (!options_.words.empty())
        return WrongUse("unexpected argument " + Quoted(options_.words[0]));
      streams_.out.Write(options_.answer == Answer::Help ? UsageText() : VersionText());
      return Finished(kNumbers);
    }
    if (options_.batch) {
      if (!options_.words.empty())
        return WrongUse("unexpected argument " + Quoted(options_.words[0]));
      return Finished(RunBatch());
    }
    if (options_.words.empty()) return WrongUse("no calculation given");
    return Finished(RunOne());
  }

  int WrongUse(const std::string& message) {
    Report(message);
    streams_.err.Write(kUsageLine);
    streams_.err.Write("Try 'ixen --help'.\n");
    streams_.err.Flush();
    return kWrongUse;
  }

 private:
  int RunOne() {
    const auto outcome = calculation_.Run(options_.words, results_, message_);
    streams_.out.Write(results_);
    switch (outcome) {
      case CalculationText::Outcome::Numbers:
        return kNumbers;
      case CalculationText::Outcome::WrongUse:
        return WrongUse(message_);
      case CalculationText::Outcome::Fault:
      case CalculationText::Outcome::Unread:
        break;
    }
    Report(message_);
    return kFailed;
  }

  int RunBatch() {
    const auto lines = streams_.openLines(options_.batchPath);
    if (lines == nullptr) {
      Report("cannot open " + Quoted(options_.batchPath) + ": " + std::strerror(errno));
      return kFailed;
    }
    int status = kNumbers;
    std::string_view line;
    for (long number = 1; streams_.out.Error() == 0; ++number) {
      const LineReader::Status read = lines->Next(line);
      if (read == LineReader::Status::End) break;
      if (read == LineReader::Status::Error) {
        Report("cannot read " + BatchName() + ": " + std::strerror(lines->Error()));
        return kFailed;
      }
      if (!RunBatchLine(line, read == LineReader::Status::TooLong, number)) status = kFailed;
    }
    return status;
  }

  // One line of the batch; false when it could not be read or its result is a fault. A line
  // too long is refused unless it is a comment.
  bool RunBatchLine(std::string_view line, bool tooLong, long number) {
    SplitWords(line);
    if (words_.empty() ? !tooLong : words_.front().starts_with('#')) return true;
    results_.clear();
    auto outcome = CalculationText::Outcome::Unread;
    if (tooLong) {
      message_ = "longer than " + std::to_string(LineReader::kLongestLine) + " characters";
    } else {
      outcome = calculation_.Run(words_, results_, message_);
    }
    if (outcome == CalculationText::Outcome::Numbers) {
      streams_.out.Write(results_);
      return true;
    }
    // With --terse each calculation line gives one line, so that the answers line up with
    // the questions: a line that gives no numbers gives its message after the marker.
    if (options_.style.terse) results_ = kFailureMarker + message_ + "\n";
    streams_.out.Write(results_);
    Report(LineMessage(number, message_));
    return false;
  }

  // The words of a line, split as the entry reader splits them.
  void SplitWords(std::string_view line) {
    words_.clear();
    Words words(line);
    for (std::string_view word = words.Next(); !word.empty(); word = words.Next())
      words_.push_back(word);
  }

  std::string BatchName() const {
    return options_.batchPath == "-" ? "standard input" : Quoted(options_.batchPath);
  }

  static std::string LineMessage(long number, const std::string& message) {
    return "line " + std::to_string(number) + ": " + message;
  }

  // A message on standard error, after the results before it.
  void Report(const std::string& message) {
    streams_.out.Flush();
    streams_.err.Write("ixen: " + message + "\n");
    streams_.err.Flush();
  }

  // The status, unless the output could not be written.
  int Finished(int status) {
    if (streams_.out.Flush()) return status;
    Report(std::string("cannot write the output: ") + std::strerror(streams_.out.Error()));
    return kFailed;
  }

  const Options& options_;
  CommandLineStreams& streams_;
  CalculationText calculation_;
  std::vector<std::string_view> words_;
  std::string results_;
  std::string message_;
};

}  // namespace

int RunCommandLine(std::span<const std::string_view> arguments, CommandLineStreams& streams) {
  Options options;
  const std::string wrong = ParseOptions(arguments, options);
  CommandLineRun run(options, streams);
  if (!wrong.empty()) return run.WrongUse(wrong);
  return run.Run();
}

}  // namespace ixen
