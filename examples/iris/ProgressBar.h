#pragma once

#include <string_view>

#include "platform/dravenor/Component.h"

namespace zerith::iris {

/// An OnProgress handler for one run. On a terminal it redraws a bar in place; elsewhere it prints a line at the half
/// and at the end.
TKMProgressEvent ProgressBar(std::string_view ATitle);

}  // namespace zerith::iris
