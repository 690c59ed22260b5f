/*
 * Plays cues on the bound console, returning only after the last tone is off.
 */
#include "screen/cues.h"

#include "console/console.h"

namespace ixen {
namespace {

constexpr unsigned kLowHertz = 799;
constexpr unsigned kHighHertz = 999;
constexpr unsigned kToneMs = 50;

void Tone(Console& console, unsigned hertz) {
  console.ToneOn(hertz);
  console.Wait(kToneMs);
  console.ToneOff();
}

}  // namespace

void OneToneCue() {
  Tone(TheConsole(), kLowHertz);
}

void TwoToneCue() {
  Console& console = TheConsole();
  Tone(console, kLowHertz);
  // Puts the second tone's start at 100 ms rather than right at the first one's end.
  console.Wait(kToneMs);
  Tone(console, kHighHertz);
}

}  // namespace ixen
