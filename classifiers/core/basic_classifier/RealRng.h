#pragma once

#include "classifiers/Export.h"
#include "platform/framework/Types.h"

namespace zerith {

/// A uniform real between the bounds: the source of every random weight in the package.
///
/// All callers share one sequence, whose seed starts at 0 and is never reset, so a program that makes the same calls
/// draws the same values on every machine. Any thread may call.
ZERITH_EXPORT Real GZRRealRng(Real ALow, Real AHigh);

}  // namespace zerith
