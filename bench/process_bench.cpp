// The whole program in a pseudo-terminal beside the floor, a curses program that only draws
// the same screens: start-up time, bytes sent to the terminal, idle CPU and peak memory,
// medians over runs after a warm-up, as a Markdown table on standard output.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/pty_session.h"
#include "bench/scenario.h"

namespace ixen {
namespace {

using std::chrono::milliseconds;

struct Options {
  std::string ixen = "build/ixen";
  std::string floor = "build/bench/ixen_floor";
  std::string frames = "build/bench/frames.bin";
  int runs = 5;
  int warmups = 1;
  milliseconds idle{5000};
  milliseconds quiet{100};
};

struct Program {
  std::string name;
  std::vector<std::string> argv;
  bool floor = false;
};

// The figures of one run.
struct Figures {
  double firstFrameMs = 0;
  double firstFrameBytes = 0;
  std::vector<double> stepBytes;
  std::vector<double> stepMs;
  double idleCpuMs = 0;
  double idleSwitches = 0;
  double idleBytes = 0;
  double peakKb = 0;
};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Ixen gets each step's own input; the floor needs only a byte to draw the next frame.
void RunSteps(PtySession& session, const Program& program, const std::vector<Frame>& frames,
              const Options& options, Figures& figures) {
  const auto& steps = SessionSteps();
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const std::size_t before = session.BytesRead();
    const Clock::time_point sent = Clock::now();
    session.Send(program.floor ? "n" : steps[k].terminalBytes);
    session.WaitForFrame(frames[k + 1], milliseconds(5000));
    figures.stepMs.push_back(MsSince(sent));
    session.Drain(options.quiet);
    figures.stepBytes.push_back(static_cast<double>(session.BytesRead() - before));
  }
}

Figures MeasureOnce(const Program& program, const std::vector<Frame>& frames,
                    const Options& options) {
  Figures figures;
  PtySession session(program.argv, frames[0].width, frames[0].height);
  session.WaitForFrame(frames[0], milliseconds(10000));
  figures.firstFrameMs = MsSince(session.Started());
  session.Drain(options.quiet);
  figures.firstFrameBytes = static_cast<double>(session.BytesRead());

  const long long cpu = session.CpuNs();
  const long long switches = session.ContextSwitches();
  const std::size_t bytes = session.BytesRead();
  session.ReadFor(options.idle);
  figures.idleCpuMs = static_cast<double>(session.CpuNs() - cpu) / 1e6;
  figures.idleSwitches = static_cast<double>(session.ContextSwitches() - switches);
  figures.idleBytes = static_cast<double>(session.BytesRead() - bytes);

  RunSteps(session, program, frames, options, figures);
  figures.peakKb = static_cast<double>(session.Finish().ru_maxrss);
  return figures;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

using Figure = std::function<double(const Figures&)>;

double MedianOf(const std::vector<Figures>& runs, const Figure& figure) {
  std::vector<double> values;
  for (const Figures& run : runs)
    values.push_back(figure(run));
  return Median(values);
}

// A row of the table and its target: Ixen at most `limit` times the floor, or at most
// `limit` itself.
struct Row {
  std::string label;
  Figure figure;
  int decimals = 0;
  enum class Target { None, Ratio, Absolute } target = Target::None;
  double limit = 0;
};

std::vector<Row> Rows() {
  std::vector<Row> rows = {
      {"first frame: time from exec (ms)", [](const Figures& f) { return f.firstFrameMs; }, 2,
       Row::Target::Ratio, 1.5},
      {"first frame: bytes", [](const Figures& f) { return f.firstFrameBytes; }, 0,
       Row::Target::Ratio, 1.2},
  };
  const auto& steps = SessionSteps();
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const bool digit = k + 1 == steps.size();
    rows.push_back({"bytes: " + steps[k].name, [k](const Figures& f) { return f.stepBytes[k]; }, 0,
                    digit ? Row::Target::Absolute : Row::Target::None, 16});
  }
  for (std::size_t k = 0; k < steps.size(); ++k) {
    rows.push_back(
        {"response (ms): " + steps[k].name, [k](const Figures& f) { return f.stepMs[k]; }, 2});
  }
  rows.push_back({"idle: CPU time (ms)", [](const Figures& f) { return f.idleCpuMs; }, 3,
                  Row::Target::Absolute, 0});
  rows.push_back({"idle: wake-ups", [](const Figures& f) { return f.idleSwitches; }, 0,
                  Row::Target::Absolute, 0});
  rows.push_back(
      {"idle: bytes", [](const Figures& f) { return f.idleBytes; }, 0, Row::Target::Absolute, 0});
  rows.push_back({"peak resident memory (KiB)", [](const Figures& f) { return f.peakKb; }, 0,
                  Row::Target::Ratio, 1.3});
  return rows;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void PrintRow(const Row& row, double ixen, double floor) {
  std::string ratio = floor > 0 ? Fixed(ixen / floor, 2) : "-";
  std::string target = "-";
  std::string met = "-";
  if (row.target == Row::Target::Ratio) {
    target = "<= " + Fixed(row.limit, 1) + " x floor";
    met = floor > 0 && ixen <= row.limit * floor ? "yes" : "**no**";
  } else if (row.target == Row::Target::Absolute) {
    target = "<= " + Fixed(row.limit, 0);
    met = ixen <= row.limit ? "yes" : "**no**";
  }
  std::printf("| %s | %s | %s | %s | %s | %s |\n", row.label.c_str(),
              Fixed(ixen, row.decimals).c_str(), Fixed(floor, row.decimals).c_str(), ratio.c_str(),
              target.c_str(), met.c_str());
}

void PrintTable(const std::vector<Figures>& ixen, const std::vector<Figures>& floor,
                const Options& options) {
  std::printf("Medians of %d runs after %d warm-up run(s); idle for %lld ms.\n\n", options.runs,
              options.warmups, static_cast<long long>(options.idle.count()));
  std::printf("| Figure | Ixen | Floor | Ixen / floor | Target | Met |\n");
  std::printf("|---|---:|---:|---:|---|---|\n");
  for (const Row& row : Rows())
    PrintRow(row, MedianOf(ixen, row.figure), MedianOf(floor, row.figure));
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (arg == "--quick") {
      options.runs = 3;
      options.idle = milliseconds(1000);
      options.quiet = milliseconds(50);
      continue;
    }
    if (arg == "--ixen")
      options.ixen = value;
    else if (arg == "--floor")
      options.floor = value;
    else if (arg == "--frames")
      options.frames = value;
    else if (arg == "--runs")
      options.runs = std::max(1, std::atoi(value));
    else if (arg == "--idle-ms")
      options.idle = milliseconds(std::atoi(value));
    else
      throw std::runtime_error("unknown argument " + std::string(arg));
    ++i;
  }
  return options;
}

int Main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  const std::vector<Frame> frames = RecordSessionFrames();
  WriteFrames(options.frames, frames);
  const Program ixen{"Ixen", {options.ixen}};
  const Program floor{"floor", {options.floor, options.frames}, true};
  std::vector<Figures> ixenRuns;
  std::vector<Figures> floorRuns;
  for (int run = 0; run < options.warmups + options.runs; ++run) {
    std::fprintf(stderr, "run %d of %d\n", run + 1, options.warmups + options.runs);
    const Figures i = MeasureOnce(ixen, frames, options);
    const Figures f = MeasureOnce(floor, frames, options);
    if (run < options.warmups) continue;
    ixenRuns.push_back(i);
    floorRuns.push_back(f);
  }
  PrintTable(ixenRuns, floorRuns, options);
  return 0;
}

}  // namespace
}  // namespace ixen

int main(int argc, char** argv) {
  try {
    return ixen::Main(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "process_bench: %s\n", error.what());
    return 1;
  }
}
