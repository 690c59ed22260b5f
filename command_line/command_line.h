#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/text_streams.h"

namespace ixen {

// Where the command line writes and reads.
struct CommandLineStreams {
  BufferedOutput& out;
  BufferedOutput& err;
  // The lines of a batch: of the file, or of standard input for "-"; nullptr with errno set
  // when the file cannot be opened.
  std::function<std::unique_ptr<LineReader>(std::string_view path)> openLines;
};

// Every start that is not the full-screen calculator's (app/program.h), without the terminal:
// --help, --version, one calculation, or a batch of them. Returns the exit status: 0 when every
// calculation gave numbers; 1 when a value could not be read, a result is a fault or a line or the
// output could not be read or written; 2 for a wrong use, with the usage line.
int RunCommandLine(std::span<const std::string_view> arguments, CommandLineStreams& streams);

}  // namespace ixen
