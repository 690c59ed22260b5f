/*
 * Holds two pages as constant step arrays and hands each to WritePage, which opens the page and
 * plays the steps in order. Neither array has a Colour step, so both pages stay in the light grey
 * they are opened with.
 */
#include <array>

#include "pages/author_biography.h"
#include "pages/page_writer.h"
#include "pages/pages.h"

namespace ixen {
namespace {

// Three steps share the first screen line: 15 characters, the version in its field of 4, and the
// tail from the question mark on, which ends the line.
constexpr std::array kProgramPage = {
    Text("  What is Ixen "),
    Version(),
    Line("?                                                 "),
    Line(kBlankLine),
    Line("  It is a program by Ardlemy Vrel.  It is designed to be an aid to   "),
    Line("  electronic technicians, electronics students and electrical        "),
    Line("  engineers who need to check their own calculations quickly.        "),
    Line(kBlankLine),
    Line(kBlankLine),
    Line("  What does it do?                                                   "),
    Line(kBlankLine),
    Line("  It frees the user from repetitive calculations for many equations  "),
    Line("  in electronics and related sciences.  This version includes the    "),
    Line("  equations that are listed in the IXEN.DOC file.                    "),
};

// The biography lines are listed by index, so one added to the array must be added here too.
constexpr std::array kAuthorPage = {
    Line("  Who is Ardlemy Vrel?                                               "),
    Line(kBlankLine),
    Line(kAuthorBiography[0]),
    Line(kAuthorBiography[1]),
    Line(kAuthorBiography[2]),
    Line(kAuthorBiography[3]),
    Line(kAuthorBiography[4]),
    Line(kAuthorBiography[5]),
    Line(kAuthorBiography[6]),
    Line(kAuthorBiography[7]),
    Line(kAuthorBiography[8]),
    Text(kAuthorBiography[9]),
};

}  // namespace

void ShowProgramInfo() {
  WritePage(kLightGrey, {kProgramPage});
}

void ShowAuthorInfo() {
  WritePage(kLightGrey, {kAuthorPage});
}

}  // namespace ixen
