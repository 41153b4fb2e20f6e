#pragma once

#include <array>
#include <cstddef>
#include <numeric>
#include <span>
#include <vector>

namespace zerith::gatrix2 {

using TVector = std::vector<double>;

/// The rows or the columns of a matrix, all of one length.
using TVectors = std::vector<TVector>;

/// In a matrix whose largest element is about 1, a vector with a squared length below this counts as zero. The bound
/// is far under the rounding error, yet keeps squares and their quotients clear of underflow and overflow.
inline constexpr double kNegligibleSquare = 1e-200;

/// The scalar product of two vectors of one length.
///
/// One running sum would wait for each addition, so there are several, taking the terms in turn. The order of the
/// additions is still fixed by this code, not by the processor.
inline double Dot(std::span<const double> ALeft, std::span<const double> ARight) {
  constexpr std::size_t kLanes = 8;
  std::array<double, kLanes> sums{};
  for (; ALeft.size() >= kLanes; ALeft = ALeft.subspan(kLanes), ARight = ARight.subspan(kLanes)) {
    for (std::size_t lane = 0; lane < kLanes; ++lane) sums[lane] += ALeft[lane] * ARight[lane];
  }
  double sum = std::accumulate(sums.begin(), sums.end(), 0.0);
  for (std::size_t i = 0; i < ALeft.size(); ++i) sum += ALeft[i] * ARight[i];
  return sum;
}

}  // namespace zerith::gatrix2
