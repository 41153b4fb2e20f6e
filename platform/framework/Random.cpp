#include "platform/framework/Random.h"

#include <atomic>

namespace zerith {
namespace {

// The seed is a counter with an odd stride, so it visits every value; the mixing makes neighbours unrelated.
constexpr Cardinal kStride = 0x9E3779B9;

// Keeps Random from repeating what other users of NextRandomBits draw from the same seed.
constexpr Cardinal kOwnStream = 0x5BD1E995;

std::atomic<Cardinal> GSeed = 0;

}  // namespace

Cardinal NextRandomBits(Cardinal& ASeed) {
  ASeed += kStride;
  Cardinal bits = ASeed;
  bits = (bits ^ (bits >> 16)) * 0x85EBCA6B;
  bits = (bits ^ (bits >> 13)) * 0xC2B2AE35;
  return bits ^ (bits >> 16);
}

Integer Random(Integer ARange) {
  Cardinal seed = GSeed.fetch_add(kStride, std::memory_order_relaxed) ^ kOwnStream;
  if (ARange < 1) return 0;
  return static_cast<Integer>((std::int64_t{NextRandomBits(seed)} * ARange) >> 32);
}

Cardinal RandSeed() { return GSeed.load(std::memory_order_relaxed); }

void SetRandSeed(Cardinal ASeed) { GSeed.store(ASeed, std::memory_order_relaxed); }

}  // namespace zerith
