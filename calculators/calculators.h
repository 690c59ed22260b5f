#pragma once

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

}  // namespace ixen
