#pragma once

#include <cstdint>
#include <memory>

namespace zerith {

using Real = double;
using Integer = std::int32_t;
using Cardinal = std::uint32_t;

/// A counted reference to an interface.
template <class I>
using Ref = std::shared_ptr<I>;

}  // namespace zerith
