#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/framework/Types.h"

namespace zerith {

inline bool AllFinite(std::span<const Real> AValues) {
  return std::ranges::all_of(AValues, [](Real AValue) { return std::isfinite(AValue); });
}

}  // namespace zerith
