#pragma once

#include "platform/framework/Types.h"

namespace zerith {

/// The address of one or more reals.
using PReal = Real*;

}  // namespace zerith
