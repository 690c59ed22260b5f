/*
 * Reads and writes the x87 control word, which governs how long double arithmetic rounds. Setting
 * and checking share the same two masks, so they agree on which bits matter.
 */
#include "platform/extended.h"

#include <cstdint>

#if !defined(__x86_64__) && !defined(__i386__)
#error "Ixen needs the x87 extended type of x86 processors"
#endif

namespace ixen {
namespace {

constexpr std::uint16_t kPrecisionMask = 0x0300;  // bits 8-9: 11b is a 64-bit significand
constexpr std::uint16_t kRoundingMask = 0x0C00;   // bits 10-11: 00b is round to nearest

std::uint16_t ControlWord() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

}  // namespace

void SetExtendedPrecision() {
  std::uint16_t word = ControlWord();
  // Only the two fields change, so the exception masks survive: 027Fh becomes 037Fh.
  word = static_cast<std::uint16_t>((word & ~kRoundingMask) | kPrecisionMask);
  asm volatile("fldcw %0" : : "m"(word));
}

bool ExtendedPrecisionInEffect() {
  const std::uint16_t word = ControlWord();
  return (word & kPrecisionMask) == kPrecisionMask && (word & kRoundingMask) == 0;
}

}  // namespace ixen
