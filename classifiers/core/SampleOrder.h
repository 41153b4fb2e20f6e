#pragma once

#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/framework/Random.h"

namespace zerith {

/// The order in which a training run visits its samples. It starts as 0, 1, 2 and so on.
class TSampleOrder {
 public:
  explicit TSampleOrder(std::size_t ACount) : FOrder(ACount) { std::iota(FOrder.begin(), FOrder.end(), 0); }

  /// Shuffles the previous order once more, with one draw per sample. The last place is never drawn as a partner;
  /// repeating a recorded run depends on that.
  const std::vector<std::size_t>& Shuffle() {
    for (std::size_t& entry : FOrder) {
      std::swap(entry, FOrder[static_cast<std::size_t>(Random(static_cast<Integer>(FOrder.size()) - 1))]);
    }
    return FOrder;
  }

 private:
  std::vector<std::size_t> FOrder;
};

}  // namespace zerith
