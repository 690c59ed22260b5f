#include "values/fixed_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace ixen {
namespace {

constexpr std::size_t kDigits = DigitString::kMostDigits;
constexpr std::uint64_t kSmallestWhole = 100'000'000'000'000'000;  // 10^17
constexpr std::uint64_t kBeyondWhole = 1'000'000'000'000'000'000;  // 10^18
constexpr int kScientificFrom = 36;
constexpr double kLog10Of2 = 0.301029995663981195;

// The last `count` decimal digits of the whole number, into `out`.
void WholeDigits(std::uint64_t whole, std::size_t count, char* out) {
  for (std::size_t i = count; i-- > 0;) {
    out[i] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  }
}

// Cuts the digits after the last decimal and rounds up on the digit string when the first
// digit cut off is 5 or more.
void RoundToDecimals(DigitString& number, int decimals) {
  const int kept = decimals + number.exponent + 1;
  if (kept < 0) {
    number.count = 0;
    return;
  }
  if (static_cast<std::size_t>(kept) >= number.count) return;
  const bool up = number.digits[static_cast<std::size_t>(kept)] >= '5';
  number.count = static_cast<std::size_t>(kept);
  if (!up) return;
  while (number.count > 0 && number.digits[number.count - 1] == '9')
    --number.count;
  if (number.count == 0) {
    number.digits[0] = '1';
    number.count = 1;
    ++number.exponent;
  } else {
    ++number.digits[number.count - 1];
  }
}

// The fixed text of digits already rounded to the decimals.
std::string RoundedFixedText(const DigitString& number, bool negative, int decimals) {
  const int exponent = number.exponent;
  std::size_t next = 0;
  const auto digit = [&] { return next < number.count ? number.digits[next++] : '0'; };
  std::string text = negative ? "-" : "";
  if (exponent < 0) text += '0';
  for (int i = 0; i <= exponent; ++i)
    text += digit();
  if (decimals <= 0) return text;
  text += '.';
  const int zeros = exponent < 0 ? std::min(decimals, -exponent - 1) : 0;
  text.append(static_cast<std::size_t>(zeros), '0');
  for (int i = zeros; i < decimals; ++i)
    text += digit();
  return text;
}

std::string FixedText(DigitString number, bool negative, int decimals) {
  RoundToDecimals(number, decimals);
  return RoundedFixedText(number, negative, decimals);
}

// The scientific form after the sign, which the caller gives: "-", or " " or "" when positive.
std::string ScientificText(const DigitString& number, std::string_view sign) {
  std::string text(sign);
  text += number.digits.front();
  text += '.';
  text += number.Digits().substr(1);
  text += 'E';
  text += number.exponent < 0 ? '-' : '+';
  char exponent[4];
  WholeDigits(static_cast<std::uint64_t>(std::abs(number.exponent)), 4, exponent);
  text.append(exponent, 4);
  return text;
}

bool IsFinite(Extended value) {
  return !value.IsNaN() && !value.IsInfinite();
}

std::string NotFiniteText(Extended value) {
  if (value.IsNaN()) return "NAN";
  return value.SignBit() ? "-INF" : "INF";
}

std::string RightAligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

}  // namespace

DigitString ToDigitString(Extended value) {
  const Extended magnitude = value.Magnitude();
  if (!magnitude.IsNormal()) return {};
  // magnitude * 10^(17 - exponent) as a whole number; the estimate of the exponent is the
  // exponent or one below it.
  const auto scaled = [magnitude](int exponent) {
    return ScaledToWhole(magnitude, static_cast<int>(kDigits) - 1 - exponent);
  };
  int exponent = static_cast<int>(std::floor(magnitude.BinaryExponent() * kLog10Of2));
  std::uint64_t whole = scaled(exponent);
  while (whole >= kBeyondWhole)
    whole = scaled(++exponent);
  while (whole < kSmallestWhole)
    whole = scaled(--exponent);
  DigitString number{.count = kDigits, .exponent = exponent};
  WholeDigits(whole, kDigits, number.digits.data());
  return number;
}

std::string FormatFixed(Extended value, int width, int decimals) {
  const bool negative = value.SignBit();
  if (!IsFinite(value)) return RightAligned(NotFiniteText(value), width);
  const DigitString number = ToDigitString(value);
  if (number.exponent >= kScientificFrom) {
    return RightAligned(ScientificText(number, negative ? "-" : " "), width);
  }
  return RightAligned(FixedText(number, negative, decimals), width);
}

std::optional<EngineeringNumber> FormatEngineering(Extended value, int width, int decimals) {
  if (!IsFinite(value)) return std::nullopt;
  DigitString number = ToDigitString(value);
  if (number.count == 0) return std::nullopt;
  // The power of ten at or below the first digit that is a multiple of 3.
  int prefix = number.exponent - ((number.exponent % 3) + 3) % 3;
  number.exponent -= prefix;
  RoundToDecimals(number, decimals);
  if (number.exponent == 3) {  // rounded up to 1000
    number.exponent = 0;
    prefix += 3;
  }
  if (prefix < kLowestPrefix || prefix > kHighestPrefix) return std::nullopt;
  return EngineeringNumber{RightAligned(RoundedFixedText(number, value.SignBit(), decimals), width),
                           prefix};
}

std::string FormatScientific(Extended value) {
  if (!IsFinite(value)) return NotFiniteText(value);
  DigitString number = ToDigitString(value);
  if (number.count == 0) {
    number.digits.fill('0');
    number.count = kDigits;
  }
  return ScientificText(number, value.SignBit() ? "-" : "");
}

}  // namespace ixen
