#pragma once

#include "classifiers/Export.h"
#include "platform/framework/Types.h"

namespace zerith {

/// A uniform real between the bounds: the source of every random weight in the package.
///
/// All callers share one sequence with a fixed start, so every run of a program gets the same weights, on any
/// machine. Any thread may call.
ZERITH_EXPORT Real GZRRealRng(Real ALow, Real AHigh);

}  // namespace zerith
