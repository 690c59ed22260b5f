#pragma once

#include "values/calculation.h"

namespace ixen {

// The calculator pages, each a procedure the menus run.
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

// What each page asks for and computes.
extern const Calculation kVoltageFromIR;
extern const Calculation kCurrentFromVR;
extern const Calculation kResistanceFromVI;
extern const Calculation kWattageFromVI;
extern const Calculation kVoltageFromPI;
extern const Calculation kCurrentFromPV;
extern const Calculation kFromPeakToPeak;
extern const Calculation kFromRms;
extern const Calculation kFromPeak;
extern const Calculation kResonanceFromLC;

}  // namespace ixen
