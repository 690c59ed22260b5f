// The whole program in a pseudo-terminal beside the floor, a curses program that only draws
// the same screens: start-up time, bytes sent to the terminal, idle CPU and peak memory,
// medians over runs after a warm-up, as a Markdown table on standard output.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/pty_session.h"
#include "bench/scenario.h"

namespace ixen {
namespace {

using std::chrono::milliseconds;

// The default paths are relative to the working directory.
struct Options {
  std::string ixen = "build/ixen";
  std::string floor = "build/bench/ixen_floor";
  std::string frames = "build/bench/frames.bin";
  int runs = 5;
  int warmups = 1;
  // How long a program is left without input while its CPU time, wake-ups and output are counted.
  milliseconds idle{5000};
  // The time given to Drain after a frame has appeared, so that late output still counts for the
  // step that caused it.
  milliseconds quiet{100};
  // Where to write, when given, what each program sent in its last run, step by step.
  std::string trace;
};

struct Program {
  std::string name;
  std::vector<std::string> argv;
  // Chooses the input in RunSteps.
  bool floor = false;
};

// The figures of one run.
struct Figures {
  // Counts are kept as double like the times, so that one median function serves every figure.
  double firstFrameMs = 0;
  double firstFrameBytes = 0;
  // One entry per session step in this and the next list, in the order of SessionSteps().
  std::vector<double> stepBytes;
  std::vector<double> stepMs;
  double idleCpuMs = 0;
  double idleSwitches = 0;
  double idleBytes = 0;
  double peakKb = 0;
  // What the program sent. The byte counts above cut it into the sections of the trace.
  std::string output;
};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Ixen gets each step's own input; the floor needs only a byte to draw the next frame.
void RunSteps(PtySession& session, const Program& program, const std::vector<Frame>& frames,
              const Options& options, Figures& figures) {
  const auto& steps = SessionSteps();
  // Frame 0 is the opening screen, so step k has to lead to frame k + 1, and frames needs one
  // entry more than steps.
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const std::size_t before = session.BytesRead();
    const Clock::time_point sent = Clock::now();
    session.Send(program.floor ? "n" : steps[k].terminalBytes);
    session.WaitForFrame(frames[k + 1], milliseconds(5000));
    // The time is taken before the drain, so the quiet wait is not part of the response; the bytes
    // are counted after it.
    figures.stepMs.push_back(MsSince(sent));
    session.Drain(options.quiet);
    figures.stepBytes.push_back(static_cast<double>(session.BytesRead() - before));
  }
}

Figures MeasureOnce(const Program& program, const std::vector<Frame>& frames,
                    const Options& options) {
  // A run goes through three phases: start-up, idle, then the steps. Idle time is measured on the
  // opening screen, before any input is sent.
  Figures figures;
  PtySession session(program.argv, frames[0].width, frames[0].height);
  session.WaitForFrame(frames[0], milliseconds(10000));
  figures.firstFrameMs = MsSince(session.Started());
  // Without this drain, the tail of the start-up output would be charged to the idle phase.
  session.Drain(options.quiet);
  figures.firstFrameBytes = static_cast<double>(session.BytesRead());

  // The counters run from the start of the process, so their values here are subtracted after the
  // idle wait.
  const long long cpu = session.CpuNs();
  const long long switches = session.ContextSwitches();
  const std::size_t bytes = session.BytesRead();
  session.ReadFor(options.idle);
  // Nanoseconds to milliseconds: 2,500,000 ns become 2.5 ms.
  figures.idleCpuMs = static_cast<double>(session.CpuNs() - cpu) / 1e6;
  figures.idleSwitches = static_cast<double>(session.ContextSwitches() - switches);
  figures.idleBytes = static_cast<double>(session.BytesRead() - bytes);

  RunSteps(session, program, frames, options, figures);
  // Linux gives ru_maxrss in KiB, the unit named in the table.
  figures.peakKb = static_cast<double>(session.Finish().ru_maxrss);
  figures.output = session.Output();
  return figures;
}

Figures Measure(const Program& program, const std::vector<Frame>& frames, const Options& options) {
  try {
    return MeasureOnce(program, frames, options);
  } catch (const std::runtime_error& error) {
    // Both programs go through the same code, so the name tells which one failed.
    throw std::runtime_error(program.name + ": " + error.what());
  }
}

// The bytes with escape and control characters made visible, one sequence a line.
std::string Visible(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    if (c == '\033') {
      text += "\n\\e";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // The cast keeps bytes from 0x80 up, which are negative where char is signed, out of this
      // branch. Adding '@' (0x40) gives caret notation: a carriage return, 0x0D, becomes ^M.
      text += '^';
      text += static_cast<char>(c + '@');
    } else {
      text += c;
    }
  }
  return text;
}

void WriteTrace(const std::string& path, const Figures& figures) {
  std::ofstream out(path);
  // Each section starts where the one before it ended, so sections must be written in the order
  // the bytes came. After a first frame of 3000 bytes and a silent idle phase, a step of 200 bytes
  // covers offsets 3000 to 3199.
  std::size_t at = 0;
  const auto section = [&](const std::string& name, double bytes) {
    const auto count = static_cast<std::size_t>(bytes);
    out << "=== " << name << ": " << count
        << " bytes ===" << Visible(figures.output.substr(at, count)) << "\n";
    at += count;
  };
  section("first frame", figures.firstFrameBytes);
  section("idle", figures.idleBytes);
  for (std::size_t k = 0; k < SessionSteps().size(); ++k)
    section(SessionSteps()[k].name, figures.stepBytes[k]);
}

// Takes a copy because it sorts, and needs at least one value. The values 4, 1, 3 give 3; with a 2
// added they give 2.5.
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
  // Has no effect when the target is None.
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
    // The last step types the digit. Only its byte count has a target; the 16 stored in the other
    // rows is not used.
    const bool digit = k + 1 == steps.size();
    // The lambda is called after the loop has ended, so it captures k by value.
    rows.push_back({"bytes: " + steps[k].name, [k](const Figures& f) { return f.stepBytes[k]; }, 0,
                    digit ? Row::Target::Absolute : Row::Target::None, 16});
  }
  for (std::size_t k = 0; k < steps.size(); ++k) {
    rows.push_back(
        {"response (ms): " + steps[k].name, [k](const Figures& f) { return f.stepMs[k]; }, 2});
  }
  // The idle limits of 0 are met only by a median of exactly 0; the floor's value is shown but
  // does not enter the verdict.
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
  // A floor of 0 gives no ratio, and a ratio target then counts as not met.
  std::string ratio = floor > 0 ? Fixed(ixen / floor, 2) : "-";
  std::string target = "-";
  std::string met = "-";
  if (row.target == Row::Target::Ratio) {
    target = "<= " + Fixed(row.limit, 1) + " x floor";
    // With a limit of 1.5 and a floor of 20 ms, Ixen may take up to 30 ms.
    met = floor > 0 && ixen <= row.limit * floor ? "yes" : "**no**";
  } else if (row.target == Row::Target::Absolute) {
    target = "<= " + Fixed(row.limit, 0);
    // Compares the unrounded value, so 0.0004 ms prints as 0.000 and still misses a limit of 0.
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
  // Each median is taken on its own, so the figures in the table may come from different runs. The
  // ratio is that of the two medians.
  for (const Row& row : Rows())
    PrintRow(row, MedianOf(ixen, row.figure), MedianOf(floor, row.figure));
}

using Setter = std::function<void(Options&, const char*)>;

// The options that take a value.
const std::map<std::string_view, Setter>& Setters() {
  // Built once, on the first call. --runs is raised to at least 1 because the medians and the
  // trace need a run; atoi gives 0 for text that is no number, so such a value means one run.
  static const std::map<std::string_view, Setter> setters = {
      {"--ixen", [](Options& o, const char* v) { o.ixen = v; }},
      {"--floor", [](Options& o, const char* v) { o.floor = v; }},
      {"--frames", [](Options& o, const char* v) { o.frames = v; }},
      {"--trace", [](Options& o, const char* v) { o.trace = v; }},
      {"--runs", [](Options& o, const char* v) { o.runs = std::max(1, std::atoi(v)); }},
      {"--idle-ms", [](Options& o, const char* v) { o.idle = milliseconds(std::atoi(v)); }},
  };
  return setters;
}

// --quick: a few runs and a short idle time, for the test suite.
Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Arguments apply from left to right: "--quick --runs 9" makes 9 runs, "--runs 9 --quick"
    // makes 3.
    if (arg == "--quick") {
      options.runs = 3;
      options.idle = milliseconds(1000);
      options.quiet = milliseconds(50);
    } else if (const auto setter = Setters().find(arg); setter != Setters().end() && i + 1 < argc) {
      // The increment steps over the value, so the loop does not take it for an option.
      setter->second(options, argv[++i]);
    } else {
      throw std::runtime_error("unknown argument or no value: " + std::string(arg));
    }
  }
  return options;
}

int Main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  const std::vector<Frame> frames = RecordSessionFrames();
  // The file must exist before the floor starts, because the floor reads its screens from it.
  WriteFrames(options.frames, frames);
  const Program ixen{"Ixen", {options.ixen}};
  const Program floor{"floor", {options.floor, options.frames}, true};
  std::vector<Figures> ixenRuns;
  std::vector<Figures> floorRuns;
  // The two programs take turns within each run, so a slow change in the machine's load touches
  // both.
  for (int run = 0; run < options.warmups + options.runs; ++run) {
    // Progress goes to standard error, so standard output holds only the report.
    std::fprintf(stderr, "run %d of %d\n", run + 1, options.warmups + options.runs);
    const Figures i = Measure(ixen, frames, options);
    const Figures f = Measure(floor, frames, options);
    // Warm-ups are measured in full and then dropped: with the defaults, run 0 is dropped and runs
    // 1 to 5 are kept.
    if (run < options.warmups) continue;
    ixenRuns.push_back(i);
    floorRuns.push_back(f);
  }
  if (!options.trace.empty()) {
    WriteTrace(options.trace + ".ixen.txt", ixenRuns.back());
    WriteTrace(options.trace + ".floor.txt", floorRuns.back());
  }
  PrintTable(ixenRuns, floorRuns, options);
  // A missed target shows in the table but does not change the exit status.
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
