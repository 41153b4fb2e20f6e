#pragma once

#include <gmock/gmock.h>

#include <limits>

#include "platform/framework/Types.h"

/// Expects the statement to throw an Error whose message holds the fragment.
#define EXPECT_THROW_WITH(statement, Error, fragment) \
  EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<Error>(testing::HasSubstr(fragment)))

namespace zerith {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

inline constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
inline constexpr Real kInfinity = std::numeric_limits<Real>::infinity();

}  // namespace zerith
