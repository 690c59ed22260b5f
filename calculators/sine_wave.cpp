#include "calculators/calculator_page.h"
#include "calculators/calculators.h"
#include "calculators/checked_math.h"
#include "calculators/constants.h"
#include "calculators/entry.h"
#include "console/console.h"
#include "screen/cues.h"
#include "screen/page_frame.h"

// The sine-wave conversions: one entry, two results under a results heading.
namespace ixen {
namespace {

struct SineWavePage {
  int colour;
  int underlineColour;
  std::string_view title;
  std::string_view underline;
  std::string_view prompt;
  std::string_view hyphens;
  Checked (*first)(Extended entry);
  std::string_view firstLabel;
  Checked (*second)(Extended entry, const Checked& first);
  std::string_view secondLabel;
  int secondDecimals;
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

constexpr SineWavePage kFromPeakToPeak{
    .colour = kLightBlue,
    .underlineColour = kBlue,
    .title = "                 Finding Rms & Peak from P-P Volts",
    .underline = kUnderline33,
    .prompt = "    Input the Peak to Peak Value of the sinewave:  ",
    .hyphens = kHyphens,
    .first = [](Extended entry) { return Divide(entry, Extended{2}); },
    .firstLabel = kPeakLabel,
    .second = [](Extended, const Checked& peak) { return Multiply(RmsFactor(), peak); },
    .secondLabel = kRmsLabel,
    .secondDecimals = 8,
    .closing = kLongClosing,
};
constexpr SineWavePage kFromRms{
    .colour = kLightGreen,
    .underlineColour = kGreen,
    .title = "                 Finding the Peak & P-P from Rms",
    .underline = "                 ===============================",
    .prompt = "    Input the RMS Voltage for the sinewave:  ",
    .hyphens = "    ---------------",
    .first = [](Extended entry) { return Multiply(entry, kPeakPerRms); },
    .firstLabel = kPeakLabel,
    .second = [](Extended, const Checked& peak) { return Multiply(peak, Extended{2}); },
    .secondLabel = "    The peak to peak voltage is ",
    .secondDecimals = 6,
    .closing = {.emptyLines = 1,
                .colour = kLightBlue,
                .text = "    Menus are now enabled.",
                .finalColour = kLightBlue},
};
constexpr SineWavePage kFromPeak{
    .colour = kLightCyan,
    .underlineColour = kCyan,
    .title = "                 Finding Rms & P-P from Peak Volts",
    .underline = kUnderline33,
    .prompt = "    Input the Peak Value of the sinewave:  ",
    .hyphens = kHyphens,
    .first = [](Extended entry) { return Multiply(entry, Extended{2}); },
    .firstLabel = "    The peak to peak value of the sinewave is ",
    .second = [](Extended entry, const Checked&) { return Multiply(RmsFactor(), entry); },
    .secondLabel = kRmsLabel,
    .secondDecimals = 8,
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
  const Extended entry = PromptForValue(page.prompt);
  const Checked first = page.first(entry);
  console.WriteLine(kResultsHeading);
  console.WriteLine(page.hyphens);
  WriteResultLine(page.firstLabel, first, kFirstDecimals);
  const Checked second = page.second(entry, first);
  WriteResultLine(page.secondLabel, second, page.secondDecimals);
  TwoToneCue();
  WriteClosing(page.closing);
}

}  // namespace

void ConvertFromPeakToPeak() {
  RunSineWavePage(kFromPeakToPeak);
}
void ConvertFromRms() {
  RunSineWavePage(kFromRms);
}
void ConvertFromPeak() {
  RunSineWavePage(kFromPeak);
}

}  // namespace ixen
