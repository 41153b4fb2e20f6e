#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <span>
#include <vector>

#include "platform/framework/Types.h"

namespace zerith {

inline bool AllFinite(std::span<const Real> AValues) {
  return std::ranges::all_of(AValues, [](Real AValue) { return std::isfinite(AValue); });
}

/// Shows feature vectors as rows of one width, in which the values missing from a shorter vector are 0.0.
class TRowPadder {
 public:
  explicit TRowPadder(std::size_t AWidth) : FWidth(AWidth) {}

  /// Valid while both the vector and the padder live. Only a shorter vector is copied.
  std::span<const Real> operator()(std::span<const Real> AVector) {
    if (AVector.size() >= FWidth) return AVector.first(FWidth);
    std::vector<Real>& padded = FPadded.emplace_back(FWidth);
    std::ranges::copy(AVector, padded.begin());
    return padded;
  }

 private:
  std::size_t FWidth;
  std::deque<std::vector<Real>> FPadded;
};

}  // namespace zerith
