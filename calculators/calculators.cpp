#include "calculators/calculators.h"

// The calculators are still to be written; until then their commands change nothing.
namespace ixen {

void SolveVoltageFromIR() {}
void SolveCurrentFromVR() {}
void SolveResistanceFromVI() {}
void SolveWattageFromVI() {}
void SolveVoltageFromPI() {}
void SolveCurrentFromPV() {}
void ConvertFromPeakToPeak() {}
void ConvertFromRms() {}
void ConvertFromPeak() {}
void SolveResonance() {}

}  // namespace ixen
