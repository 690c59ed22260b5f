/*
 * Types one voltage into each sine-wave calculator on an in-memory screen and checks the whole
 * outcome: rows, colours, cursor, tones and the colours left behind. A Case pairs an entry and its
 * two results with a SineWaveTexts, which names the calculator and spells out its page.
 * SineWavePage turns these into expected rows, and PageCheck runs the calculator and compares. A
 * last test makes sure that no calculator of the family lacks a case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/page_check_test.h"

namespace ixen {
namespace {

using Tone = MemoryMachine::Tone;

// The description of a page and the texts the page must show.
struct SineWaveTexts {
  // Must stay a reference: ExpectACaseForEach finds a calculator's cases by comparing addresses,
  // and a copy would match none.
  const Calculator& description;
  int colour;
  int underlineColour;
  std::string title;
  std::string underline;
  std::string prompt;
  // The row under the results heading, with its trailing blank where the page writes one.
  std::string hyphens;
  std::string firstLabel;
  std::string secondLabel;
  // Rows after the results: the closing line's text and colour, the empty lines before it
  // and the foreground left behind.
  std::string closing;
  int closingColour;
  // Also the number of rows between the cursor and the closing line when the first tone begins.
  int emptyLines;
  int finalColour;
};

const std::string kLongClosing = "    Menus are now enabled.  Please continue or exit.";
const std::string kUnderline33 = "                 =================================";
// The blank at the end is written in grey over a cell cleared with a magenta attribute, so the row
// check tells it from an unwritten one. The Rms page has no such blank and spells its own row.
const std::string kHyphens = "    --------------- ";
const std::string kPeakLabel = "    The peak value of the sinewave is ";
const std::string kRmsLabel = "    The RMS value of the sinewave is ";

const SineWaveTexts kFromPeakToPeakPage{kFromPeakToPeak,
                                        kLightBlue,
                                        kBlue,
                                        "                 Finding Rms & Peak from P-P Volts",
                                        kUnderline33,
                                        "    Input the Peak to Peak Value of the sinewave:  ",
                                        kHyphens,
                                        kPeakLabel,
                                        kRmsLabel,
                                        kLongClosing,
                                        kYellow,
                                        3,
                                        kGrey};
// The page that differs most: one empty line before a shorter, light blue closing, and that colour
// stays as the foreground instead of grey.
const SineWaveTexts kFromRmsPage{kFromRms,
                                 kLightGreen,
                                 kGreen,
                                 "                 Finding the Peak & P-P from Rms",
                                 "                 ===============================",
                                 "    Input the RMS Voltage for the sinewave:  ",
                                 "    ---------------",
                                 kPeakLabel,
                                 "    The peak to peak voltage is ",
                                 "    Menus are now enabled.",
                                 kLightBlue,
                                 1,
                                 kLightBlue};
const SineWaveTexts kFromPeakPage{
    kFromPeak,    kLightCyan,
    kCyan,        "                 Finding Rms & P-P from Peak Volts",
    kUnderline33, "    Input the Peak Value of the sinewave:  ",
    kHyphens,     "    The peak to peak value of the sinewave is ",
    kRmsLabel,    kLongClosing,
    kYellow,      3,
    kGrey};

// Lists the rows from the top of the output area, starting with the page frame's empty one. Twelve
// rows are fixed; with three empty lines and the closing that makes 16, which fills the area, so
// ending the closing line scrolls it by one. The Rms page has 14 rows and does not scroll.
std::vector<Line> SineWavePage(const SineWaveTexts& page, const std::string& entry,
                               const Line& first, const Line& second) {
  std::vector<Line> lines = {
      {},
      {{page.title, page.colour}},
      {{page.underline, page.underlineColour}},
      {},
      {{"            Note:  Menus are disabled during data entry.", kYellow}},
      {},
      {{page.prompt + entry, kGrey}},
      {},
      {{"    The results are:", kGrey}},
      {{page.hyphens, kGrey}},
      first,
      second};
  // Growing the vector appends rows without segments, which stand for empty lines. This has to
  // come before the closing row is added.
  lines.resize(lines.size() + page.emptyLines);
  lines.push_back({{page.closing, page.closingColour}});
  return lines;
}

// An entry and the two results its page must write.
struct Case {
  const SineWaveTexts& page;
  std::string entry;
  std::string first;
  std::string second;
};

// Every calculator of the family, with signs, zero and an entry wider than the field.
const std::vector<Case> kCases = {
    {kFromRmsPage, "1", "1.414000", "2.828000"},
    {kFromRmsPage, "120", "169.680000", "339.360000"},
    {kFromRmsPage, "-1", "-1.414000", "-2.828000"},
    {kFromPeakToPeakPage, "2", "1.000000", "0.70710678"},
    {kFromPeakToPeakPage, "339.4", "169.700000", "119.99602077"},
    {kFromPeakToPeakPage, "-2", "-1.000000", "-0.70710678"},
    {kFromPeakToPeakPage, "0", "0.000000", "0.00000000"},
    // Wider than the field; eighteen digits show the factor in extended precision.
    {kFromPeakToPeakPage, "2e17", "100000000000000000.000000", "70710678118654752.40000000"},
    {kFromPeakPage, "10", "20.000000", "7.07106781"},
    {kFromPeakPage, "2", "4.000000", "1.41421356"},
    // 1.414 is not the square root of two: the way back does not give 1.
    {kFromPeakPage, "1.414", "2.828000", "0.99984899"},
    {kFromPeakPage, "-0", "-0.000000", "-0.00000000"},
};

TEST(SineWaveTest, WritesBothResultsAndClosesThePageInItsColours) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.page.title + " " + c.entry);
    // A fresh check for each case refills the screen with markers and binds a new console, so
    // nothing written by the previous case can hide a missing row.
    PageCheck check;
    // The carriage return ends the entry. Run also fails if a typed key is left unread.
    check.Run(c.page.description, c.entry + "\r");
    // Field pads to 19 columns: 1.000000 gets eleven blanks in front. The 25 characters of
    // 100000000000000000.000000 get none and push past the field without being cut.
    const Line first = {{c.page.firstLabel + Field(c.first), kGrey}};
    const Line second = {{c.page.secondLabel + Field(c.second), kGrey}};
    // 231 and 233 scroll by one row as the closing line ends, which is yellow then.
    check.ExpectPage(SineWavePage(c.page, c.entry, first, second), kYellow, c.page.emptyLines);
    EXPECT_EQ(check.TheConsole().Attribute(), c.page.finalColour);
    // PageColour lives outside the console, so the page check does not cover it; it must still
    // hold the title's colour after the run.
    EXPECT_EQ(PageColour, c.page.colour);
    // The full list is compared, so an extra, missing or reordered tone fails. The resonance page
    // expects only the first two of these entries.
    EXPECT_EQ(check.Machine().Tones(),
              (std::vector<Tone>{{0, 799}, {50, 0}, {100, 999}, {150, 0}}));
  }
}

TEST(SineWaveTest, EveryCalculatorOfTheFamilyHasACase) {
  ExpectACaseForEach(SineWaveCalculators(), kCases);
}

}  // namespace
}  // namespace ixen
