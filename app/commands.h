#pragma once

#include "framework/event.h"

namespace ixen {

// The program's commands; cmQuit (1) and cmMenu (3) are the framework's own.
inline constexpr Command cmProgramInfo = 201;
inline constexpr Command cmAuthorInfo = 202;
inline constexpr Command cmOhmsLawHelp = 211;
inline constexpr Command cmVoltageFromIR = 212;
inline constexpr Command cmCurrentFromVR = 213;
inline constexpr Command cmResistanceFromVI = 214;
inline constexpr Command cmPowerLawHelp = 221;
inline constexpr Command cmWattageFromVI = 222;
inline constexpr Command cmVoltageFromPI = 223;
inline constexpr Command cmCurrentFromPV = 224;
inline constexpr Command cmFromPeakToPeak = 231;
inline constexpr Command cmFromRms = 232;
inline constexpr Command cmFromPeak = 233;
inline constexpr Command cmResonanceHelp = 241;
inline constexpr Command cmResonanceFromLC = 242;
inline constexpr Command cmClearOutput = 301;

}  // namespace ixen
