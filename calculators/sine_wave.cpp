#include "calculators/calculator_page.h"
#include "calculators/calculators.h"
#include "screen/cues.h"
#include "values/checked_math.h"
#include "values/constants.h"

// The sine-wave conversions: one voltage in, two voltages out under a results heading.
namespace ixen {
namespace {

constexpr std::string_view kUnderline33 = "                 =================================";
constexpr std::string_view kPeakLabel = "    The peak value of the sinewave is ";
constexpr std::string_view kRmsLabel = "    The RMS value of the sinewave is ";
constexpr std::string_view kResultsHeading = "    The results are:";
// The heading over the results, underlined with hyphens: the Rms page's are one shorter.
constexpr std::string_view kHeading[] = {kResultsHeading, "    --------------- "};
constexpr std::string_view kRmsHeading[] = {kResultsHeading, "    ---------------"};

// The square root of two, rounded, then halved; formed anew for each use.
Extended RmsFactor() {
  // The root is about 1.41421356, which makes the factor about 0.70710678.
  const Extended root = Sqrt(Extended{2});
  return root / Extended{2};
}

// A result line in volts, whose unit the page does not write.
constexpr ResultRule Volts(std::string_view label, std::string_view equation,
                           decltype(ResultRule::formula) formula, int decimals) {
  return {label, equation, formula, decimals, Quantity::Voltage, false};
}

// One sine-wave page: its colours, title and underline, its prompt with the kind of voltage it
// asks for, the lines before its two results (the first from the entry, the second from the
// entry and the first) and its closing.
struct SineWave {
  int colour;
  int underlineColour;
  std::string_view title;
  std::string_view underline;
  std::string_view prompt;
  WaveKind kind;
  std::span<const std::string_view> beforeResults;
  ResultRule first;
  ResultRule second;
  Closing closing;
};

constexpr Calculator Page(const SineWave& page) {
  return {
      .colour = page.colour,
      .title = page.title,
      .underlineColour = page.underlineColour,
      .underline = page.underline,
      .emptyLinesAfterUnderline = 1,
      .note = kEntryNote,
      .calculation = {.inputs = {Input{page.prompt, Quantity::Voltage, page.kind}},
                      .inputCount = 1,
                      .rules = {page.first, page.second},
                      .ruleCount = 2},
      .beforeResults = page.beforeResults,
      .afterResults = {},
      .cue = TwoToneCue,
      .closing = page.closing,
  };
}

}  // namespace

constexpr Calculator kFromPeakToPeak = Page({
    .colour = kLightBlue,
    .underlineColour = kBlue,
    .title = "                 Finding Rms & Peak from P-P Volts",
    .underline = kUnderline33,
    .prompt = "    Input the Peak to Peak Value of the sinewave:  ",
    .kind = WaveKind::PeakToPeak,
    .beforeResults = kHeading,
    .first = Volts(
        kPeakLabel, "peak = p-p / 2",
        [](auto entries, const Checked&) { return Divide(entries[0], Extended{2}); }, 6),
    .second = Volts(
        kRmsLabel, "RMS = (sqrt(2) / 2) x peak",
        [](auto, const Checked& peak) { return Multiply(RmsFactor(), peak); }, 8),
    .closing = kLongClosing,
});
constexpr Calculator kFromRms = Page({
    .colour = kLightGreen,
    .underlineColour = kGreen,
    .title = "                 Finding the Peak & P-P from Rms",
    .underline = "                 ===============================",
    .prompt = "    Input the RMS Voltage for the sinewave:  ",
    .kind = WaveKind::Rms,
    .beforeResults = kRmsHeading,
    .first = Volts(
        kPeakLabel, "peak = RMS x 1.414",
        [](auto entries, const Checked&) { return Multiply(entries[0], kPeakPerRms); }, 6),
    .second = Volts(
        "    The peak to peak voltage is ", "p-p = peak x 2",
        [](auto, const Checked& peak) { return Multiply(peak, Extended{2}); }, 6),
    .closing = {.emptyLines = 1,
                .colour = kLightBlue,
                .text = "    Menus are now enabled.",
                .finalColour = kLightBlue},
});
constexpr Calculator kFromPeak = Page({
    .colour = kLightCyan,
    .underlineColour = kCyan,
    .title = "                 Finding Rms & P-P from Peak Volts",
    .underline = kUnderline33,
    .prompt = "    Input the Peak Value of the sinewave:  ",
    .kind = WaveKind::Peak,
    .beforeResults = kHeading,
    .first = Volts(
        "    The peak to peak value of the sinewave is ", "p-p = peak x 2",
        [](auto entries, const Checked&) { return Multiply(entries[0], Extended{2}); }, 6),
    .second = Volts(
        kRmsLabel, "RMS = (sqrt(2) / 2) x peak",
        [](auto entries, const Checked&) { return Multiply(RmsFactor(), entries[0]); }, 8),
    .closing = kLongClosing,
});

void ConvertFromPeakToPeak() {
  RunCalculator(kFromPeakToPeak);
}
void ConvertFromRms() {
  RunCalculator(kFromRms);
}
void ConvertFromPeak() {
  RunCalculator(kFromPeak);
}

}  // namespace ixen
