#pragma once

#include <span>

#include "calculators/calculator_page.h"

namespace ixen {

// The calculator pages, each as a procedure of its own.
void SolveVoltageFromIR();
void SolveCurrentFromVR();
void SolveResistanceFromVI();
void SolveWattageFromVI();
void SolveVoltageFromPI();
void SolveCurrentFromPV();
void ConvertFromPeakToPeak();
void ConvertFromRms();
void ConvertFromPeak();
void SolveResonance();

// Each calculator's description: its page and what it computes.
extern const Calculator kVoltageFromIR;
extern const Calculator kCurrentFromVR;
extern const Calculator kResistanceFromVI;
extern const Calculator kWattageFromVI;
extern const Calculator kVoltageFromPI;
extern const Calculator kCurrentFromPV;
extern const Calculator kFromPeakToPeak;
extern const Calculator kFromRms;
extern const Calculator kFromPeak;
extern const Calculator kResonanceFromLC;

// Each family's descriptions, in menu order: every calculator of the command table is in one
// family, and the family's test wants a case for each of its descriptions. Only tests read
// them; each list stays beside its descriptions so that a new one is listed where it is added.
std::span<const Calculator* const> OhmsLawCalculators();
std::span<const Calculator* const> PowerLawCalculators();
std::span<const Calculator* const> SineWaveCalculators();
std::span<const Calculator* const> ResonanceCalculators();

}  // namespace ixen
