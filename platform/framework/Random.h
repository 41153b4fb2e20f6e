#pragma once

#include "platform/framework/Export.h"
#include "platform/framework/Types.h"

namespace zerith {

/// Advances the seed and gives 32 uniform bits. The same seed gives the same sequence on every machine; the period
/// is 2^32.
FRAMEWORK_EXPORT Cardinal NextRandomBits(Cardinal& ASeed);

/// A uniform integer from 0 to ARange - 1, or 0 when ARange is below 1. Every call takes one step of a process-wide
/// sequence whose seed starts at 0. Any thread may call.
FRAMEWORK_EXPORT Integer Random(Integer ARange);

/// The seed behind Random. Setting a value that was read earlier repeats the draws made since.
FRAMEWORK_EXPORT Cardinal RandSeed();
FRAMEWORK_EXPORT void SetRandSeed(Cardinal ASeed);

}  // namespace zerith
