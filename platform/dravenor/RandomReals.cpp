#include "platform/dravenor/RandomReals.h"

#include "platform/framework/Random.h"

namespace zerith {

void ippsRandUniform_Direct_64f(std::span<Real> ADestination, Real ALow, Real AHigh, Cardinal& ASeed) {
  for (Real& value : ADestination) value = ALow + (AHigh - ALow) * (NextRandomBits(ASeed) * 0x1p-32);
}

}  // namespace zerith
