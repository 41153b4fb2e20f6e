#pragma once

#include <cstdint>

#include "platform/framework/Types.h"

// The plain types in which the functions of C libraries are declared.

namespace zerith {

using Single = float;
using Boolean = bool;
using HRESULT = std::int32_t;

using Pointer = void*;
using PPointer = Pointer*;
using PInteger = Integer*;
using PSingle = Single*;

/// A null-terminated 8-bit string.
using PAnsiChar = const char*;

struct TPoint {
  Integer X;
  Integer Y;
};

struct tagSIZE {
  Integer cx;
  Integer cy;
};

}  // namespace zerith
