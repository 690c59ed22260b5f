#include "values/number_reader.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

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

  std::size_t Position() const { return next_; }
  void Rewind(std::size_t position) { next_ = position; }
  bool Take(char c) {
    if (next_ == word_.size() || word_[next_] != c) return false;
    ++next_;
    return true;
  }
  // A '-' or '+' if there is one; returns whether it was '-'.
  bool TakeMinus() { return !Take('+') && Take('-'); }
  // The next digit in base, or -1 (and nothing taken) when there is none.
  int TakeDigit(int base) {
    if (next_ == word_.size()) return -1;
    const int digit = DigitValue(word_[next_], base);
    if (digit >= 0) ++next_;
    return digit;
  }

 private:
  std::string_view word_;
  std::size_t next_ = 0;
};

// The exact extended value of a whole number below 2^64.
Extended FromWhole(std::uint64_t whole) {
  if (whole == 0) return {};
  const int width = std::bit_width(whole);
  return Extended::FromBits(
      {static_cast<std::uint16_t>(Extended::kBias + width - 1), whole << (64 - width)});
}

// The digits as one whole number, each step "times ten plus the digit" rounded to nearest.
// While the number stays below 2^64 every step is exact, so those digits are gathered in an
// integer and converted once, which gives the same bits.
class WholeNumber {
 public:
  void Append(int digit) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const auto next = static_cast<std::uint64_t>(digit);
    if (exact_ && small_ <= (kMax - next) / 10) {
      small_ = small_ * 10 + next;
      return;
    }
    if (exact_) large_ = FromWhole(small_);
    exact_ = false;
    large_ = large_ * 10 + digit;
  }
  Extended Value() const { return exact_ ? FromWhole(small_) : large_; }

 private:
  bool exact_ = true;
  std::uint64_t small_ = 0;
  Extended large_;
};

// Digits with an optional point; false when neither a digit nor the point is there.
bool TakeMantissa(WordScanner& scanner, ScannedNumber& number) {
  WholeNumber whole;
  bool present = false;
  bool afterPoint = false;
  for (;;) {
    const int digit = scanner.TakeDigit(10);
    if (digit >= 0) {
      whole.Append(digit);
      number.decimals += afterPoint ? 1 : 0;
      present = true;
    } else if (!afterPoint && scanner.Take('.')) {
      afterPoint = true;
      present = true;
    } else {
      number.whole = whole.Value();
      return present;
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

ScannedNumber ScanNumber(std::string_view word) {
  WordScanner scanner(word);
  ScannedNumber number;
  number.negative = scanner.TakeMinus();
  if (!TakeMantissa(scanner, number)) return {};
  const std::size_t beforeExponent = scanner.Position();
  if (scanner.Take('E') || scanner.Take('e')) {
    number.hasExponent = TakeExponent(scanner, number.exponent);
    if (!number.hasExponent) scanner.Rewind(beforeExponent);
  }
  number.length = scanner.Position();
  return number;
}

std::size_t ExponentLength(std::string_view word) {
  WordScanner scanner(word);
  int exponent = 0;
  if (!scanner.Take('E') && !scanner.Take('e')) return 0;
  return TakeExponent(scanner, exponent) ? scanner.Position() : 0;
}

NumberReading ValueOf(const ScannedNumber& number, int prefix) {
  using Status = NumberReading::Status;
  if (std::abs(number.exponent) > kMaxEntryExponent ||
      std::abs(number.exponent + prefix) > kMaxEntryExponent) {
    return {Status::OutOfRange, {}};
  }
  const Extended magnitude = ScaledByTen(number.whole, number.exponent + prefix - number.decimals);
  if (magnitude.IsInfinite()) return {Status::OutOfRange, {}};
  return {Status::Number, number.negative ? -magnitude : magnitude};
}

}  // namespace ixen
