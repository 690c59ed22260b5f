#include "calculators/number_reader.h"

#include <algorithm>
#include <cstdlib>

namespace ixen {
namespace {

// Exponent digits stop counting here, far outside the entry range and far from overflow.
constexpr int kExponentCap = 1'000'000;
// The largest power of ten one scaling step uses.
constexpr int kLargestStep = 4096;

int DigitValue(char c, int base) {
  int value = base;
  if (c >= '0' && c <= '9') value = c - '0';
  if (base == 16 && c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (base == 16 && c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < base ? value : -1;
}

class WordScanner {
 public:
  explicit WordScanner(std::string_view word) : word_(word) {}

  bool AtEnd() const { return next_ == word_.size(); }
  bool Take(char c) {
    if (AtEnd() || word_[next_] != c) return false;
    ++next_;
    return true;
  }
  // A '-' or '+' if there is one; returns whether it was '-'.
  bool TakeMinus() { return !Take('+') && Take('-'); }
  // The next digit in base, or -1 (and nothing taken) when there is none.
  int TakeDigit(int base) {
    if (AtEnd()) return -1;
    const int digit = DigitValue(word_[next_], base);
    if (digit >= 0) ++next_;
    return digit;
  }

 private:
  std::string_view word_;
  std::size_t next_ = 0;
};

struct Mantissa {
  Extended whole;        // all digits as one whole number
  int decimals = 0;      // digits after the point
  bool present = false;  // a digit or the point was seen
};

Mantissa TakeMantissa(WordScanner& scanner) {
  Mantissa mantissa;
  bool afterPoint = false;
  for (;;) {
    const int digit = scanner.TakeDigit(10);
    if (digit >= 0) {
      mantissa.whole = mantissa.whole * 10 + digit;
      mantissa.decimals += afterPoint ? 1 : 0;
      mantissa.present = true;
    } else if (!afterPoint && scanner.Take('.')) {
      afterPoint = true;
      mantissa.present = true;
    } else {
      return mantissa;
    }
  }
}

// The exponent after "E" or "e", saturated at kExponentCap; false when it has no digit.
bool TakeExponent(WordScanner& scanner, int& exponent) {
  const bool negative = scanner.TakeMinus();
  const int base = scanner.Take('$') ? 16 : 10;
  int size = 0;
  int digit = scanner.TakeDigit(base);
  if (digit < 0) return false;
  for (; digit >= 0; digit = scanner.TakeDigit(base))
    size = std::min(size * base + digit, kExponentCap);
  exponent = negative ? -size : size;
  return true;
}

Extended ScaledByTen(Extended value, int power) {
  const int size = std::abs(power);
  const int first = std::min(size, kLargestStep);
  const auto step = [power](Extended v, int n) {
    const Extended factor = Extended::PowerOfTen(n);
    return power < 0 ? v / factor : v * factor;
  };
  value = step(value, first);
  return size > first ? step(value, size - first) : value;
}

}  // namespace

NumberReading ReadNumber(std::string_view word) {
  using Status = NumberReading::Status;
  WordScanner scanner(word);
  const bool negative = scanner.TakeMinus();
  const Mantissa mantissa = TakeMantissa(scanner);
  if (!mantissa.present) return {};
  int exponent = 0;
  if ((scanner.Take('E') || scanner.Take('e')) && !TakeExponent(scanner, exponent)) return {};
  if (!scanner.AtEnd()) return {};
  if (std::abs(exponent) > kMaxEntryExponent) return {Status::OutOfRange, {}};
  const Extended magnitude = ScaledByTen(mantissa.whole, exponent - mantissa.decimals);
  if (magnitude.IsInfinite()) return {Status::OutOfRange, {}};
  return {Status::Number, negative ? -magnitude : magnitude};
}

}  // namespace ixen
