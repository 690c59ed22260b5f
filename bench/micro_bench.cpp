// Micro benchmarks of the inner steps: reading and formatting numbers, one calculator page
// and one menu box on the in-memory machine.
#include <benchmark/benchmark.h>

#include <string>

#include "app/formula_app.h"
#include "calculators/calculators.h"
#include "console/console.h"
#include "framework/desktop.h"
#include "tests/support/memory_machine.h"
#include "values/checked_math.h"
#include "values/constants.h"
#include "values/entry_reader.h"
#include "values/fixed_format.h"
#include "values/number_reader_test.h"

namespace ixen {
namespace {

void BM_ReadNumber(benchmark::State& state, std::string word) {
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadNumber(word));
}
BENCHMARK_CAPTURE(BM_ReadNumber, typical, std::string("4.7"));
BENCHMARK_CAPTURE(BM_ReadNumber, typical_exponent, std::string("-2.2e-3"));
BENCHMARK_CAPTURE(BM_ReadNumber, long_digits, std::string(63, '9') + ".");
BENCHMARK_CAPTURE(BM_ReadNumber, long_fraction, "0." + std::string(60, '3') + "e7");
BENCHMARK_CAPTURE(BM_ReadNumber, huge_exponent, std::string("1.7976931348623157e4932"));

void BM_ReadEntry(benchmark::State& state, std::string entry, Quantity asked) {
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadEntry(entry, asked));
}
BENCHMARK_CAPTURE(BM_ReadEntry, plain, std::string("4.7"), Quantity::Resistance);
BENCHMARK_CAPTURE(BM_ReadEntry, rkm_code, std::string("4k7"), Quantity::Resistance);
BENCHMARK_CAPTURE(BM_ReadEntry, prefixed_unit, std::string("470 pF"), Quantity::Capacitance);

void BM_FormatFixed(benchmark::State& state, Extended value) {
  for (auto _ : state)
    benchmark::DoNotOptimize(FormatFixed(value, 19, 6));
}
BENCHMARK_CAPTURE(BM_FormatFixed, typical, 110.0_ext);
BENCHMARK_CAPTURE(BM_FormatFixed, fraction, 0.002127659574468085_ext);
BENCHMARK_CAPTURE(BM_FormatFixed, scientific, 6.02214076e40_ext);
BENCHMARK_CAPTURE(BM_FormatFixed, tiny, 1.5e-4000_ext);

// One whole calculation, entry texts in and result text out: Find Voltage (one product) and
// the resonance (product, root, product, quotient).
void BM_Calculation(benchmark::State& state, bool resonance) {
  const std::string first = resonance ? "100e-6" : "0.5";
  const std::string second = resonance ? "2.2e-9" : "220";
  for (auto _ : state) {
    const Checked left = ReadNumber(first).value;
    const Checked right = ReadNumber(second).value;
    Checked result = Multiply(left, right);
    if (resonance) result = Divide(Extended{1}, Multiply(SquareRoot(result), kTwoPi));
    benchmark::DoNotOptimize(FormatFixed(result.value, 19, resonance ? 8 : 6));
  }
}
BENCHMARK_CAPTURE(BM_Calculation, voltage, false);
BENCHMARK_CAPTURE(BM_Calculation, resonance, true);

// Find Voltage from the first key to its closing line, with a fresh machine each time.
void BM_CalculatorPage(benchmark::State& state) {
  for (auto _ : state) {
    MemoryMachine machine;
    Console console(machine);
    BindConsole(&console);
    machine.PushText("0.5\r220\r");
    SolveVoltageFromIR();
    benchmark::DoNotOptimize(machine.Screen().At(0, 0));
  }
  BindConsole(nullptr);
}
BENCHMARK(BM_CalculatorPage);

// Alt+O opens the Ohms Law box (columns 31 to 51), a click on the desktop closes it, F1 ends the
// run loop.
void BM_MenuOpenClose(benchmark::State& state) {
  MemoryMachine machine;
  Console console(machine);
  BindConsole(&console);
  FormulaApp app(machine);
  for (auto _ : state) {
    machine.PushKey(AltKey('o'));
    machine.PushMouse(MouseEvent::Action::Press, 4, 4);
    machine.PushMouse(MouseEvent::Action::Release, 4, 4);
    machine.PushKey(kKeyF1);
    app.Run();
  }
  if (machine.Screen().At(30, 3).ch != Desktop::kPattern)
    state.SkipWithError("the box did not close");
  BindConsole(nullptr);
}
BENCHMARK(BM_MenuOpenClose);

}  // namespace
}  // namespace ixen

BENCHMARK_MAIN();
