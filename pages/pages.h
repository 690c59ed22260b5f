/*
 * Declares the functions that show the pages, one for each.
 */
#pragma once

namespace ixen {

void ShowProgramInfo();
void ShowAuthorInfo();
void ShowOhmsLawHelp();
void ShowPowerLawHelp();
void ShowResonanceHelp();

}  // namespace ixen
