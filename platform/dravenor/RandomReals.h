#pragma once

#include <span>

#include "platform/dravenor/Export.h"
#include "platform/framework/Types.h"

namespace zerith {

/// Fills the destination with uniform reals from ALow up to AHigh and advances the seed by one step per value. The
/// same seed gives the same values on every machine.
DRAVENOR_EXPORT void ippsRandUniform_Direct_64f(std::span<Real> ADestination, Real ALow, Real AHigh, Cardinal& ASeed);

}  // namespace zerith
