#pragma once

#include <cstdint>

#include "platform/framework/Component.h"
#include "platform/framework/FileStream.h"
#include "platform/framework/Stream.h"

namespace zerith {

/// Writes a form: ARoot and every component below it, each with its published values, its references to the others
/// and its defined properties. Event handlers and pin links are not stored.
///
/// Throws EWriteError for what could not be read back: a reference to a component that has no name or lies outside
/// the tree, or a tree more than 64 owners deep. Nothing has been written then.
FRAMEWORK_EXPORT void WriteForm(TStream& AStream, TComponent& ARoot);

/// About half a gigabyte of weights.
inline constexpr std::uint64_t kDefaultFormAllowance = std::uint64_t{1} << 26;

/// Reads a form into ARoot, which must be of the class that was written.
///
/// A stored component fills the owner's component of that name, which keeps its handlers and pin links; where there
/// is none, it is made from the classes given to RegisterComponents. The form is tried on stand-ins before it is
/// applied, so one that is refused (EReadError) changes nothing. Only a class without a table of published properties
/// of its own, or one that cannot be made without arguments, has no stand-in and may be left half filled.
///
/// A few bytes of settings can describe an enormous untrained model. A form is therefore refused when its settings
/// ask for more than AAllowance values beyond what its own size accounts for.
FRAMEWORK_EXPORT void ReadForm(TStream& AStream, TComponent& ARoot, std::uint64_t AAllowance = kDefaultFormAllowance);

/// For code that is about to make ARows × AColumns values because a setting says so. While the thread is inside
/// ReadForm, this counts against the allowance and throws EReadError beyond it. Otherwise it does nothing.
FRAMEWORK_EXPORT void ChargeFormAllowance(std::uint64_t ARows, std::uint64_t AColumns);

}  // namespace zerith
