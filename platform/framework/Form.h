#pragma once

#include <cstdint>

#include "platform/framework/Component.h"
#include "platform/framework/FileStream.h"
#include "platform/framework/Stream.h"

namespace zerith {

/// Writes a form: ARoot and every component below it, each with its published values, its references to the others
/// and its defined properties. Event handlers and pin links are not stored.
///
/// Throws EWriteError, with nothing written, for what could not be read back: a tree more than 64 owners deep, or a
/// reference that a name cannot express. A component can refer to a named one that is ARoot, or belongs to itself or
/// to one of its owners up to ARoot.
FRAMEWORK_EXPORT void WriteForm(TStream& AStream, TComponent& ARoot);

/// About half a gigabyte of weights.
inline constexpr std::uint64_t kDefaultFormAllowance = std::uint64_t{1} << 26;

/// Reads a form into ARoot, which must be of the class that was written, and keeps its own name.
///
/// A stored component fills the owner's component of that name, which keeps its handlers and pin links; those without
/// a name are paired in order, class by class. One that has no counterpart is made from the classes given to
/// RegisterComponents.
///
/// The form is tried on stand-ins before it is applied, so one that is refused (EReadError) changes nothing. An
/// application's own class has a stand-in only if it is registered or has a table of published properties of its own;
/// without one it may be left half filled.
///
/// A few bytes of settings can describe an enormous untrained model. A form is therefore refused when its settings
/// ask for more than AAllowance values beyond what its own size accounts for.
FRAMEWORK_EXPORT void ReadForm(TStream& AStream, TComponent& ARoot, std::uint64_t AAllowance = kDefaultFormAllowance);

/// For code that is about to make ARows × AColumns values because a setting says so. While the thread is inside
/// ReadForm, this counts against the allowance and throws EReadError beyond it. Otherwise it does nothing.
FRAMEWORK_EXPORT void ChargeFormAllowance(std::uint64_t ARows, std::uint64_t AColumns);

/// Whether this thread is at work on a stand-in of ReadForm's, which must leave no trace outside itself.
FRAMEWORK_EXPORT bool IsRehearsingForm();

}  // namespace zerith
