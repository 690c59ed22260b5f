#include "calculators/calculator_page.h"
#include "calculators/calculators.h"
#include "console/console.h"
#include "screen/cues.h"
#include "screen/page_frame.h"
#include "values/checked_math.h"
#include "values/constants.h"

// The sine-wave conversions: one entry, two results under a results heading.
namespace ixen {
namespace {

struct SineWavePage {
  int colour;
  int underlineColour;
  std::string_view title;
  std::string_view underline;
  std::string_view hyphens;
  const Calculation& calculation;
  Closing closing;
};

constexpr std::string_view kResultsHeading = "    The results are:";
constexpr int kFirstDecimals = 6;

constexpr std::string_view kUnderline33 = "                 =================================";
constexpr std::string_view kHyphens = "    --------------- ";
constexpr std::string_view kPeakLabel = "    The peak value of the sinewave is ";
constexpr std::string_view kRmsLabel = "    The RMS value of the sinewave is ";

// The square root of two, rounded, then halved; formed anew for each use.
Extended RmsFactor() {
  const Extended root = Sqrt(Extended{2});
  return root / Extended{2};
}

// One entry, two result lines: the first from the entry, the second from the entry and the
// first result.
constexpr Calculation SineWaveCalculation(std::string_view prompt, ResultRule first,
                                          ResultRule second) {
  return {.inputs = {Input{prompt, Quantity::Voltage}},
          .inputCount = 1,
          .rules = {first, second},
          .ruleCount = 2};
}

}  // namespace

constexpr Calculation kFromPeakToPeak = SineWaveCalculation(
    "    Input the Peak to Peak Value of the sinewave:  ",
    {kPeakLabel,
     [](auto entries, const Checked&) { return Divide(entries[0], Extended{2}); },
     kFirstDecimals,
     {}},
    {kRmsLabel, [](auto, const Checked& peak) { return Multiply(RmsFactor(), peak); }, 8, {}});
constexpr Calculation kFromRms = SineWaveCalculation(
    "    Input the RMS Voltage for the sinewave:  ",
    {kPeakLabel,
     [](auto entries, const Checked&) { return Multiply(entries[0], kPeakPerRms); },
     kFirstDecimals,
     {}},
    {"    The peak to peak voltage is ",
     [](auto, const Checked& peak) { return Multiply(peak, Extended{2}); },
     6,
     {}});
constexpr Calculation kFromPeak = SineWaveCalculation(
    "    Input the Peak Value of the sinewave:  ",
    {"    The peak to peak value of the sinewave is ",
     [](auto entries, const Checked&) { return Multiply(entries[0], Extended{2}); },
     kFirstDecimals,
     {}},
    {kRmsLabel,
     [](auto entries, const Checked&) { return Multiply(RmsFactor(), entries[0]); },
     8,
     {}});

namespace {

constexpr SineWavePage kFromPeakToPeakPage{
    .colour = kLightBlue,
    .underlineColour = kBlue,
    .title = "                 Finding Rms & Peak from P-P Volts",
    .underline = kUnderline33,
    .hyphens = kHyphens,
    .calculation = kFromPeakToPeak,
    .closing = kLongClosing,
};
constexpr SineWavePage kFromRmsPage{
    .colour = kLightGreen,
    .underlineColour = kGreen,
    .title = "                 Finding the Peak & P-P from Rms",
    .underline = "                 ===============================",
    .hyphens = "    ---------------",
    .calculation = kFromRms,
    .closing = {.emptyLines = 1,
                .colour = kLightBlue,
                .text = "    Menus are now enabled.",
                .finalColour = kLightBlue},
};
constexpr SineWavePage kFromPeakPage{
    .colour = kLightCyan,
    .underlineColour = kCyan,
    .title = "                 Finding Rms & P-P from Peak Volts",
    .underline = kUnderline33,
    .hyphens = kHyphens,
    .calculation = kFromPeak,
    .closing = kLongClosing,
};

void RunSineWavePage(const SineWavePage& page) {
  Console& console = TheConsole();
  OpenPage(page.colour);
  console.WriteLine(page.title);
  console.SetForeground(page.underlineColour);
  console.WriteLine(page.underline);
  console.WriteLine();
  WriteEntryNote(kEntryNote);
  const Results results = PromptAndCompute(page.calculation);
  console.WriteLine(kResultsHeading);
  console.WriteLine(page.hyphens);
  WriteResults(results);
  TwoToneCue();
  WriteClosing(page.closing);
}

}  // namespace

void ConvertFromPeakToPeak() {
  RunSineWavePage(kFromPeakToPeakPage);
}
void ConvertFromRms() {
  RunSineWavePage(kFromRmsPage);
}
void ConvertFromPeak() {
  RunSineWavePage(kFromPeakPage);
}

}  // namespace ixen
