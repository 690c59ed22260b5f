#include "pages/pages.h"

// The pages are still to be written; until then their commands change nothing.
namespace ixen {

void ShowProgramInfo() {}
void ShowAuthorInfo() {}
void ShowOhmsLawHelp() {}
void ShowPowerLawHelp() {}
void ShowResonanceHelp() {}

}  // namespace ixen
