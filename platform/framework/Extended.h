#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/framework/Types.h"

namespace zerith {

/// An 80-bit extended real, the form in which the filer stores every Real. The conversions use integer arithmetic
/// alone, so they work alike on every processor and leave the payload of a NaN as it is.
class TExtended {
 public:
  constexpr TExtended(std::uint16_t ASignAndExponent, std::uint64_t ASignificand)
      : FSignAndExponent(ASignAndExponent), FSignificand(ASignificand) {}

  /// Exact for every Real.
  static constexpr TExtended Widen(Real AValue) {
    const auto bits = std::bit_cast<std::uint64_t>(AValue);
    const int exponent = static_cast<int>(bits >> kFractionBits) & kRealSpecial;
    const std::uint64_t fraction = (bits & kFractionMask) << kExtraBits;
    const auto make = [bits](int AExponent, std::uint64_t ASignificand) {
      return TExtended(static_cast<std::uint16_t>((bits & kTopBit ? kSign : 0) | AExponent), ASignificand);
    };
    if (exponent == kRealSpecial) return make(kSpecial, kTopBit | fraction);
    if (exponent != 0) return make(exponent + kBiasDifference, kTopBit | fraction);
    if (fraction == 0) return make(0, 0);
    const int shift = std::countl_zero(fraction);
    return make(1 + kBiasDifference - shift, fraction << shift);
  }

  /// The nearest Real, a tie going to the even one. Gives back the very bits that Widen was given.
  constexpr Real Narrow() const {
    return std::bit_cast<Real>((FSignAndExponent & kSign ? kTopBit : 0) | NarrowMagnitude());
  }

  constexpr std::uint16_t SignAndExponent() const { return FSignAndExponent; }
  constexpr std::uint64_t Significand() const { return FSignificand; }

 private:
  static constexpr int kSign = 0x8000;
  static constexpr int kSpecial = 0x7FFF;  // the exponent of infinities and NaNs
  static constexpr int kRealSpecial = 0x7FF;
  static constexpr int kBiasDifference = 16383 - 1023;
  static constexpr int kFractionBits = 52;
  static constexpr int kExtraBits = 11;
  static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
  static constexpr std::uint64_t kInfinity = std::uint64_t{kRealSpecial} << kFractionBits;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << (kFractionBits - 1);

  static constexpr std::uint64_t ShiftRounding(std::uint64_t AValue, int AShift) {
    if (AShift > 64) return 0;
    const std::uint64_t kept = AShift == 64 ? 0 : AValue >> AShift;
    const std::uint64_t dropped = AValue << (64 - AShift);
    return kept + (dropped > kTopBit || (dropped == kTopBit && kept % 2 == 1) ? 1 : 0);
  }

  constexpr std::uint64_t NarrowMagnitude() const {
    const int stored = FSignAndExponent & kSpecial;
    if (stored == kSpecial) {
      const std::uint64_t fraction = (FSignificand >> kExtraBits) & kFractionMask;
      const bool payloadLost = fraction == 0 && (FSignificand & ~kTopBit) != 0;
      return kInfinity | (payloadLost ? kQuietBit : fraction);
    }
    if (FSignificand == 0) return 0;

    const int shift = std::countl_zero(FSignificand);
    const int exponent = stored - kBiasDifference - shift;
    if (exponent >= kRealSpecial) return kInfinity;
    // The leading bit, and any carry out of the rounding, add themselves to the exponent field.
    const int normalExponent = std::max(exponent, 1);
    return (static_cast<std::uint64_t>(normalExponent - 1) << kFractionBits) +
           ShiftRounding(FSignificand << shift, kExtraBits + normalExponent - exponent);
  }

  std::uint16_t FSignAndExponent;
  std::uint64_t FSignificand;
};

}  // namespace zerith
