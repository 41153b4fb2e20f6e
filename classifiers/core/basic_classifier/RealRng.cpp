#include "classifiers/core/basic_classifier/RealRng.h"

#include <mutex>

#include "platform/dravenor/RandomReals.h"
#include "platform/framework/Form.h"

namespace zerith {

Real GZRRealRng(Real ALow, Real AHigh) {
  if (IsRehearsingForm()) return ALow;  // a stand-in's weights are never used, and must not use the sequence up

  static std::mutex mutex;
  static Cardinal seed = 0;

  const std::scoped_lock guard(mutex);
  Real value = 0.0;
  ippsRandUniform_Direct_64f({&value, 1}, ALow, AHigh, seed);
  return value;
}

}  // namespace zerith
