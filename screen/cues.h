#pragma once

namespace ixen {

// The tone that closes a calculation: 799 Hz for 50 ms.
void OneToneCue();
// Two tones, the second higher: 799 Hz for 50 ms, 50 ms pause, 999 Hz for 50 ms.
void TwoToneCue();

}  // namespace ixen
