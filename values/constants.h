#pragma once

#include "values/extended.h"

namespace ixen {

// The factor from an RMS to a peak voltage: the extended value nearest the decimal 1.414, not
// the square root of two.
inline const Extended kPeakPerRms = 1.414_ext;
// Two pi as the extended value nearest the decimal 6.2831853088, a little above two pi.
inline const Extended kTwoPi = 6.2831853088_ext;

}  // namespace ixen
