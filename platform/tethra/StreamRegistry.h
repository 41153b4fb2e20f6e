#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/Interface.h"
#include "platform/tethra/FormatConverter.h"

namespace zerith {

// The registry is process-wide, and any thread may use it. The first registration of a type, or of a pair, holds.

using TPFFormatConverterClass = std::unique_ptr<TPFFormatConverter> (*)();

TETHRA_EXPORT void PFRegisterStream(const TGUID& AType, std::string_view AName);

/// The name that the type was registered under, or else the text of its GUID.
TETHRA_EXPORT std::string PFStreamName(const TGUID& AType);

/// Lets a source of type AFrom feed a sink of type ATo.
TETHRA_EXPORT void PFRegisterTypeConverter(const TGUID& AFrom, const TGUID& ATo, TPFFormatConverterClass AClass);

/// A new converter between the two types, or null when none is registered. Throws EPFPinError when the registered
/// one's pins do not carry them.
TETHRA_EXPORT std::unique_ptr<TPFFormatConverter> PFCreateConverter(const TGUID& AFrom, const TGUID& ATo);

}  // namespace zerith
