#pragma once

#include <cmath>

#include "bench/Data.h"

// The sums of the plain loops: one running sum in a register, over contiguous values, in index order.

namespace zerith::bench {

inline Real AddProducts(Real ASum, const Real* ALeft, const Real* ARight, std::size_t ACount) {
  for (std::size_t j = 0; j < ACount; ++j) ASum += ALeft[j] * ARight[j];
  return ASum;
}

inline Real SquaredDistance(const Real* ALeft, const Real* ARight) {
  Real sum = 0.0;
  for (std::size_t j = 0; j < kFeatures; ++j) sum += (ALeft[j] - ARight[j]) * (ALeft[j] - ARight[j]);
  return sum;
}

inline Real CityBlockDistance(const Real* ALeft, const Real* ARight) {
  Real sum = 0.0;
  for (std::size_t j = 0; j < kFeatures; ++j) sum += std::abs(ALeft[j] - ARight[j]);
  return sum;
}

inline void AddScaled(Real* ATarget, const Real* AValues, Real AFactor, std::size_t ACount) {
  for (std::size_t j = 0; j < ACount; ++j) ATarget[j] += AValues[j] * AFactor;
}

}  // namespace zerith::bench
