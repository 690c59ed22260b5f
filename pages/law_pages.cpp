/*
 * Builds three help pages from constant steps. The two law pages go through WriteLawPage, which
 * strings together the law, a shared explanation and a signature; the resonance page is a single
 * array with its own colour changes. A Colour step holds until the next one, even across parts, so
 * the order of the steps decides the colour of the lines after them.
 */
#include <array>

#include "pages/page_writer.h"
#include "pages/pages.h"

namespace ixen {
namespace {

// The asterisk explanation and the signature are the same on the Ohm's law and power law
// pages; only their colours differ.
constexpr std::string_view kAsteriskQuestion =
    "  What is the * in the previous equation?                            ";
constexpr std::string_view kAsteriskAnswer1 =
    "  The asterisk, *,  is the computer programmers symbol which means   ";
constexpr std::string_view kAsteriskAnswer2 =
    "  to perform multiplication.  It is used here with that same meaning.";
constexpr std::string_view kSignature =
    "            Ardlemy Vrel                    10 October 1991          ";

// Without a Colour step of its own, this block takes the colour the law before it has set, its
// dash lines included: light blue after kOhmsLaw, yellow after kPowerLaw.
constexpr std::array kAsteriskExplanation = {
    Line(kDashLine),        Line(kAsteriskQuestion), Line(kBlankLine),
    Line(kAsteriskAnswer1), Line(kAsteriskAnswer2),  Line(kDashLine),
};

// The dash line stands before the Colour step and so keeps the light grey the page opens in. No
// dash line closes the array, because kAsteriskExplanation begins with one.
constexpr std::array kOhmsLaw = {
    Line(kDashLine),
    Colour(kLightBlue),
    Line("  What is the Ohms Law?                                              "),
    Line(kBlankLine),
    Line("  Ohms Law states that Voltage is equal to the product of the current"),
    Line("  and the resistance.  The mathematical expression is V=I*R  where   "),
    Line("  V is the voltage, I is the current, and R is the resistance.       "),
};

constexpr std::array kPowerLaw = {
    Line(kDashLine),
    Colour(kYellow),
    Line("  What is the Power Law?                                             "),
    Line(kBlankLine),
    Line("  The power law states that power is equal to the product of voltage "),
    Line("  and current.  The mathematical expression is P=V*I  where P is     "),
    Line("  power in watts, V is voltage in volts,  and I is current in amps.  "),
};

// Returns to light grey before each later dash line, so the rules stay grey between the coloured
// texts.
constexpr std::array kResonancePage = {
    Line(kDashLine),
    Colour(kLightBlue),
    Line("  What is the resonant frequency?                                    "),
    Line(kBlankLine),
    Line("  It is the frequency, at which, the reactance of the inductive (L)  "),
    Line("  and capacitive (C) components are equal to each other in magitude. "),
    Colour(kLightGrey),
    Line(kDashLine),
    Colour(kLightBlue),
    Line("  What is that in plain terms?                                       "),
    Line(kBlankLine),
    Line("  This is the frequency at which a tuned circuit amplifier would     "),
    Line("  produce its maximum output.  Also, it could be the frequency of    "),
    Line("  maximum rejection by a passive filter circuit.                     "),
    Colour(kLightGrey),
    Line(kDashLine),
    Colour(kYellow),
    Line("  These are Ardlemy Vrel's definitions.    10 October 1991          "),
};

// The law, the asterisk explanation, then the signature in its colour.
void WriteLawPage(std::span<const PageStep> law, int signatureColour) {
  // Built on each call because the colour varies. The array must live until WritePage returns,
  // since only a span of it is passed.
  const std::array signature = {Colour(signatureColour), Line(kSignature)};
  WritePage(kLightGrey, {law, kAsteriskExplanation, signature});
}

}  // namespace

void ShowOhmsLawHelp() {
  WriteLawPage(kOhmsLaw, kYellow);
}

void ShowPowerLawHelp() {
  WriteLawPage(kPowerLaw, kBrown);
}

void ShowResonanceHelp() {
  WritePage(kLightGrey, {kResonancePage});
}

}  // namespace ixen
