#pragma once

namespace ixen {

// The factor from an RMS to a peak voltage: the extended value nearest the decimal 1.414, not
// the square root of two.
inline constexpr long double kPeakPerRms = 1.414L;
// Two pi as the extended value nearest the decimal 6.2831853088, a little above two pi.
inline constexpr long double kTwoPi = 6.2831853088L;

}  // namespace ixen
