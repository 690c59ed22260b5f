#include "values/extended.h"

// <cstdint> first: mpfr.h declares its uintmax_t functions only when it is there.
#include <cstdint>
#include <ostream>
#include <unordered_map>

#include <mpfr.h>

namespace ixen {
namespace {

static_assert(GMP_NAIL_BITS == 0 && (GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32),
              "the significand is held in one or two limbs");

constexpr mpfr_prec_t kPrecision = 64;
constexpr int kLimbs = 64 / GMP_NUMB_BITS;
// MPFR writes a number as 0.1xxx (binary) times 2^e. The smallest denormal, 2^-16445, is
// 0.1 times 2^-16444; the largest value lies just below 2^16384.
constexpr mpfr_exp_t kEmin = -16444;
constexpr mpfr_exp_t kEmax = 16384;
// A denormal is its significand times 2^-16445; a normal value with biased exponent b has the
// MPFR exponent b - 16382.
constexpr int kDenormalScale = 1 - Extended::kBias - 63;
constexpr int kNormalOffset = 1 - Extended::kBias;

// MPFR's exponent range is a setting of each thread; this program is its only user, so the
// range is set only when it changes. The rounding is the thread's too, so that the rounding,
// the range and the powers of ten computed under them always belong together.
enum class Range : std::uint8_t { Unset, Extended, Wide };
thread_local Range RangeInEffect = Range::Unset;
thread_local mpfr_rnd_t TheRounding = MPFR_RNDN;

// The extended type's exponent range, for the rounding of each operation.
void UseExtendedRange() {
  if (RangeInEffect == Range::Extended) return;
  mpfr_set_emin(kEmin);
  mpfr_set_emax(kEmax);
  RangeInEffect = Range::Extended;
}

// MPFR's widest range, where 10^n exists for every n the formatter uses.
void UseWideRange() {
  if (RangeInEffect == Range::Wide) return;
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  RangeInEffect = Range::Wide;
}

// A 64-bit MPFR number on storage of its own, so that no operation allocates.
class Temporary {
 public:
  Temporary() { mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_); }
  explicit Temporary(Extended x) {
    const Extended::Bits bits = x.ToBits();
    const int sign = x.SignBit() ? -1 : 1;
    if (x.IsNaN()) {
      mpfr_custom_init_set(value_, MPFR_NAN_KIND, 0, kPrecision, limbs_);
    } else if (x.IsInfinite()) {
      mpfr_custom_init_set(value_, sign * MPFR_INF_KIND, 0, kPrecision, limbs_);
    } else if (x.IsZero()) {
      mpfr_custom_init_set(value_, sign * MPFR_ZERO_KIND, 0, kPrecision, limbs_);
    } else {
      std::uint64_t significand = bits.significand;
      mpfr_exp_t exponent = (bits.signExponent & Extended::kMaxExponent) + kNormalOffset;
      if (!x.IsNormal()) {
        const int width = std::bit_width(significand);
        significand <<= 64 - width;
        exponent = width + kDenormalScale;
      }
      SetLimbs(significand);
      mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND, exponent, kPrecision, limbs_);
    }
  }
  // A positive regular value: significand times 2^(exponent - 64), the integer bit set.
  Temporary(std::uint64_t significand, mpfr_exp_t exponent) {
    SetLimbs(significand);
    mpfr_custom_init_set(value_, MPFR_REGULAR_KIND, exponent, kPrecision, limbs_);
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  mpfr_ptr get() { return value_; }
  std::uint64_t Significand() const { return Limbs(); }
  mpfr_exp_t Exponent() const { return mpfr_custom_get_exp(value_); }
  // The whole number below 2^64 that this holds.
  std::uint64_t Whole() const {
    if (mpfr_zero_p(value_)) return 0;
    return Limbs() >> (64 - Exponent());
  }

  // The value, which the operation has rounded into the extended range already.
  Extended Value() const {
    const int kind = mpfr_custom_get_kind(value_);
    const std::uint16_t sign = kind < 0 ? Extended::kSignBit : 0;
    switch (kind < 0 ? -kind : kind) {
      case MPFR_NAN_KIND:
        return kExtendedNaN;
      case MPFR_INF_KIND:
        return sign != 0 ? -kExtendedInfinity : kExtendedInfinity;
      case MPFR_ZERO_KIND:
        return Extended::FromBits({sign, 0});
      default:
        break;
    }
    std::uint64_t significand = Limbs();
    const mpfr_exp_t biased = mpfr_custom_get_exp(value_) - kNormalOffset;
    if (biased >= 1)
      return Extended::FromBits({static_cast<std::uint16_t>(sign | biased), significand});
    // A denormal: its low bits are zero after mpfr_subnormalize, so the shift is exact.
    significand >>= 1 - biased;
    return Extended::FromBits({sign, significand});
  }

 private:
  void SetLimbs(std::uint64_t significand) {
    for (int i = 0; i < kLimbs; ++i)
      limbs_[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
  }
  std::uint64_t Limbs() const {
    std::uint64_t significand = 0;
    for (int i = 0; i < kLimbs; ++i)
      significand |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
    return significand;
  }

  mp_limb_t limbs_[kLimbs] = {};
  mpfr_t value_;
};

// Runs operation(result, rounding) in the extended range, then rounds a result in the denormal
// range once more with the operation's ternary value, so that it is rounded once in all.
template <typename Operation>
Extended Rounded(Operation operation) {
  UseExtendedRange();
  Temporary result;
  const int ternary = operation(result.get(), TheRounding);
  mpfr_subnormalize(result.get(), ternary, TheRounding);
  return result.Value();
}

template <auto Function>
Extended Binary(Extended left, Extended right) {
  Temporary a(left);
  Temporary b(right);
  return Rounded(
      [&](mpfr_ptr out, mpfr_rnd_t rnd) { return Function(out, a.get(), b.get(), rnd); });
}

// out = 10^n, correctly rounded; the whole-number power is the faster where it applies.
int PowerOfTenInto(mpfr_ptr out, int n, mpfr_rnd_t rounding) {
  if (n >= 0) return mpfr_ui_pow_ui(out, 10, static_cast<unsigned long>(n), rounding);
  Temporary ten(Extended(10));
  return mpfr_pow_si(out, ten.get(), n, rounding);
}

// The powers of ten of the reader and the formatter, each computed once under the thread's
// rounding and computed anew after the rounding changes: the extended value nearest 10^n, and
// 10^n rounded to 64 bits with an unbounded exponent, kept as significand and exponent since
// it may lie beyond the range. 10^-kNearPower to 10^kNearPower, which most values meet, are
// kept in a table; the others, which values near the ends of the range meet (up to about
// 10^5000), as they are met.
constexpr int kNearPower = 400;
constexpr std::size_t kNearCount = 2 * kNearPower + 1;

struct WidePower {
  std::uint64_t significand = 0;
  mpfr_exp_t exponent = 0;
};

// 10^n of one kind, each computed when first asked for.
template <typename Power, Power (*Compute)(int)>
class KeptPowers {
 public:
  Power Of(int n) {
    if (n < -kNearPower || n > kNearPower) {
      const auto [far, added] = far_.try_emplace(n);
      if (added) far->second = Compute(n);
      return far->second;
    }
    const auto i = static_cast<std::size_t>(n + kNearPower);
    if (!known_[i]) {
      near_[i] = Compute(n);
      known_[i] = true;
    }
    return near_[i];
  }

 private:
  bool known_[kNearCount] = {};
  Power near_[kNearCount] = {};
  std::unordered_map<int, Power> far_;
};

Extended ComputedPowerOfTen(int n) {
  return Rounded([n](mpfr_ptr out, mpfr_rnd_t rnd) { return PowerOfTenInto(out, n, rnd); });
}

WidePower ComputedWidePower(int n) {
  UseWideRange();
  Temporary power;
  PowerOfTenInto(power.get(), n, TheRounding);
  return {power.Significand(), power.Exponent()};
}

struct PowerCache {
  KeptPowers<Extended, ComputedPowerOfTen> extended;
  KeptPowers<WidePower, ComputedWidePower> wide;
};
thread_local PowerCache ThePowers = {};

}  // namespace

Extended Extended::FromDecimal(const char* text) {
  return Rounded(
      [text](mpfr_ptr out, mpfr_rnd_t rnd) { return mpfr_strtofr(out, text, nullptr, 10, rnd); });
}

Extended Extended::PowerOfTen(int n) {
  return ThePowers.extended.Of(n);
}

Extended operator+(Extended left, Extended right) {
  return Binary<mpfr_add>(left, right);
}

Extended operator-(Extended left, Extended right) {
  return Binary<mpfr_sub>(left, right);
}

Extended operator*(Extended left, Extended right) {
  return Binary<mpfr_mul>(left, right);
}

Extended operator/(Extended dividend, Extended divisor) {
  return Binary<mpfr_div>(dividend, divisor);
}

Extended Sqrt(Extended operand) {
  Temporary a(operand);
  return Rounded([&](mpfr_ptr out, mpfr_rnd_t rnd) { return mpfr_sqrt(out, a.get(), rnd); });
}

Extended NextAfter(Extended from, Extended toward) {
  if (from.IsNaN() || toward.IsNaN()) return kExtendedNaN;
  if (from == toward) return toward;
  if (from.IsZero()) return toward.SignBit() ? -kExtendedDenormMin : kExtendedDenormMin;
  const Extended::Bits bits = from.ToBits();
  const std::uint16_t sign = bits.signExponent & Extended::kSignBit;
  int exponent = bits.signExponent & Extended::kMaxExponent;
  std::uint64_t significand = bits.significand;
  // Up or down in magnitude, along the patterns in their order: the significand carries into
  // the exponent, and the denormals run on into the normal values.
  if ((from < toward) == (sign == 0)) {
    if (++significand == 0) {
      significand = Extended::kIntegerBit;
      ++exponent;
    } else if (exponent == 0 && significand == Extended::kIntegerBit) {
      exponent = 1;
    }
  } else if (significand == Extended::kIntegerBit && exponent > 0) {
    --exponent;
    significand = exponent == 0 ? Extended::kIntegerBit - 1 : ~std::uint64_t{0};
  } else {
    --significand;
  }
  return Extended::FromBits({static_cast<std::uint16_t>(sign | exponent), significand});
}

bool operator==(Extended left, Extended right) {
  Temporary a(left);
  Temporary b(right);
  return mpfr_equal_p(a.get(), b.get()) != 0;
}

std::partial_ordering operator<=>(Extended left, Extended right) {
  Temporary a(left);
  Temporary b(right);
  if (mpfr_unordered_p(a.get(), b.get()) != 0) return std::partial_ordering::unordered;
  const int order = mpfr_cmp(a.get(), b.get());
  if (order < 0) return std::partial_ordering::less;
  return order > 0 ? std::partial_ordering::greater : std::partial_ordering::equivalent;
}

std::uint64_t ScaledToWhole(Extended magnitude, int n) {
  const WidePower wide = ThePowers.wide.Of(n);
  UseWideRange();
  Temporary power(wide.significand, wide.exponent);
  Temporary product(magnitude);
  mpfr_mul(product.get(), product.get(), power.get(), TheRounding);
  // Rounded to a whole number in place, as mpfr_get_uj would round it, but without the
  // allocation of that call.
  mpfr_rint(product.get(), product.get(), TheRounding);
  return product.Whole();
}

void SetRounding(Rounding rounding) {
  const mpfr_rnd_t wanted = rounding == Rounding::TowardZero ? MPFR_RNDZ : MPFR_RNDN;
  if (wanted == TheRounding) return;
  TheRounding = wanted;
  ThePowers = {};
}

std::ostream& operator<<(std::ostream& out, Extended value) {
  Temporary x(value);
  char text[48];
  mpfr_snprintf(text, sizeof text, "%.20Re", x.get());
  return out << text;
}

}  // namespace ixen
