#include "classifiers/core/basic_classifier/RealRng.h"

#include <mutex>

#include "platform/dravenor/RandomReals.h"

namespace zerith {

Real GZRRealRng(Real ALow, Real AHigh) {
  static std::mutex mutex;
  static Cardinal seed = 0;

  const std::scoped_lock guard(mutex);
  Real value = 0.0;
  ippsRandUniform_Direct_64f({&value, 1}, ALow, AHigh, seed);
  return value;
}

}  // namespace zerith
